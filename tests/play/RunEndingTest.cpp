/*
 * Plays runs to their end through the test driver and checks that the score reaches the saved
 * points exactly once, whichever way the run closes. The tests start a game, begin a run, end or
 * pause it, and then compare the score, the save and the ending flag. That flag is also set while
 * a run is paused, so the pause tests read it together with the time scale to see whether the game
 * moves again.
 */
#include "run/flow/GameController.h"
#include "screens/popups/PopupController.h"
#include "support/PlayTest.h"

namespace {

constexpr std::string_view OFFER = "#InGameUI/Panel_Result";
constexpr std::string_view CONTINUE = "#InGameUI/Panel_Result/Button_Continue";
constexpr std::string_view SKIP = "#InGameUI/Panel_Result/Button_Skip";
constexpr std::string_view RESULT = "#InGameUI/Panel_Result_Upgrade";
constexpr std::string_view UPGRADE_BUTTON = "#PerspectiveMainUI/Panel/Button_Upgrade";

class RunEnding : public PlayTest {
protected:
    static GameController& Game() { return GameController::Instance(); }
    static std::int64_t Score() { return PlayerData::Instance().CurrentGameScore(); }

    void PlayUntilScoring()
    {
        Play();
        StartRun();
        driver->WaitFor([] { return Score() > 0; }, "a first hit");
    }

