/*
 * Each offer of a video is played three times: watched to the end, closed early, and with no video
 * to be had. TakeOffer does what the offers share, and each test then checks its own reward, which
 * only a watched video may give. Further tests cover banners and interstitials, and what happens
 * when a video's events come from another thread or the game closes in the middle of one.
 */
#include "foundation/GameFactor.h"
#include "run/flow/GameController.h"
#include "services/ads/ADServiceManager.h"
#include "support/PlayTest.h"
#include "support/ServiceLogs.h"

#include <gmock/gmock.h>

#include <thread>

namespace {

using Platform::EService;
using testing::ElementsAre;

constexpr std::string_view VIDEO = "RewardedVideo";
constexpr std::string_view CONTINUE_OFFER = "#InGameUI/Panel_Result/Button_Continue";
constexpr std::string_view DOUBLE_POINTS = "#InGameUI/Panel_Result_Upgrade/Bg/Buttonx2";

// The extra mode and the dragon screen need a dragon of one's own, and a level-up has to be paid
// for in fruit.
void OwnADragonAndFruit(SaveData& save)
{
    save.GetDraonData(1)->Unlock();
    save.DragonFruitCount = 500;
}

/// A new install clears the day's impressions after its first ten seconds, when it first notes the date.
void NoteToday()
{
    Settings::SetString("StatisticsDateSupport", "03/07/26");
}

enum class EViewing { Watched, ClosedEarly, Unavailable };

class RewardedVideo : public PlayTest, public testing::WithParamInterface<EViewing> {
protected:
    static bool IsWatched() { return GetParam() == EViewing::Watched; }

