/*
 * The rules for new rows are tested without a run: hit points, weak blocks, the choice of the next
 * row, and a block's look. Random rules are called hundreds of times, and the results are
 * collected in sorted sets or matched one by one. Levels are built in place as table rows and
 * handed over through adapters; a null pointer means that there is no level.
 */
#include "run/obstacles/RowRules.h"

#include "run/obstacles/BlockLook.h"
#include "support/EngineTest.h"

#include <gmock/gmock.h>

#include <set>

namespace {

using testing::AllOf;
using testing::AnyOf;
using testing::Contains;
using testing::ElementsAre;
using testing::Ge;
using testing::IsEmpty;
using testing::Lt;
using testing::Not;
using testing::SizeIs;

class RowDraws : public EngineTest {
protected:
    static constexpr int DRAWS = 600;
};

TEST_F(RowDraws, StandardHitPointsFollowTheGunAndNeverOverflow)
{
    using RowRules::StandardHP;
    // The last number multiplies the result, so 2 turns 600 into 1200. Raising the fourth from 50
    // to 646 leaves a tenth, 120, which puts the full value at 1200 and the first case at half of
    // it.
    EXPECT_FLOAT_EQ(StandardHP({16, 6, 50, 50, 1}), 600);
    EXPECT_FLOAT_EQ(StandardHP({16.01F, 6, 50, 50, 2}), 1200) << "the travel is cut to a whole number first";
    EXPECT_FLOAT_EQ(StandardHP({16, 6, 50, 646, 1}), 120) << "the factor stops at a tenth";
    // The full value is capped before the tenth is taken. The cap is written as 2147483648 because
    // a float cannot hold the largest int, 2147483647.
    EXPECT_FLOAT_EQ(StandardHP({16, 31, 1e12F, 646, 1}), 0.1F * 2147483648.0F);
}

TEST_F(RowDraws, EachSituationDrawsFromItsOwnRange)
{
    BalanceLevel basicRow{.Basic_Max = 120,
                          .Basic_Min = 110,
                          .Basic_ReinforceRandomFlag_Max = 6,
                          .Basic_ReinforceRandomFlag_Min = 5,
                          .Irregular_Max = 220,
                          .Irregular_Min = 210,
                          .Irregular_ReinforceRandomFlag_Max = 16,
                          .Irregular_ReinforceRandomFlag_Min = 15};
    // A copy, so that basicRow keeps its own IrregularPercent, with which no draw may leave 110 to
    // 120.
    BalanceLevel irregularRow = basicRow;
    irregularRow.IrregularPercent = 100;
    const LevelAdapter basic(basicRow);
    const LevelAdapter irregular(irregularRow);

    const std::tuple<RowRules::BlockSituation, float, float> cases[] = {
        {{.opening = true, .startRow = true}, 8, 12},
        {{.opening = true, .weak = true}, 45, 55},
        {{.weak = true}, 20, 35},
        {{}, 70, 100},
        {{.level = &basic}, 110, 120},
        {{.level = &basic, .weak = true}, 5, 6},
        {{.level = &irregular}, 210, 220},
        {{.level = &irregular, .weak = true}, 15, 16},
    };
    for (const auto& [situation, min, max] : cases) {
        std::set<float> drawn;
        for (int draw = 0; draw < DRAWS; ++draw)
            drawn.insert(RowRules::AddRandomPropertyToStandardHP(situation, 100));
        // The set is sorted, so its ends are the extremes, and a standard value of 100 makes them
        // read as percentages. Over the widest range, 70 to 100, 600 draws come this close to both
        // ends almost for certain.
        EXPECT_NEAR(*drawn.begin(), min, 0.5F);
        EXPECT_NEAR(*drawn.rbegin(), max, 0.5F);
    }
}

TEST_F(RowDraws, LargeRowsGetAWeakBlockInEachStretch)
{
    const BalanceLevel sparseRow{.WeakBlock_CalcFactor = 12};
    const BalanceLevel brokenRow{.WeakBlock_CalcFactor = 0};
    const LevelAdapter sparse(sparseRow);
    const LevelAdapter broken(brokenRow);
    for (int draw = 0; draw < DRAWS; ++draw) {
        // Ten blocks get one weak block even with a factor of 12. Eleven without a level fall into
        // stretches of three, which leaves 9 and 10 over.
        ASSERT_THAT(RowRules::MakeReinForceIndexList(10, &sparse), ElementsAre(AllOf(Ge(0), Lt(10))));
        ASSERT_THAT(RowRules::MakeReinForceIndexList(11, nullptr),
                    ElementsAre(AnyOf(0, 1, 2), AnyOf(3, 4, 5), AnyOf(6, 7, 8)));
    }
    // Eleven blocks hold no whole stretch of 12, while a factor of 0 makes every block weak.
    EXPECT_THAT(RowRules::MakeReinForceIndexList(11, &sparse), IsEmpty());
    EXPECT_THAT(RowRules::MakeReinForceIndexList(11, &broken), SizeIs(11));
}

TEST_F(RowDraws, TheLevelChoosesWhatComesNextAndWhen)
{
    using Choice = std::pair<int, float>;
    const auto choicesOf = [](const IBalanceTableAdapter* level) {
        std::set<Choice> choices;
        for (int draw = 0; draw < 2 * DRAWS; ++draw) {
            const RowRules::NextRow next = RowRules::DrawNextRow(level);
            choices.emplace(static_cast<int>(next.kind), next.timing);
        }
        return choices;
    };
    const BalanceLevel rows[] = {
        {.GenBlockList = {4, 19}, .UseLine = true}, {.GenBlockList = {4, 19}}, {.GenBlockList = {2, 44}}};
    const LevelAdapter mixed(rows[0]);
    const LevelAdapter blocksOnly(rows[1]);
    const LevelAdapter unusable(rows[2]);

    EXPECT_THAT(choicesOf(&mixed), ElementsAre(Choice(1, 0.65F), Choice(4, 0.3F), Choice(19, 0.3F)));
    EXPECT_THAT(choicesOf(&blocksOnly), ElementsAre(Choice(4, 0.3F), Choice(19, 0.3F)));
    // Neither 2 nor 44 may be drawn, so kind 1 steps in; its timing is left open.
    EXPECT_THAT(choicesOf(&unusable), ElementsAre(testing::Key(1)));
    EXPECT_THAT(choicesOf(nullptr), AllOf(SizeIs(41), Not(Contains(testing::Key(3)))));
}

TEST(BlockLooks, ColourAndHeightFollowTheHitPoints)
{
    const std::pair<float, Color> stops[] = {
        {0, Color::FromBytes(0, 160, 30)},     {0.39F, Color::FromBytes(0, 160, 30)},
        {0.6F, Color::FromBytes(255, 237, 0)}, {0.75F, Color::FromBytes(255, 163, 0)},
        {0.9F, Color::FromBytes(255, 90, 0)},  {1, Color::FromBytes(186, 28, 10)},
    };
    for (const auto& [fraction, color] : stops) {
        const Color miss = BlockLook::ColorAt(fraction) - color;
        // The tolerance is little more than one step of a colour byte, 1/255 or about 0.004; alpha
        // is left out.
        EXPECT_LT(glm::length(Vec3(miss.r, miss.g, miss.b)), 0.005F) << fraction;
    }
    EXPECT_FLOAT_EQ(BlockLook::HeightAt(0.5F), 1.45F);
}

TEST(BlockLooks, TheNumberSwellsHoldsItsPeakForAFrameAndSnapsBack)
{
    BlockLook::NumberPop pop;
    pop.Restart();
    // The widths fit a swell of 0.4 over 0.1 s and an equal fall. At 0.12 s the fall alone would
    // give 1.32, but the peak is shown first; at 0.18 s there are 0.02 s left, hence 1.08.
    for (const float width : {1.24F, 1.4F, 1.08F, 1.0F})
        EXPECT_NEAR(pop.Advance(0.06F).x, width, 1e-4F);
    EXPECT_FALSE(pop.IsRunning());
}

} // namespace
