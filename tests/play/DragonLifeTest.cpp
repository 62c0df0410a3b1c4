/*
 * One long story takes a dragon from its sleep through the daily fruit, a level-up, a run and the
 * extra mode to the purchase of a second dragon, and then restarts the game to see that all of it
 * was kept. Each helper plays one chapter and leaves the fruit, the points and the screen as the
 * next one expects them, so their order matters. Waiting times are skipped by moving the game's
 * clock.
 */
#include "engine/ui/Text.h"
#include "support/DragonPlayTest.h"

namespace {

// In seconds, the unit in which the clock is moved.
constexpr double HOUR = 3600;
constexpr int SPARE_FRUIT = 20;
constexpr std::string_view COUNTDOWN = "#PerspectiveMainUI/Panel/BgTime";
constexpr std::string_view DAILY_FRUIT = "#MainUI/Panel_Top/DragonFruit/Icon/Button_AddFruit";

class DragonLifeTest : public DragonPlayTest {
protected:
    static std::string CountdownText()
    {
        // Only an active label counts, so the result is empty when the countdown is hidden, not a
        // stale text.
        const Text* shown = Playtest::ObjectAt(COUNTDOWN).FindInChildren<Text>(ESearch::ActiveOnly);
        return shown ? shown->GetText() : "";
    }

    void TapEmber()
    {
        driver->Tap(Pet(EMBER).Object());
        driver->Wait(1);
    }

    // Ember begins asleep and Frost is not in the scene. The countdown has just started, so it
    // stands a little below a whole number of hours, which is why its minutes read 59.
    void SleepUntilWoken()
    {
        EXPECT_EQ(Pet(EMBER).Status(), DragonObject::EStatus::Sleeping);
        EXPECT_FALSE(Pet(FROST).Object().IsActiveInHierarchy());
        EXPECT_NE(CountdownText().find(":59:"), std::string::npos);

        // A tap before the time is up only explains the wait. The same tap after the jump wakes
        // the dragon with a level of 1 in each of its three values.
        TapEmber();
        EXPECT_EQ(PopupText(), Localised("UI_TEXT_DRAGON_TOUCHINFO"));
        Confirm();
        EXPECT_FALSE(Record(EMBER).unlock);

        driver->JumpClock(Tuning().UnlockTime * HOUR);
        driver->Wait(1.1F);
        EXPECT_EQ(CountdownText(), Localised("UI_TEXT_DRAGON_TIMER_2"));
        TapEmber();
        EXPECT_EQ(PopupText(), Localised("UI_TEXT_DRAGON_GET"));
        Confirm();
        EXPECT_EQ(Record(EMBER).status, (Levels{1, 1, 1}));
        EXPECT_EQ(Pet(EMBER).Status(), DragonObject::EStatus::Idle);
        EXPECT_FALSE(IsShown(COUNTDOWN));
    }

    // Expects the fruit count to be still at SPARE_FRUIT, so it has to come before anything that
    // spends fruit.
    void TakeTheDailyFruitOnce()
    {
        driver->Wait(1.1F);
        EXPECT_FALSE(IsShown(DAILY_FRUIT));
        driver->JumpClock(24 * HOUR);
        Tap(DAILY_FRUIT);
        Tap("DragonFruitsPopup/Window/Panel/Button_OK");
        driver->Wait(1.1F);
        EXPECT_EQ(Saved().DragonFruitCount, SPARE_FRUIT + Tuning().DailyFruitBundle);
        EXPECT_FALSE(IsShown(DAILY_FRUIT));
    }

    // Counts on the daily bundle having been taken. The price is paid when the roll starts, while
    // the level changes only on confirming.
    void LevelUpWithAReroll()
    {
        OpenDragonScreen();
        Press("Button_LevelUp");
        EXPECT_EQ(Saved().DragonFruitCount, SPARE_FRUIT + Tuning().DailyFruitBundle - Tuning().FruitCost_DragonLevelUp);
        WaitForRoll();
        Press("Button_Retry");
        // The confirm button of the first roll must go away first, or the next wait would end at
        // once on the old result.
        driver->WaitFor([] { return !Offers("Button_Confirm"); }, "the second roll");
        WaitForRoll();
        EXPECT_EQ(TextAt("#DragonUI/Button_Retry/Count"), "1/" + std::to_string(Tuning().Max_Reroll));
        EXPECT_EQ(Record(EMBER).GetLevel(), 3);

        // Read before confirming, to compare with what is really added. Gains of 2, 0 and 1 would
        // turn 1, 1, 1 into 3, 1, 2.
        const Levels gains = ShownGains();
        Press("Button_Confirm");
        EXPECT_EQ(Record(EMBER).status, (Levels{1 + gains[0], 1 + gains[1], 1 + gains[2]}));
        EXPECT_GT(Record(EMBER).GetLevel(), 3);
        Press("Button_Back");
    }

