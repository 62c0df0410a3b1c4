/*
 * Scoring and effects of destroyed blocks are tested on rows placed by hand in a quiet run, where
 * no shot or new row interferes. Each test calls GetHit directly and checks the score, and some
 * also check the blocks left standing and the effects on show. With the default gun a kill pays
 * the block's hit points again, which is why a star of 12 is worth 24.
 */
#include "engine/render/TextMesh.h"
#include "run/FieldTest.h"
#include "run/effects/HitEffect.h"
#include "run/obstacles/ExterminationMarker.h"

#include <gmock/gmock.h>

namespace {

using testing::AllOf;
using testing::AnyOf;
using testing::Ge;
using testing::IsEmpty;
using testing::Le;
using testing::SizeIs;

class Blocks : public FieldTest {
protected:
    static std::vector<HitEffect*> Shown(EHitEffect kind)
    {
        std::vector<HitEffect*> effects = Scene::FindAll<HitEffect>();
        std::erase_if(effects, [kind](const HitEffect* effect) { return effect->Type() != kind; });
        return effects;
    }

    static int Standing(const ObstacleRoot& row)
    {
        return static_cast<int>(std::ranges::count(row.GetObstacleSet(), false, &Obstacle::DestroyedFlag));
    }
};

TEST_F(Blocks, AHitScoresWhatItRemovesAndAKillItsBonus)
{
    StartQuietRun(BasicGun::MINGMING);
    Obstacle& block = *PlaceRow(EObstacle::Line, 8, 42).GetObstacleSet()[0];
    // Only a coefficient above 2.5 lifts the bonus over the block's own 42 points, so the
    // assertion below keeps the two apart.
    const auto killBonus = Truncate<std::int64_t>(0.4F * Ship().GetWeaponCoefficient() * 42);
    ASSERT_GT(killBonus, 42);

    block.GetHit(0);
    block.GetHit(30);
    EXPECT_EQ(Score(), 30);
    EXPECT_EQ(block.Object().GetInChildren<TextMesh>().GetText(), "12");
    EXPECT_EQ(TextAt("#InGameCamera/ScoreText"), "30");
    EXPECT_EQ(TextAt("#InGameCamera/UpperText"), "30") << "it is also a new best";

    // Of this 30 just the remaining 12 score, and the bonus follows; the fourth hit finds the
    // block destroyed and adds nothing.
    block.GetHit(30);
    block.GetHit(30);
    EXPECT_EQ(Score(), 42 + killBonus);
    EXPECT_FALSE(block.Object().IsActiveSelf());
    EXPECT_THAT(Shown(EHitEffect::Hit), SizeIs(1)) << "sparks come at most five times a second";

    driver->Wait(0.5F);
    EXPECT_THAT(Shown(EHitEffect::Hit), IsEmpty());
    EXPECT_THAT(Shown(EHitEffect::Death), SizeIs(1));
    driver->Wait(0.6F);
    EXPECT_THAT(Shown(EHitEffect::Death), IsEmpty());
}

TEST_F(Blocks, TheLastBlockOfARowPaysTheAllClearTimesTheLevel)
{
    StartQuietRun();
    const ObstacleRoot& row = PlaceRow(EObstacle::Line, 8, 40);
    // Raises the line count until the level factor is 3; the assertion after the loop catches a
    // table that skips that value.
    for (int count = 1; Rows().BalanceCofactor() < 3; ++count)
        Rows().SetLineCount(count);
    ASSERT_EQ(Rows().BalanceCofactor(), 3);

    for (Obstacle* block : row.GetObstacleSet())
        block->GetHit(40);
    // Each block pays 40 for the damage and 40 for the kill. What is left is 40 × 3 × a whole
    // number from 15 to 19, so 1800 is the least.
    EXPECT_THAT(Score() - 5 * 80, AnyOf(1800, 1920, 2040, 2160, 2280));
    EXPECT_THAT(Shown(EHitEffect::Clear), SizeIs(1));
}

TEST_F(Blocks, AStarClearsEveryRowOnScreenWithScore)
{
    StartQuietRun();
    const ObstacleRoot& starRow = PlaceRow(EObstacle::Line, 5, 10);
    const ObstacleRoot& partlySeen = PlaceRow(EObstacle::BlockType07, 13, 10);
    const ObstacleRoot& unseen = PlaceRow(EObstacle::Line, 25, 10);
    Obstacle& star = *starRow.GetObstacleSet()[2];
    star.Init(12, true, 10);
    ASSERT_THAT(Scene::FindAll<ExterminationMarker>(), SizeIs(1));

    star.GetHit(100);
    EXPECT_EQ(Standing(starRow) + Standing(partlySeen), 0);
    EXPECT_EQ(Standing(unseen), 5);
    // Ten other blocks pay 20 to 30 each: four in the star's row, the rest in the partly seen one.
    EXPECT_THAT(Score() - 24, AllOf(Ge(10 * 20), Le(10 * 30)));
    // The number shown is 12 short of the score, so it holds just one of the star's two payments
    // of 12.
    EXPECT_EQ(Shown(EHitEffect::ClearStar).at(0)->Object().GetInChildren<TextMesh>().GetText(),
              std::to_string(Score() - 12));
    EXPECT_THAT(Shown(EHitEffect::Clear), IsEmpty());
    EXPECT_THAT(Scene::FindAll<ExterminationMarker>(), IsEmpty());
}

TEST_F(Blocks, AStarClearPaysOnlyForBlocksStillStanding)
{
    StartQuietRun();
    const ObstacleRoot& clearedAtDeath = PlaceRow(EObstacle::Line, 9, 100);
    Rows().DestroyAllObstacleRootForInGame();
    const ObstacleRoot& starRow = PlaceRow(EObstacle::Line, 5, 10);
    starRow.GetObstacleSet()[0]->GetHit(10);
    // Taken after the first block's death, so that its points stay out of the sum and three
    // neighbours are left to pay.
    const std::int64_t before = Score();
    Obstacle& star = *starRow.GetObstacleSet()[2];
    star.Init(12, true, 10);

    star.GetHit(100);
    EXPECT_EQ(Standing(clearedAtDeath) + Standing(starRow), 0);
    EXPECT_THAT(Score() - before - 24, AllOf(Ge(3 * 20), Le(3 * 30)))
        << "the row cleared at the death and the block already shot pay nothing";
}

TEST_F(Blocks, AStarDestroyedBeyondTheViewPaysOnce)
{
    StartQuietRun();
    Obstacle& star = *PlaceRow(EObstacle::Line, 25).GetObstacleSet()[2];
    star.Init(12, true, 10);
    star.GetHit(100);
    star.GetHit(100);
    EXPECT_EQ(Score(), 24);
    EXPECT_TRUE(star.DestroyedFlag);
}

TEST_F(Blocks, HugeHitPointsAndDamageStopAtTheLimit)
{
    constexpr int MOST = std::numeric_limits<int>::max();
    StartQuietRun();
    const ObstacleRoot& row = PlaceRow(EObstacle::Line, 8, 1e20F);
    EXPECT_EQ(row.GetObstacleSet()[0]->HP(), MOST);

    Ship().SetBulletDamage(MOST / 2);
    Ship().GetItemEffect(EItem::PowerUp);
    EXPECT_EQ(Ship().GetBulletDamge(), MOST);

    for (Obstacle* block : row.GetObstacleSet())
        block->GetHit(MOST);
    // Five blocks pay the limit twice, hence 10, and the all-clear adds at least 15 times as much.
    // The product needs 64 bits, so MOST is widened before it is multiplied.
    EXPECT_GE(Score(), std::int64_t{MOST} * (10 + 15));
}

} // namespace
