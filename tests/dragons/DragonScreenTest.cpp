/*
 * Takes the dragon screen through browsing, buying and level-up rolls, and checks what survives
 * when the game closes at an awkward moment. A level-up is paid when its button is pressed, then
 * waits in the save as a roll until it is confirmed, rerolled or settled by the next start. Tests
 * that call Play a second time start the game again from the stored save, so what they read
 * afterwards was really kept. Stats appear in the order speed, power, critical throughout.
 */
#include "dragons/screen/DragonInfoCell.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "foundation/save/SaveDataJson.h"
#include "foundation/tables/DataTableExtension.h"
#include "run/flow/GameController.h"
#include "support/DragonPlayTest.h"

#include <csignal>
#include <unistd.h>

namespace {

class DragonScreenTest : public DragonPlayTest {
protected:
    static Button& ButtonNamed(const std::string& name)
    {
        return Playtest::ObjectAt("#DragonUI/" + name).Get<Button>();
    }
    // The position in the carousel, counted from 0; the place after the last dragon belongs to the
    // fruit.
    static int Order() { return Scene::WithTag("DragonSelection").Get<DragonSelection>().CurrentDragonOrder(); }

    // Ends with the gains on show and the roll not yet confirmed, so that a test can go on with
    // Retry or Confirm.
    void RollALevelUp()
    {
        OpenDragonScreen();
        Press("Button_LevelUp");
        WaitForRoll();
        driver->Wait(1);
    }
};

TEST_F(DragonScreenTest, TheCarouselRunsFromTheFirstDragonToTheFruitAndOffersWhatSuitsEach)
{
    PlayWithEmber();
    OpenDragonScreen();
    // The carousel does not wrap: going back from the first dragon stays at 0.
    Press("Button_Prev");
    EXPECT_EQ(Order(), 0);
    EXPECT_TRUE(Offers("Button_LevelUp"));
    EXPECT_FALSE(Offers("Button_PayForPoint"));

    Press("Button_Next");
    EXPECT_FALSE(Pet(EMBER).Object().IsActiveInHierarchy());
    EXPECT_EQ(Pet(FROST).Status(), DragonObject::EStatus::Preview);
    EXPECT_FALSE(Offers("Button_LevelUp"));
    EXPECT_TRUE(Offers("Button_PayForPoint"));
    // The offer is visible but cannot be taken, which is why both are checked.
    EXPECT_FALSE(ButtonNamed("Button_PayForPoint").IsInteractable());

    // With four dragons, orders 0 to 3 are dragons and 4 is the fruit. From order 1 three presses
    // reach it, and the fourth must not go beyond.
    for (int press = 0; press < 4; ++press)
        Press("Button_Next");
    EXPECT_EQ(Order(), DragonManager::Instance().Count());
    for (const char* widget : {"Panel_Info", "Button_LevelUp", "Button_PayForPoint"})
        EXPECT_FALSE(Offers(widget)) << widget;

    driver->Back();
    driver->Wait(1);
    EXPECT_FALSE(IsShown("#DragonSelection/Slot/DragonFruit"));
    EXPECT_EQ(PopupText(), "");
    EXPECT_EQ(Pet(EMBER).Status(), DragonObject::EStatus::Idle);
    EXPECT_FALSE(Pet(FROST).Object().IsActiveInHierarchy());
}

TEST_F(DragonScreenTest, ABoughtDragonIsPaidOnceAndKeptThoughTheGameClosesUnderItsPopup)
{
    PlayWithEmber({1, 1, 1}, [](SaveData& save) {
        // Three times the price leaves enough for a second payment, so paying twice would show. At
        // a price of 100, the 300 points must end at 200.
        save.AccumScore = 3 * static_cast<std::int64_t>(Dragon::Get(FROST)->Price_Point);
    });
    const std::int64_t pointsLeft = Points() / 3 * 2;
    OpenDragonScreen();
    Press("Button_Next");
    Press("Button_PayForPoint");
    EXPECT_EQ(PopupText(), Localised("UI_TEXT_DRAGON_GET"));
    EXPECT_FALSE(Offers("Button_PayForPoint"));
    // Runs the payment once more, past the button that is no longer offered. It must take no
    // points from an owned dragon.
    Pet(FROST).PayWithPointAction()();

    // Starts again while the popup is still open, so the purchase must have been stored before the
    // popup was closed.
    Play();
    EXPECT_TRUE(Record(FROST).unlock);
    EXPECT_EQ(Points(), pointsLeft);
}

TEST_F(DragonScreenTest, ARollCannotBeLeftAndClosingTheGameOverItKeepsTheGainsThatWerePaidFor)
{
    // The game is closed at two moments: with the gains on show, and while the rows still roll.
    for (const bool isShown : {true, false}) {
        SCOPED_TRACE(isShown ? "closed under the gains" : "closed while the rows roll");
        PlayWithEmber();
        OpenDragonScreen();
        Press("Button_LevelUp");
        if (isShown) {
            WaitForRoll();
            // Back must not leave the roll either, so the test tries it before looking at the
            // buttons.
            driver->Back();
            for (const char* button : {"Button_Back", "Button_Prev", "Button_Next", "Button_LevelUp"})
                EXPECT_FALSE(Offers(button)) << button;
        }
        ASSERT_EQ(Offers("Button_Confirm"), isShown);
        const Levels gains = isShown ? ShownGains() : Levels{};

        Play();
        EXPECT_EQ(Saved().DragonFruitCount, 0);
        const Levels levels = Record(EMBER).status;
        if (isShown) {
            EXPECT_EQ(levels, (Levels{1 + gains[0], 1 + gains[1], 1 + gains[2]}));
        }
        // EMBER starts at 1 + 1 + 1 = 3. When it closes during the roll the gains were never
        // shown, so all that can be asked is that the total has grown.
        EXPECT_GT(Record(EMBER).GetLevel(), 3);
        OpenDragonScreen();
        // The rows are named in the order of the levels, and the index moves on once for each row.
        for (std::size_t stat = 0; const std::string row : {"Speed", "Power", "Critical"})
            EXPECT_TRUE(TextAt("#DragonUI/Panel_Info/" + row + "/Level").ends_with(std::to_string(levels.at(stat++))));
    }
}

TEST_F(DragonScreenTest, ARollThatWaitedWhenTheGameWasKilledIsKeptByTheNextStart)
{
    // The block runs in a process of its own, which the signal ends without any of the steps of a
    // normal quit. Only what reached the disk is left for the launch that follows.
    EXPECT_EXIT(
        {
            PlayWithEmber();
            OpenDragonScreen();
            Press("Button_LevelUp");
            WaitForRoll();
            ASSERT_EQ(Saved().WaitingLevelUpRoll->gains, ShownGains());
            // The disk then holds what the writes of the level-up left on it, as it does a moment later anyway.
            driver->Focus(false);
            kill(getpid(), SIGKILL);
        },
        testing::KilledBySignal(SIGKILL), "");

    Launch();
    // The roll is read from the stored text before the lobby is reached, because getting there
    // adds the gains and removes it from the save.
    const std::optional<LevelUpRoll> left =
        SaveDataJson::Read(Settings::GetString(GameSaveLoadManager::SAVE_KEY)).WaitingLevelUpRoll;
    ASSERT_TRUE(left);
    const Levels gains = left->gains;
    driver->Lobby();
    EXPECT_EQ(Record(EMBER).status, (Levels{1 + gains[0], 1 + gains[1], 1 + gains[2]}));
    EXPECT_EQ(Saved().DragonFruitCount, 0);
    EXPECT_FALSE(Saved().WaitingLevelUpRoll);

    // A second start must not add the same gains again.
    Play();
    EXPECT_EQ(Record(EMBER).status, (Levels{1 + gains[0], 1 + gains[1], 1 + gains[2]})) << "kept once";
}

TEST_F(DragonScreenTest, ADragonWithEveryStatAtItsMaximumIsNoLongerRolledFor)
{
    constexpr int FRUIT_FOR_ROLLS = 30;
    constexpr std::array STATS{EDragonStatus::Speed, EDragonStatus::Power, EDragonStatus::Critical};
    PlayWithEmber({1, 1, 1}, [&STATS](SaveData& save) {
        save.DragonFruitCount = FRUIT_FOR_ROLLS * Tuning().FruitCost_DragonLevelUp;
        // A stat starts at 1, so adding the maximum less 2 leaves it one level short: with a
        // maximum of 50, 1 + 48 = 49.
        for (const EDragonStatus stat : STATS)
            save.GetDraonData(EMBER)->AddStatus(stat, DataTableExtension::GetMaxLevel(stat) - 2);
    });
    Levels max{};
    std::ranges::transform(STATS, max.begin(), DataTableExtension::GetMaxLevel);
    OpenDragonScreen();
    int rolls = 0;
    // The fruit pays for exactly as many rolls as the loop allows, so a button that goes dead
    // earlier does so because of the levels and not for want of fruit. The bound also ends the
    // loop if it never does.
    for (; ButtonNamed("Button_LevelUp").IsInteractable() && rolls < FRUIT_FOR_ROLLS; ++rolls) {
        EXPECT_NE(Record(EMBER).status, max);
        Press("Button_LevelUp");
        WaitForRoll();
        Press("Button_Confirm");
    }
    ASSERT_EQ(Record(EMBER).status, max);
    // Only the rolls made were paid for: after 4 of them, the price of 26 is left.
    const int fruit = (FRUIT_FOR_ROLLS - rolls) * Tuning().FruitCost_DragonLevelUp;
    EXPECT_EQ(Saved().DragonFruitCount, fruit);

    // Pressing the dead button must neither take fruit nor start a roll.
    Press("Button_LevelUp");
    EXPECT_EQ(Saved().DragonFruitCount, fruit);
    EXPECT_TRUE(Offers("Button_Back"));
    EXPECT_FALSE(Offers("Button_Confirm"));

    // Browsing away and back sets up the buttons anew, and the level-up must come back visible but
    // still dead.
    Press("Button_Next");
    Press("Button_Prev");
    EXPECT_TRUE(Offers("Button_LevelUp"));
    EXPECT_FALSE(ButtonNamed("Button_LevelUp").IsInteractable());
}

TEST_F(DragonScreenTest, RerollsRunOutAndAStatStopsAtItsMaximum)
{
    // The test needs no video between Retry and the new roll on this platform, unlike the video
    // tests below, which keep the default one.
    options.platform = ERuntimePlatform::Desktop;
    PlayWithEmber({1, 1, 1}, [](SaveData& save) {
        for (const EDragonStatus stat : {EDragonStatus::Speed, EDragonStatus::Power, EDragonStatus::Critical})
            save.GetDraonData(EMBER)->AddStatus(stat, DataTableExtension::GetMaxLevel(stat) - 2);
    });
    const Levels before = Record(EMBER).status;
    RollALevelUp();
    for (int reroll = 0; reroll < Tuning().Max_Reroll; ++reroll) {
        Press("Button_Retry");
        EXPECT_FALSE(Offers("Button_Confirm"));
        WaitForRoll();
    }
    // Gives the button time to come back, so that finding it dead means the rerolls are used up
    // and not that the last roll has only just ended.
    driver->Wait(1);
    EXPECT_FALSE(ButtonNamed("Button_Retry").IsInteractable());

    const Levels gains = ShownGains();
    Press("Button_Confirm");
    for (std::size_t stat = 0; const std::string row : {"Speed", "Power", "Critical"}) {
        const bool hasGained = gains.at(stat) > 0;
        // Each stat was one short of its maximum, so a gain of 2 or more still lifts it by 1.
        EXPECT_EQ(Record(EMBER).status.at(stat), before.at(stat) + (hasGained ? 1 : 0));
        EXPECT_EQ(TextAt("#DragonUI/Panel_Info/" + row + "/Level").ends_with(Localised("FEATURED_TEXT_MAX")),
                  hasGained);
        ++stat;
    }
}

TEST_F(DragonScreenTest, AVideoClosedEarlyKeepsTheRollAndLeavesNoActionBehind)
{
    PlayWithEmber();
    RollALevelUp();
    const Levels gains = ShownGains();
    Press("Button_Retry");
    // Closes the video before it has earned its reward.
    driver->Back();
    driver->WaitFor([] { return ButtonNamed("Button_Retry").IsInteractable(); }, "the next video");

    EXPECT_EQ(ShownGains(), gains);
    // The reroll was not used, so the count still begins with 0.
    EXPECT_TRUE(TextAt("#DragonUI/Button_Retry/Count").starts_with("0/"));
    // A handler left behind would be run by the next video, whatever that one was started for.
    EXPECT_FALSE(GameController::Instance().RewardADRewardRecivedEvent);
    EXPECT_FALSE(GameController::Instance().RewardADCloseEvent);
}

TEST_F(DragonScreenTest, ARewardThatArrivesAfterTheConfirmationRollsNothing)
{
    PlayWithEmber();
    RollALevelUp();
    Press("Button_Retry");
    // On a slow device the video covers the screen only after a moment.
    ButtonNamed("Button_Confirm").OnClick.Invoke();
    // Ten seconds leave the video time to end and deliver its reward. The screen must then still
    // look as it does after a confirmation.
    driver->Wait(10);

    EXPECT_TRUE(Offers("Button_Back"));
    EXPECT_FALSE(Offers("Button_Confirm"));
    EXPECT_FALSE(GameController::Instance().RewardADCloseEvent);
}

TEST_F(DragonScreenTest, AGainTakesTheColourOfTheFirstSettingThatCoversIt)
{
    const Color white;
    const Color blue{0, 0, 1, 1};
    const Color gold{1, 0.8F, 0, 1};
    Launch();
    const DragonInfoCell cell({.resultNumberText = Scene::Create("Gain").Add<Text>(),
                               .resultColorSetting = {{1, white}, {2, blue}, {99, gold}}});
    // Each setting covers gains up to its number. A gain of 3 passes 1 and 2 and takes the colour
    // set for 99, and 100, which none covers, falls back to the last colour.
    for (const auto& [gain, color] : {std::pair{0, white}, {1, white}, {2, blue}, {3, gold}, {100, gold}})
        EXPECT_EQ(cell.GetResultNumberColor(gain), color) << "gain " << gain;
}

} // namespace
