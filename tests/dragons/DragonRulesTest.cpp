/*
 * Checks the dragon rules that need no running game: drawing level gains, finding the visual level
 * and writing the timer text. The draw tests replace the rate table with their own rows, so the
 * expected results follow from weights visible in the test.
 */
#include "dragons/pets/DragonLooks.h"
#include "dragons/pets/DragonTimer.h"
#include "dragons/screen/DragonInfoUI.h"
#include "foundation/tables/GameDataGenerator.h"
#include "foundation/tables/dragons/DragonLevelUpRate.h"
#include "support/EngineTest.h"

namespace {

class DragonRulesTest : public EngineTest {
protected:
    static void UseLevelUpRates(const std::string& rows)
    {
        DragonLevelUpRate::UnloadFile();
        // Four lines of empty cells come first, so the given rows begin on the fifth line of the
        // text.
        ASSERT_TRUE(DragonLevelUpRate::LoadFile([&](const std::string&) { return ",,\r\n,,\r\n,,\r\n,,\r\n" + rows; }));
    }
};

TEST_F(DragonRulesTest, ADrawFallsToTheRowWhoseWeightsPassIt)
{
    // The weights add up to 70, 70, 95 and 100 in file order. Draw 69 is below 70 and gains 1,
    // draw 70 passes the row of weight 0 and gains 2, and draw 95 gains 3.
    UseLevelUpRates("3,1,70\r\n9,7,0\r\n1,2,25\r\n2,3,5\r\n");
    for (const auto& [draw, gain] : {std::pair{0, 1}, {69, 1}, {70, 2}, {94, 2}, {95, 3}, {99, 3}})
        EXPECT_EQ(DragonInfoUI::GetUpStateValue(draw), gain) << "draw " << draw;

    // With no weight at all there is nothing to draw from, and the gain is 0.
    UseLevelUpRates("1,2,0\r\n");
    EXPECT_EQ(DragonInfoUI::GetUpStateValue(), 0);
}

TEST_F(DragonRulesTest, OneStatAlwaysGainsAndEachOtherThreeTimesInTen)
{
    constexpr int ROLLS = 20'000;
    UseLevelUpRates("1,1,75\r\n2,2,25\r\n");
    std::array<int, 4> rollsByStatsGained{};
    std::array<int, 3> levelsByStat{};
    for (int roll = 0; roll < ROLLS; ++roll) {
        const DragonInfoUI::Gains gains = DragonInfoUI::DrawGains();
        // The index is the number of stats that gained: the size less the zeros.
        ++rollsByStatsGained.at(gains.size() - static_cast<std::size_t>(std::ranges::count(gains, 0)));
        std::ranges::transform(levelsByStat, gains, levelsByStat.begin(), std::plus());
    }

    EXPECT_EQ(rollsByStatsGained[0], 0);
    // One stat is certain, so exactly one gains when both others miss: 0.49 of 20,000 is 9,800,
    // give or take 300. All three gain in 0.09, or 1,800.
    EXPECT_NEAR(rollsByStatsGained[1], 0.7 * 0.7 * ROLLS, 0.015 * ROLLS);
    EXPECT_NEAR(rollsByStatsGained[3], 0.3 * 0.3 * ROLLS, 0.01 * ROLLS);
    for (const int levels : levelsByStat)
        EXPECT_NEAR(levels, (1 + 2 * 0.3) / 3 * 1.25 * ROLLS, 0.02 * ROLLS);
}

TEST_F(DragonRulesTest, TheVisualLevelIsTheLastThresholdReached)
{
    ASSERT_TRUE(GameDataGenerator::Initialize(Resources::LoadText));
    const Dragon& row = *Dragon::Get(1);
    const std::pair<int, int> cases[] = {{0, 0},
                                         {row.Skin2_Level - 1, 0},
                                         {row.Skin2_Level, 1},
                                         {row.Skin10_Level - 1, 8},
                                         {row.Skin10_Level, 9},
                                         {row.Skin10_Level + 500, 9}};
    for (const auto& [totalLevel, visualLevel] : cases)
        EXPECT_EQ(DragonLooks::GetVisualLevelIndex(row, totalLevel), visualLevel) << "level " << totalLevel;
}

TEST(DragonTimer, HoursAreNeitherPaddedNorWrapped)
{
    // 3909 seconds are 3600 + 5 * 60 + 9, so minutes and seconds are padded and the hour is not.
    EXPECT_EQ(DragonTimer::TimeText(3909), "1:05:09");
    EXPECT_EQ(DragonTimer::TimeText(30 * 3600), "30:00:00");
}

} // namespace
