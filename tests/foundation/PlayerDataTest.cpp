/*
 * Checks how the player's points, levels and best score follow from the save and get back into it.
 * PlayerData is one shared instance, so a test first writes the save and then calls Init to load
 * it. A run then goes through InitGamePlayData, AddScore and UpdateGameScore, and the results are
 * read from the stored record or caught by the hooks.
 */
#include "foundation/save/PlayerData.h"

#include "foundation/FoundationTest.h"
#include "foundation/GameHooks.h"

#include <limits>
#include <vector>

using GameFactor::MaxNum;
using testing::ElementsAre;

namespace {

class PlayerDataTest : public FoundationTest {
protected:
    // Init comes last because it takes over the levels and points that the three calls before it
    // have saved.
    void StartWith(int damageLevel, int speedLevel, std::int64_t points)
    {
        Saves().SaveAtaackDamageLevel(damageLevel);
        Saves().SaveAttackSpeedLevel(speedLevel);
        Saves().SaveAccumScore(points);
        player.Init();
    }

    // InitGamePlayData starts the run's score afresh; UpdateGameScore adds it to the points and
    // compares it with the best.
    void FinishRun(std::int64_t score)
    {
        player.InitGamePlayData();
        player.AddScore(score);
        player.UpdateGameScore();
    }