    void ShootInARun()
    {
        StartRun();
        driver->WaitFor([] { return !EmberShots().empty(); }, "a dragon's shot", 2);
        FinishRun();
        Tap("#InGameUI/Panel_Result_Upgrade/Bg/Button_OK");
    }

    /// Lets the bot play until it has a fruit, and checks the run's admission and takings.
    int PlayExtraRun(std::string_view startButton)
    {
        // The admission is read before the tap, because entering can change what the next entry
        // costs.
        const int afterAdmission = Saved().DragonFruitCount - GameSaveLoadManager::Instance().GetExtraModeFruitCount();
        Tap(startButton);
        EXPECT_EQ(Saved().DragonFruitCount, afterAdmission);

        const PlayerData& player = PlayerData::Instance();
        // Stops at the first fruit, at the dragon's owner's death or after 120 seconds of play, so
        // the run may also end with nothing.
        for (int second = 0; second < 120 && player.CurrentDragonFruit() == 0; ++second) {
            if (driver->Autoplay(1).dead)
                break;
        }
        FinishRun();
        EXPECT_EQ(Saved().DragonFruitCount, afterAdmission + player.CurrentDragonFruit());
        return player.CurrentDragonFruit();
    }

    /// The day's first entry is free, the later ones are not.
    void GatherFruitInTheExtraMode()
    {
        int gathered = PlayExtraRun("#MainUI/Button_ExtraStart");
        EXPECT_GT(GameSaveLoadManager::Instance().GetExtraModeFruitCount(), 0);
        // A single run can bring no fruit, so only the sum of the three is required to be above
        // zero.
        for (int replay = 0; replay < 2; ++replay)
            gathered += PlayExtraRun("#InGameUI/Panel_Result_ExtraStage/Button_Replay");
        EXPECT_GT(gathered, 0);
        Tap("#InGameUI/Panel_Result_ExtraStage/Button_Result_Unit");
    }

    // Goes on from the screen where the extra mode was left, so it does not open the dragon screen
    // itself.
    void BuyFrost()
    {
        const std::int64_t points = Points();
        Press("Button_Next");
        Press("Button_PayForPoint");
        Confirm();
        EXPECT_EQ(points - Points(), Pet(FROST).PricePoint());
        Press("Button_Back");
        EXPECT_EQ(Pet(FROST).Status(), DragonObject::EStatus::Idle);
        EXPECT_TRUE(Pet(FROST).Object().IsActiveInHierarchy());
    }
};

TEST_F(DragonLifeTest, FromItsSleepToASecondDragonAndThroughARestart)
{
    Play([](SaveData& save) {
        save.DragonFruitCount = SPARE_FRUIT;
        // The points cover Frost's price from the start, so the purchase does not depend on how
        // well the runs go.
        save.AccumScore = static_cast<std::int64_t>(Dragon::Get(FROST)->Price_Point);
    });
    SleepUntilWoken();
    TakeTheDailyFruitOnce();
    LevelUpWithAReroll();
    ShootInARun();
    GatherFruitInTheExtraMode();
    BuyFrost();

    const SaveData before = Saved();
    // The restarted game takes over the moved clock. With the earlier time it would not be on the
    // day when the fruit was taken and the dragon was awake.
    options.clock = Clock::Now();
    Play();
    EXPECT_EQ(Saved().DragonDataList, before.DragonDataList);
    EXPECT_EQ(Saved().DragonFruitCount, before.DragonFruitCount);
    EXPECT_EQ(Points(), before.AccumScore);
    EXPECT_TRUE(Pet(FROST).Object().IsActiveInHierarchy());
    EXPECT_FALSE(IsShown(COUNTDOWN));
    EXPECT_FALSE(IsShown(DAILY_FRUIT));
}

} // namespace
