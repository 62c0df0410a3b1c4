/*
 * Drives the cheat panel and the tuning overlay by tapping their buttons, then compares the save
 * data, the stored settings and the running game with what the panels show. The fixture turns the
 * developer option on in its constructor, and a test that wants a player's view turns it off
 * before Play. Cheats that change the save are also checked with IsStored, because a change in
 * memory alone would be lost at the next start.
 */
#include "devtools/TestUI.h"
#include "foundation/GameFactor.h"
#include "foundation/tables/DataTableExtension.h"
#include "run/flow/GameController.h"
#include "run/ship/CharacterInGame.h"
#include "support/PlayTest.h"

#include <gmock/gmock.h>

namespace {

constexpr std::string_view CHEATS = "#MainUI/Cheater_Button";
constexpr std::string_view DATA = "#MainUI/DataViewer_Button";

class DeveloperPanels : public PlayTest {
protected:
    // Tests can still change the option in their body, since the game starts only with Play or
    // Launch.
    DeveloperPanels() { options.developer = true; }

    void OpenCheats()
    {
        Play();
        Tap(CHEATS);
    }

    void Cheat(const std::string& button) { Tap("DeveloperUI/Panel_Cheat/Window/Button_" + button); }

    /// Taps a button of a tuning row and returns what the row then says.
    std::string Tune(const std::string& row, const std::string& button)
    {
        Tap("#DebugUI/Tuning/" + row + "/" + button);
        return TextAt("#DebugUI/Tuning/" + row + "/OutputField");
    }