    /// Taps the button that offers a video, sees the video through, and checks what was reported about it.
    void TakeOffer(std::string_view button)
    {
        NoteToday();
        driver->Until(button);
        driver->Wait(1);
        // The service is switched off only once the offer is on the screen, so the tap meets a
        // button whose video cannot be shown.
        driver->SetService(EService::Ads, GetParam() != EViewing::Unavailable);
        driver->Tap(button);
        driver->Wait(2);
        EXPECT_EQ(IsShown(VIDEO), GetParam() != EViewing::Unavailable);
        if (GetParam() == EViewing::ClosedEarly)
            driver->Back();
        // Long enough for a watched video to end by itself. One that was closed early is already
        // gone.
        driver->Wait(4);
        EXPECT_FALSE(IsShown(VIDEO));
        EXPECT_FALSE(IsShown("#InGameUI/Ads_Panel"));
        EXPECT_EQ(PopupText(), "") << "the back key closed the video and nothing else";

        const int shown = GetParam() == EViewing::Unavailable ? 0 : 1;
        EXPECT_EQ(Settings::GetInt("RewardADImpression"), shown);
        // Showing a video writes one event and the reward a second: 2 when watched, 1 when closed
        // early and 0 when there was none.
        EXPECT_EQ(ServiceLogs::Analytics(options.dataFolder, "rewardADUsingEvent").size(), shown + IsWatched());
        EXPECT_EQ(ADServiceManager::Instance().GetRewardBasedVideoAvailableState(), shown == 1) << "the next is loaded";
    }
};

TEST_P(RewardedVideo, Continue)
{
    Play();
    StartRun();
    Die();
    TakeOffer(CONTINUE_OFFER);
    // The flag is cleared only by the revival. Without a reward the run stays ended and the result
    // panel follows.
    EXPECT_EQ(GameController::Instance().GameEndingFlag(), !IsWatched());
    EXPECT_EQ(IsShown("#InGameUI/Panel_Result_Upgrade"), !IsWatched());
}

TEST_P(RewardedVideo, DoublePoints)
{
    Play();
    StartRun();
    FinishRun();
    // The save is new, so the total is just this run's score and doubling it gives exactly twice
    // the value. The best score must stay as it was, because the bonus was not earned in the run.
    const std::int64_t score = Points();
    TakeOffer(DOUBLE_POINTS);
    EXPECT_EQ(Saved().AccumScore, IsWatched() ? 2 * score : score);
    EXPECT_EQ(Saved().MaxScore, score);
    EXPECT_FALSE(IsShown(DOUBLE_POINTS));
}

TEST_P(RewardedVideo, BonusFruit)
{
    const std::string button = "#InGameUI/Panel_Result_ExtraStage/Bg/Buttonx2";
    Play(OwnADragonAndFruit);
    Tap("#MainUI/Button_ExtraStart");
    FinishRun();
    const int before = Saved().DragonFruitCount;
    // The bonus is taken from the button itself, so what the player was promised is what must
    // arrive.
    const int bonus = std::stoi(TextAt(button + "/Dummy/Text"));
    TakeOffer(button);
    EXPECT_EQ(Saved().DragonFruitCount, IsWatched() ? before + bonus : before);
    // Only closing early leaves the offer open for another try. It goes away once it is used or
    // when no video can be had.
    EXPECT_EQ(IsShown(button), GetParam() == EViewing::ClosedEarly);
}

TEST_P(RewardedVideo, ReRoll)
{
    Play(OwnADragonAndFruit);
    GameController::Instance().ManageDragons();
    Tap("#DragonUI/Button_LevelUp");
    TakeOffer("#DragonUI/Button_Retry");
    // Confirming must be possible in all three cases: without a reward the first roll still
    // stands, and the count of rerolls stays at 0.
    driver->Until("#DragonUI/Button_Confirm");
    EXPECT_EQ(TextAt("#DragonUI/Button_Retry/Count"),
              fmt::format("{}/{}", IsWatched() ? 1 : 0, GameFactor::ConstantTable()->Max_Reroll));
    Tap("#DragonUI/Button_Confirm");
    Tap("#DragonUI/Button_Back");
    EXPECT_TRUE(IsShown("#MainUI"));
}

std::string NameOfViewing(const testing::TestParamInfo<EViewing>& test)
{
    // The names follow the order of the values given below. A value added there needs a name here,
    // or at() throws.
    return std::array{"Watched", "ClosedEarly", "Unavailable"}.at(test.index);
}

INSTANTIATE_TEST_SUITE_P(Each, RewardedVideo,
                         testing::Values(EViewing::Watched, EViewing::ClosedEarly, EViewing::Unavailable),
                         NameOfViewing);

using AdsSwitchedOn = PlayTest;

TEST_F(AdsSwitchedOn, OneBannerFollowsTheLobbyAndAnInterstitialComesBetweenRuns)
{
    Play();
    auto& ads = ADServiceManager::Instance();
    ads.ShowBanner();
    driver->Wait(1);
    EXPECT_FALSE(IsShown("Banner")) << "the game is free of ads from the start";

    NoteToday();
    Saved().NoAD = false;
    // Asking twice must still leave a single banner among the scene's roots.
    for (int request = 0; request < 2; ++request) {
        ads.RequestBanner();
        driver->Wait(1);
    }
    EXPECT_EQ(std::ranges::count(Scene::Roots(), "Banner", &SceneObject::Name), 1);
    GameController::Instance().ManageDragons();
    EXPECT_FALSE(IsShown("Banner"));
    GameController::Instance().ExitDragonManagement();
    EXPECT_TRUE(IsShown("Banner"));

    ads.HideBanner();
    StartRun();
    FinishRun();
    Tap("#InGameUI/Panel_Result_Upgrade/Button_Replay");
    // The replay waits behind the interstitial, so the old run counts as ended until the window is
    // closed.
    EXPECT_TRUE(GameController::Instance().GameEndingFlag());
    Tap("Interstitial/Window/Button_Close");
    EXPECT_FALSE(GameController::Instance().GameEndingFlag());

    FinishRun();
    Tap("#InGameUI/Panel_Result_Upgrade/Button_Replay");
    EXPECT_FALSE(GameController::Instance().GameEndingFlag()) << "with none loaded the button works all the same";
    // The second replay showed nothing, so it must not be counted as an impression.
    EXPECT_EQ(Settings::GetInt("InterstitialADImpression"), 1);
}

using AdThreads = PlayTest;

TEST_F(AdThreads, AVideoReportsFromTheServicesThreadAndTheGameMayCloseUnderIt)
{
    Play();
    StartRun();
    Die();
    Tap(CONTINUE_OFFER);
    // The events come from the service's own thread, so the test waits for their effect and not
    // for a fixed time.
    driver->WaitFor([] { return !GameController::Instance().GameEndingFlag(); }, "the revival", 6);
    EXPECT_THAT(ServiceLogs::Attribution(options.dataFolder),
                ElementsAre("FirstOpenGoogle", "RewardADStart", "RewardADEnd"));

    driver->Wait(1);
    Die();
    driver->Tap(DOUBLE_POINTS);
    EXPECT_TRUE(IsShown(VIDEO));
    // The game is taken down while the video is still open. This must neither crash nor hang, and
    // there is nothing more to check.
    driver.reset();
}

/// The local services meet the game at fixed points of the frame. A real network does not, and neither does this
/// thread.
TEST_F(AdThreads, EventsThatArriveAtAnyMomentNeverLoseAReward)
{
    constexpr int VIDEOS = 40;
    Play();
    auto& ads = ADServiceManager::Instance();
    auto& game = GameController::Instance();
    // With the service off, it plays no videos of its own, and the events in the loop come from
    // the thread below.
    driver->SetService(EService::Ads, false);
    ads.ShowRewardBasedVideo();
    driver->Step();

    int rewards = 0;
    for (int video = 0; video < VIDEOS; ++video) {
        bool closed = false;
        game.RewardADRewardRecivedEvent = [&rewards] { ++rewards; };
        game.RewardADCloseEvent = [&closed] { closed = true; };
        // Declared after closed, so it is joined before that variable goes out of scope. The three
        // events keep their order but can fall anywhere within a frame.
        const std::jthread network([&ads] {
            ads.HandleRewardBasedVideoOpened();
            ads.HandleRewardBasedVideoRewarded(1, "reward");
            ads.HandleRewardBasedVideoClosed();
        });
        // Both callbacks change plain variables, which relies on their being run inside Step, on
        // this thread, and not where the events arrive.
        while (!closed)
            driver->Step();
    }
    EXPECT_EQ(rewards, VIDEOS);
    // Two events for each video, one for showing it and one for its reward, so 80 in all.
    EXPECT_EQ(ServiceLogs::Analytics(options.dataFolder, "rewardADUsingEvent").size(), 2 * VIDEOS);
}

} // namespace