    /// Waits long enough for any countdown or video that is still going to show itself.
    void ExpectBankedOnce()
    {
        driver->Wait(15);
        EXPECT_GT(Score(), 0);
        // Equality catches a double payment: a score of 40 paid twice would leave 80 points. It
        // holds only when the save had no points before the run.
        EXPECT_EQ(Points(), Score());
        EXPECT_EQ(Saved().AccumScore, Score());
        EXPECT_EQ(Saved().MaxScore, Score());
        EXPECT_TRUE(Game().GameEndingFlag());
        EXPECT_EQ(Time::Scale(), 1);
    }
};

TEST_F(RunEnding, ADeathIsBankedOnceHoweverTheOfferEnds)
{
    const std::vector<std::pair<const char*, std::function<void()>>> endings{
        {"the countdown runs out", [&] { driver->Wait(10); }},
        {"skip, twice",
         [&] {
             Tap(SKIP);
             // The first tap closes the offer, so the repeat goes straight to the controller.
             Game().SkipContinue();
         }},
        {"continue after the result",
         [&] {
             Tap(SKIP);
             Game().MakeInGameStateToContinueState();
         }},
        {"skip under the video, whose reward comes too late",
         [&] {
             // The skip comes while the video plays; the long wait in ExpectBankedOnce gives the
             // late reward time to arrive and do harm.
             Tap(CONTINUE);
             Game().SkipContinue();
         }},
    };
    for (const auto& [name, ending] : endings) {
        SCOPED_TRACE(name);
        // Passing a save editor, even an empty one, starts from a new save, so the points of the
        // previous ending do not count here.
        Play([](SaveData&) {});
        StartRun();
        Die();
        ASSERT_TRUE(IsShown(OFFER));
        // Nothing is paid while the offer is open, because the run may still go on.
        EXPECT_EQ(Points(), 0);
        ending();
        ExpectBankedOnce();
        EXPECT_TRUE(IsShown(RESULT));
        EXPECT_FALSE(IsShown(OFFER));
    }
}

TEST_F(RunEnding, ALastMomentContinueRevivesTheRunOnce)
{
    PlayUntilScoring();
    Die();
    // After 9 seconds the offer must still be up, or the tap below has nothing to hit.
    driver->Wait(9);
    driver->Tap(CONTINUE);
    Game().MakeInGameStateToContinueState();
    driver->WaitFor([] { return !Game().GameEndingFlag(); }, "the revival", 8);
    EXPECT_EQ(Points(), 0);

    // Losing and regaining focus pauses an ordinary run, which would set the flag again.
    driver->Focus(false);
    driver->Focus(true);
    EXPECT_FALSE(Game().GameEndingFlag()) << "a revived run does not pause";

    Die();
    EXPECT_TRUE(IsShown(RESULT)) << "there is no second offer";
    ExpectBankedOnce();
}

TEST_F(RunEnding, LeavingByTheQuestionBanksTheRunAndRestoresTheLobby)
{
    PlayUntilScoring();
    driver->Back();
    driver->Wait(1);
    EXPECT_EQ(PopupText(), Localised("UI_Ask_Title"));
    EXPECT_EQ(Time::Scale(), 0);
    Answer(true);
    ExpectBankedOnce();
    EXPECT_FALSE(Game().GameStartFlag());
    // Tap returns the name of the object it hit, so this also proves that nothing covers the
    // button.
    EXPECT_EQ(driver->Tap(UPGRADE_BUTTON), "Button_Upgrade");
}

TEST_F(RunEnding, TheSidePanelIsOutOfReachOnTheResultAndAReplayAddsUp)
{
    PlayUntilScoring();
    FinishRun();
    // Kept because the replay sets the score back to 0. With runs of 30 and 12, the final points
    // are 30 + 5 + 12 = 47.
    const std::int64_t first = Score();
    EXPECT_TRUE(IsShown(UPGRADE_BUTTON));
    EXPECT_THROW(driver->Tap(UPGRADE_BUTTON), Playtest::DriverError);

    Game().UpdateAccumScoreInLobby(5);
    EXPECT_NE(TextAt("#InGameUI/Panel_Result_Upgrade/Bg/Text_Add"), "0");

    Tap("#InGameUI/Panel_Result_Upgrade/Button_Replay");
    EXPECT_EQ(Score(), 0);
    FinishRun();
    EXPECT_EQ(Points(), first + 5 + Score());

    // The second tap follows at once, before the lobby is ready to start a run.
    driver->Tap("#InGameUI/Panel_Result_Upgrade/Bg/Button_OK");
    driver->Tap("#MainUI/Panel_Start");
    EXPECT_TRUE(Game().GameEndingFlag()) << "a double tap starts nothing";
    driver->Lobby();
    StartRun();
}

TEST_F(RunEnding, NoWayOfClosingAPauseLeavesTheRunFrozen)
{
    const auto ask = [&] { driver->Back(); };
    const auto refocus = [&] {
        driver->Focus(false);
        driver->Focus(true);
    };
    struct Case {
        const char* name;
        std::function<void()> pause;
        // Time between pausing and closing; 0.05 catches the popup while it is still opening.
        float seconds;
        std::function<void()> close;
    };
    const std::vector<Case> cases{
        {"the back key declines", ask, 1, [&] { driver->Back(); }},
        {"declined while it opens", ask, 0.05F, [&] { driver->Back(); }},
        {"the question is replaced", ask, 1, [] { PopupController::Instance().Ask("Ask_Cloud_Save", {}); }},
        {"the pause is confirmed", refocus, 1, [&] { Confirm(); }},
        {"the pause is replaced", refocus, 1,
         [&] {
             // The new popup takes the place of the pause, so Confirm answers the new one and the
             // run must still resume.
             PopupController::Instance().Tell("Cloud_Save_OK");
             Confirm();
         }},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        Play();
        StartRun();
        test.pause();
        driver->Wait(test.seconds);
        ASSERT_TRUE(Game().GameEndingFlag());
        test.close();
        driver->Wait(1);
        EXPECT_FALSE(Game().GameEndingFlag());
        EXPECT_EQ(Time::Scale(), 1);
        refocus();
        EXPECT_TRUE(Game().GameEndingFlag()) << "it can be paused again";
    }
}

TEST_F(RunEnding, TheLobbyAsksBeforeQuittingExceptOnTheIphone)
{
    Play();
    driver->Back();
    EXPECT_EQ(PopupText(), Localised("UI_Ask_Quit"));
    driver->Wait(1);
    driver->Back();
    driver->Wait(1);
    EXPECT_EQ(PopupText(), "");
    EXPECT_FALSE(Application::IsQuitRequested());
    driver->Back();
    Answer(true);
    EXPECT_TRUE(Application::IsQuitRequested());

    // The platform is set before Play so that the new launch runs with it.
    options.platform = ERuntimePlatform::Ios;
    Play();
    driver->Back();
    EXPECT_EQ(PopupText(), "");
}

} // namespace
