/*
 * Checks how play statistics are counted, when they are posted to analytics and which events also
 * go to attribution. Counters and their "Posted_" twins live in the settings; a routine that runs
 * in passes compares the two and sends the thresholds that lie between them. Other events are sent
 * directly by the caller. Cases put values into the settings after Launch and before Lobby, let
 * time pass and then read the logs the services wrote into the data folder.
 */
#include "services/statistics/StatisticsToolManager.h"
#include "support/PlayTest.h"
#include "support/ServiceLogs.h"

#include <gmock/gmock.h>

#include <filesystem>

namespace {

using enum EEventKey;
using Platform::EService;
using testing::ElementsAre;
using testing::IsEmpty;

class Statistics : public PlayTest {
protected:
    /// One pass of the posting routine and the pause after it.
    static constexpr float PASS = 3.5F;

    static StatisticsToolManager& Tool() { return StatisticsToolManager::Instance(); }
    std::vector<std::string> Events(std::string_view prefix = {})
    {
        return ServiceLogs::Analytics(options.dataFolder, prefix);
    }
    std::vector<std::string> Attributed() { return ServiceLogs::Attribution(options.dataFolder); }
};

TEST_F(Statistics, WhatWasMissedOfflineIsPostedAtItsThresholdsWhenTheNetworkReturns)
{
    Launch();
    driver->SetService(EService::Network, false);
    // Only thresholds above the posted value are sent: from 4 to 8 hours that is 5 and 7, and from
    // difficulty 3 to 6 it is 4, 5 and 6.
    Settings::SetInt("Posted_TotalPlayTime", 4);
    Settings::SetInt("Posted_ReachDifficulty", 3);
    driver->Lobby();
    Tool().UpdatePlayStatistics(TotalPlayTime, 8, false);
    Tool().UpdatePlayStatistics(ReachDifficulty, 6, false);
    Tool().AddPlayStatistics(GameStartCount, 11, false);
    Tool().AddPlayStatistics(ExtraStageStartCount, 2, false);
    // The gun is recorded with false as the last argument and is missing from the expected events,
    // so the routine does not post it later.
    Tool().UpdatePlayStatistics(UnlockGun, 1002, false);
    // Two passes without a network must send nothing and also lose nothing, since the same steps
    // are expected once it returns.
    driver->Wait(2 * PASS);
    EXPECT_THAT(Events(), IsEmpty());

    driver->SetService(EService::Network, true);
    driver->Wait(3 * PASS);
    EXPECT_THAT(Events(),
                ElementsAre("TotalPlayTime TotalPlayTime=5", "TotalPlayTime TotalPlayTime=7",
                            "LaunchAppCount LaunchAppCount=1", "GameStartCount GameStartCount=1",
                            "GameStartCount GameStartCount=5", "GameStartCount GameStartCount=10",
                            "ReachDifficulty ReachDifficulty=4", "ReachDifficulty ReachDifficulty=5",
                            "ReachDifficulty ReachDifficulty=6", "ExtraStageStartCount_1", "ExtraStageStartCount_2"));
    // The last threshold sent was 7, but the posted value moves to the actual count of 8.
    EXPECT_EQ(Settings::GetInt("Posted_TotalPlayTime"), 8);
}

TEST_F(Statistics, ThePostedValueFollowsAnEveryStepCounterButMovesOnlyAtAThresholdOtherwise)
{
    Launch();
    for (const char* key : {"Posted_TotalPlayTime", "Posted_UpgradePower"})
        Settings::SetInt(key, 10);
    driver->Lobby();
    Tool().UpdatePlayStatistics(UpgradePower, 2, false);
    // Neither a value below the posted 10 nor 14, which passes no further threshold, may send
    // anything or move the posted value. UpgradePower, in contrast, follows its counter down from
    // 10 to 2.
    for (const int hours : {2, 14}) {
        Tool().UpdatePlayStatistics(TotalPlayTime, hours, false);
        driver->Wait(PASS);
        EXPECT_EQ(Settings::GetInt("Posted_TotalPlayTime"), 10);
    }
    EXPECT_EQ(Settings::GetInt("Posted_UpgradePower"), 2);
    EXPECT_THAT(Events("TotalPlayTime"), IsEmpty());
}

TEST_F(Statistics, EachLaunchCountsOnceRestartsTheRunCountersAndOnlyTheFirstIsAttributed)
{
    // Both launches share one data folder. The launch counter therefore grows to 2, while
    // GameStartCount begins at 0 again and posts its first step once per launch.
    for (int launch = 1; launch <= 2; ++launch) {
        Play();
        EXPECT_EQ(Settings::GetInt("LaunchAppCount"), launch);
        EXPECT_EQ(Settings::GetInt("GameStartCount"), 0);
        Tool().AddPlayStatistics(GameStartCount, 1, false);
        driver->Wait(PASS);
    }
    EXPECT_EQ(Events("GameStartCount").size(), 2);
    EXPECT_THAT(Attributed(), ElementsAre("FirstOpenGoogle"));

    // The editor adds no first open, and iOS sends its own although the Android one was already
    // sent.
    for (const ERuntimePlatform platform : {ERuntimePlatform::Editor, ERuntimePlatform::Ios}) {
        options.platform = platform;
        Play();
    }
    EXPECT_THAT(Attributed(), ElementsAre("FirstOpenGoogle", "FirstOpenApple"));
}

TEST_F(Statistics, AFirstOpenThatFailedIsSentAtTheNextLaunch)
{
    const std::string blockedLog = options.dataFolder + "/attribution.jsonl";
    // A directory with the log's name keeps the service from writing the file, which makes its
    // sends fail.
    std::filesystem::create_directory(blockedLog);
    Play();
    Tool().SendCharUnlockEvent(InGameCashCharUnlock);
    EXPECT_EQ(Settings::GetInt("FirstOpenGoogle"), 0);

    // With the name free again the first open is sent, because its setting stayed 0 after the
    // failure. The unlock event from the blocked launch is not repeated.
    std::filesystem::remove(blockedLog);
    Play();
    EXPECT_THAT(Attributed(), ElementsAre("FirstOpenGoogle"));
}

TEST_F(Statistics, OneShotEventsGoToBothServicesAndRefuseForeignKeys)
{
    Launch();
    driver->SetService(EService::Network, false);
    driver->Lobby();
    // Every key is offered to all four methods, yet each of the first four appears once in the
    // logs: a method takes its own kind and ignores the rest. TotalPlayTime belongs to none of
    // them.
    for (const EEventKey key : {ScoreArchive100B, InGameCashCharUnlock, GoToFaceBook, RewardADEnd, TotalPlayTime}) {
        Tool().SendLevelCompleteEvent(key);
        Tool().SendCharUnlockEvent(key);
        Tool().SendFaceBookVisitEvent(key);
        Tool().SendRewardADUsingEvent(key);
    }
    // With true as the last argument the event goes out at once, without waiting for a pass and
    // even with the network off. Adding 2 in one call gives a single event ending in _2.
    Tool().UpdatePlayStatistics(UnlockGun, 1002, true);
    Tool().AddPlayStatistics(UnlockDragonWithPoint, 2, true);

    EXPECT_THAT(Events(), ElementsAre("levelCompleteEvent ScoreArchive=100B",
                                      "charUnlockEvent PurchaseCharSort=InGameCashCharUnlock",
                                      "loginPlatformEvent GoToFaceBook=GoToFaceBook",
                                      "rewardADUsingEvent RewardADUsingState=RewardADEnd", "UnlockGun UnlockGun=1002",
                                      "UnlockDragonWithPoint_2"));
    EXPECT_THAT(Attributed(), ElementsAre("FirstOpenGoogle", "ScoreArchive100B", "InGameCashCharUnlock", "GoToFaceBook",
                                          "RewardADEnd"));
    EXPECT_TRUE(Saved().Send100BScoreEventFlag);
}

TEST_F(Statistics, WithoutAnalyticsEverythingOnlyCounts)
{
    Launch();
    // Analytics is missing just while the lobby is entered. Switching it back on afterwards must
    // not start the posting, while attribution still gets its first open.
    driver->SetService(EService::Analytics, false);
    Settings::SetInt("RewardADImpression", 4);
    driver->Lobby();
    driver->SetService(EService::Analytics, true);
    Tool().UpdatePlayStatistics(UnlockGun, 1002, true);
    Tool().SendLevelCompleteEvent(ScoreArchive1M);
    driver->Wait(11);

    EXPECT_THAT(Events(), IsEmpty());
    EXPECT_THAT(Attributed(), ElementsAre("FirstOpenGoogle"));
    // Values are still kept locally, so the gun is stored even though no event was sent for it.
    EXPECT_EQ(Settings::GetInt("UnlockGun"), 1002);
    EXPECT_FALSE(Saved().Send1MScoreEventFlag) << "a later best score can still send the milestone";
    EXPECT_EQ(Settings::GetString("StatisticsDateSupport"), "03/07/26");
    EXPECT_EQ(Settings::GetInt("RewardADImpression"), 4);
}

TEST_F(Statistics, PlayTimeCarriesOverIntoHoursAndImpressionsRestartAtMidnight)
{
    Launch();
    // Twenty seconds short of an hour. The first ten bring it to 3590; the next ten reach 3600,
    // which adds one hour to TotalPlayTime and starts the seconds at 0.
    Settings::SetInt("StatisticsTimeSupport", 3580);
    driver->Lobby();
    driver->Wait(10);
    Tool().AddPlayStatistics(RewardADImpression, 2, false);
    EXPECT_EQ(Settings::GetInt("StatisticsTimeSupport"), 3590);

    driver->Wait(10);
    EXPECT_EQ(Settings::GetInt("StatisticsTimeSupport"), 0);
    EXPECT_EQ(Settings::GetInt("TotalPlayTime"), 1);
    EXPECT_EQ(Settings::GetInt("Posted_RewardADImpression"), 2);

    // Fifteen hours carry the clock into the next day. The counter and its posted twin must both
    // drop to 0, or new impressions would be measured against yesterday's 2.
    driver->JumpClock(15 * 3600);
    driver->Wait(10);
    EXPECT_EQ(Settings::GetString("StatisticsDateSupport"), "03/08/26");
    EXPECT_EQ(Settings::GetInt("RewardADImpression"), 0);
    EXPECT_EQ(Settings::GetInt("Posted_RewardADImpression"), 0);
}

} // namespace