    PlayerData& player = PlayerData::Instance();
    GameHooks& hooks = GameHooks::Instance();
};

TEST_F(PlayerDataTest, LevelsGiveTheirValuesAndPrices)
{
    StartWith(1, 1, 0);
    EXPECT_EQ(player.FinalAttackDamage(), 50);
    EXPECT_EQ(player.FinalAttackSpeed(), 6.5F);
    // 50 * 700 + 50'000 is 85'000, and the speed price below is 53'900. The upgrade tests count on
    // both sums.
    EXPECT_EQ(player.GetAttackDamageUpgradeCost(), 50 * 700 + 50'000);
    EXPECT_EQ(player.GetAttackSpeedUpgradeCost(), 6.5F * 600 + 50'000);

    StartWith(150, 50, 0);
    EXPECT_EQ(player.FinalAttackDamage(), 646);
    EXPECT_EQ(player.FinalAttackSpeed(), 31);
    EXPECT_EQ(player.GetAttackDamageUpgradeCost(), 9.5e14F);
    EXPECT_NEAR(player.GetAttackSpeedUpgradeCost(), 141'106'800, 1000);
}

TEST_F(PlayerDataTest, AnUpgradeIsBoughtWithExactlyItsPriceAndReported)
{
    std::vector<std::pair<EEventKey, int>> reported;
    hooks.UpgradeBought = [&reported](EEventKey key, int level) { reported.emplace_back(key, level); };

    // One point less than the price of 85'000.
    StartWith(1, 1, 84'999);
    EXPECT_FALSE(player.UpgradeAttackDamage());

    // Exactly both prices together, so the two purchases must leave 0.
    player.SetAccumScore(85'000 + 53'900);
    const auto upgrade = player.UpgradeAttackDamage();
    ASSERT_TRUE(upgrade);
    EXPECT_EQ(upgrade->Level, 2);
    EXPECT_FLOAT_EQ(upgrade->NextCost, 54 * 840 + 50'000);
    EXPECT_TRUE(player.UpgradeAttackSpeed());

    EXPECT_EQ(Stored().AccumScore, 0);
    EXPECT_EQ(Stored().AttackDamageLevel, 2);
    EXPECT_EQ(Stored().AttackSpeedLevel, 2);
    EXPECT_THAT(reported, ElementsAre(std::pair(EEventKey::UpgradePower, 2), std::pair(EEventKey::UpgradeSpeed, 2)));
}

TEST_F(PlayerDataTest, PointsThatRoundUpToThePriceBuyItAndLeaveZero)
{
    // As integers the points are 1000 short, but floats of this size lie 67'108'864 apart, so both
    // round to the same value. The purchase goes through, and the balance must end at 0, not at
    // -1000.
    StartWith(140, 1, static_cast<std::int64_t>(9.5e14F) - 1000);

    EXPECT_TRUE(player.UpgradeAttackDamage());
    EXPECT_EQ(player.AccumulateGameScore(), 0);
    EXPECT_EQ(Stored().AccumScore, 0);
}

TEST_F(PlayerDataTest, TheLastOfAllUpgradesEarnsTheAchievementAndNoMoreAreSold)
{
    std::vector<EAchievment> earned;
    hooks.AchievementEarned = [&earned](EAchievment achievement) { earned.push_back(achievement); };
    // One level below the top of each, 150 and 50. The achievement needs both, so the first
    // purchase alone earns nothing.
    StartWith(149, 49, MaxNum);

    EXPECT_TRUE(player.UpgradeAttackDamage());
    EXPECT_TRUE(earned.empty());
    EXPECT_TRUE(player.UpgradeAttackSpeed());

    player.SetAccumScore(MaxNum);
    EXPECT_FALSE(player.UpgradeAttackDamage());
    EXPECT_FALSE(player.UpgradeAttackSpeed());
    EXPECT_EQ(player.AccumulateGameScore(), MaxNum);
    EXPECT_THAT(earned, ElementsAre(EAchievment::AllUpgrade));
}

TEST_F(PlayerDataTest, ScoresStopAtTheCapAndAreStillStored)
{
    StartWith(1, 1, 7);
    player.AddScore(MaxNum - 1);
    player.AddScore(5);
    // A plain addition would overflow 64 bits here, so the cap has to be applied without one.
    player.AddScore(std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(player.CurrentGameScore(), MaxNum);

    player.UpdateGameScore();
    EXPECT_EQ(Stored().MaxScore, MaxNum);
    // The 7 points from before are still there, but the sum is capped as well.
    EXPECT_EQ(Stored().AccumScore, MaxNum);

    player.SetAccumScore(-1);
    EXPECT_EQ(Stored().AccumScore, 0);
    player.SetAccumScore(MaxNum + 1);
    EXPECT_EQ(Stored().AccumScore, MaxNum);
}

TEST_F(PlayerDataTest, BankingTwiceDoublesThePointsButReportsTheBestOnce)
{
    std::vector<std::int64_t> reported;
    hooks.BestScoreBeaten = [&reported](std::int64_t best) { reported.push_back(best); };

    FinishRun(300);
    // Banks the same 300 again: 300 + 300 + 200 gives the 800 below, while the best stays 300 and
    // is reported once.
    player.UpdateGameScore();
    FinishRun(200);
    player.AddDragonFruit(4);
    player.UpdateDragonFruits();

    EXPECT_THAT(reported, ElementsAre(300));
    EXPECT_EQ(Stored().MaxScore, 300);
    EXPECT_EQ(Stored().AccumScore, 800);
    EXPECT_EQ(Stored().DragonFruitCount, 4);
}

TEST_F(PlayerDataTest, EachNewBestSendsAtMostOneMilestone)
{
    using enum EEventKey;
    // Each pair holds the scores of successive runs and the milestones they send. The second
    // career has four new bests, as 4'000'000 falls short of 5'000'000, and sends three. In the
    // third, 20'000'000 sends ScoreArchive10M without ScoreArchive1M before it.
    const std::pair<std::vector<std::int64_t>, std::vector<EEventKey>> careers[] = {
        {{999'999}, {}},
        {{1'000'000, 5'000'000, 4'000'000, 6'000'000, 7'000'000}, {ScoreArchive1M, ScoreArchive10M, ScoreArchive100M}},
        {{20'000'000, 1'000'000'000}, {ScoreArchive10M, ScoreArchive1B}},
        {{10'000'000'000, 10'000'000'001}, {ScoreArchive10B, ScoreArchive100B}},
        {{1'000'000'000'000, MaxNum}, {ScoreArchive1T}},
    };
    for (const auto& [scores, expected] : careers) {
        // Clears the best score and the sent flags of the career before; Init then brings the
        // player in line.
        Saves().ResetSave();
        player.Init();
        std::vector<EEventKey> sent;
        hooks.MilestoneReached = [&sent](EEventKey milestone) {
            sent.push_back(milestone);
            // The listener sets the flag itself, and within a career no milestone is expected
            // twice.
            Saves().SetSendScoreEventFlagTrue(milestone);
        };
        for (const std::int64_t score : scores)
            FinishRun(score);
        EXPECT_EQ(sent, expected) << scores.front();
    }
}

} // namespace