    // Compares the stored text with a fresh serialisation of the save in memory, so a single
    // unsaved change makes it false.
    static bool IsStored()
    {
        return Settings::GetString("KorvaniSave") == GameSaveLoadManager::Instance().GetSaveDataStringFromSaveData();
    }
};

TEST_F(DeveloperPanels, PlayersCannotReachThem)
{
    options.developer = false;
    Play();
    driver->Wait(2);
    EXPECT_FALSE(IsShown(CHEATS));
    EXPECT_FALSE(IsShown(DATA));
    // Inactive objects are searched as well: the panel must be absent, not merely hidden.
    EXPECT_TRUE(Scene::FindAll<TestUI>(ESearch::IncludeInactive).empty());
}

TEST_F(DeveloperPanels, PointsAndFruitAreAddedAndTheResetTakesAllBack)
{
    OpenCheats();
    Cheat("AddMoney");
    Cheat("AddMuchMoney");
    Cheat("AddFruits");
    // Together the two money buttons give 1,001,000,000,000 points, which the top panel shortens
    // to 1T.
    EXPECT_EQ(Saved().AccumScore, 1'001'000'000'000);
    EXPECT_EQ(TextAt("#MainUI/Panel_Top/Text_Wealth"), "1T");
    EXPECT_EQ(Saved().DragonFruitCount, 100);
    // A negative amount takes points away, and the balance ends at 0, not below it.
    TestUI::AddMoney(-2000);
    EXPECT_EQ(Saved().AccumScore, 0);

    Cheat("HideButtons");
    EXPECT_FALSE(IsShown(CHEATS) || IsShown(DATA));
    Cheat("Cursor");
    EXPECT_FALSE(Application::IsCursorVisible());

    Cheat("Reset");
    EXPECT_EQ(Saved().DragonFruitCount, 0);
    // The consent screen has to come up again, so the reset must have taken the stored consent
    // too.
    Launch();
    driver->Until("TermsScreen");
}

TEST_F(DeveloperPanels, TheDragonCheatsWakeFeedAndLevel)
{
    OpenCheats();
    DragonData& dragon = *Saved().GetDraonData(1);
    Cheat("LevelUp1");
    EXPECT_EQ(dragon.GetLevel(), 0) << "it is not owned yet";
    ASSERT_FALSE(dragon.IsTimeToWakeUp());
    Cheat("WakeDragon");
    EXPECT_TRUE(dragon.IsTimeToWakeUp() && IsStored());

    GameSaveLoadManager::Instance().UnlockDragon(1);
    Cheat("WakeDragon");
    // Once the dragon is owned, the same button has to leave dataInitTicks at 0.
    EXPECT_EQ(dragon.dataInitTicks, 0);
    ASSERT_FALSE(Saved().IsDragonFruitEnabled());
    Cheat("DailyFruit");
    EXPECT_TRUE(Saved().IsDragonFruitEnabled() && IsStored());
    Cheat("LevelUp1");
    EXPECT_THAT(dragon.status, testing::Each(2));

    Cheat("DragonsMax");
    // DragonsMax changes the data in memory only. The following LevelUp1 stores the whole save
    // with it, and must not push Power past its maximum.
    EXPECT_FALSE(IsStored());
    Cheat("LevelUp1");
    EXPECT_TRUE(IsStored());
    for (const DragonData& each : Saved().DragonDataList)
        EXPECT_EQ(each.GetStatus(EDragonStatus::Power), DataTableExtension::GetMaxLevel(EDragonStatus::Power));
}

TEST_F(DeveloperPanels, TheBalanceButtonCyclesAndTheOverlayShowsTheChoiceInARun)
{
    constexpr std::string_view BUTTON = "DeveloperUI/Panel_Cheat/Window/Button_ExtraBalance";
    Play([](SaveData& save) {
        save.GetDraonData(1)->Unlock();
        save.DragonFruitCount = 100;
    });
    Tap(CHEATS);
    const std::vector<int> categories = DataTableExtension::GetExtraBalanceCategoryList();
    for (const int category : categories) {
        Tap(BUTTON);
        EXPECT_EQ(TestUI::CurrentBalanceCategory(), category);
        EXPECT_EQ(TextAt(BUTTON), fmt::format("Extra Mode balance\n{}", category));
    }
    // One tap beyond the last category leads back to no choice, shown as a dash. The tap after
    // that starts again with the first category, which the overlay then has to name.
    Tap(BUTTON);
    EXPECT_EQ(TestUI::CurrentBalanceCategory(), TestUI::InvalidBalanceCategory);
    EXPECT_EQ(TextAt(BUTTON), "Extra Mode balance\n-");

    Tap(BUTTON);
    driver->Back();
    Tap(DATA);
    Tap("#MainUI/Button_ExtraStart");
    EXPECT_THAT(TextAt("#DebugUI/Overlay"), testing::HasSubstr(fmt::format("Category : {}\n", categories.front())));
}

TEST_F(DeveloperPanels, TheTuningRowsStepOnceForEachTapHoweverOftenThePanelOpens)
{
    Play();
    // Three taps leave the panel open after opening it twice. If every opening added the button
    // listeners again, one tap on AddButton would step the value more than once.
    for (int tap = 0; tap < 3; ++tap)
        Tap(DATA);
    StartRun();
    const CharacterInGame& ship = *GameController::Instance().BattleShip();

    EXPECT_EQ(Tune("Damage", "AddButton"), "Damage : 51");
    // Reading the ship itself shows that the row changes the run and not just its own text.
    EXPECT_EQ(ship.GetBulletDamge(), 51);
    EXPECT_EQ(Tune("Speed", "SubtractButton"), "MakingBulletSpd : 6.4");
    EXPECT_EQ(Tune("HitPoints", "AddButton"), "obstaclHPRatio : 0.56");
    EXPECT_FLOAT_EQ(GameFactor::ObstacleDamageDecisionValue(), 0.56F);

    EXPECT_EQ(Tune("Statistics", "AddButton"), "Value : 1");
    // The post does not finish within the tap, so the test waits for its result in the settings.
    driver->WaitFor([] { return Settings::GetInt("Posted_TotalPlayTime") == 1; }, "the post");
    EXPECT_EQ(Tune("Statistics", "ClearButton"), "Value : 0");
    EXPECT_EQ(Settings::GetInt("Posted_TotalPlayTime"), 0);
}

} // namespace
