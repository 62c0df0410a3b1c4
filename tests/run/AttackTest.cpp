/*
 * Checks how guns, beams and pick-ups turn into bullets, damage and score. Most tests start a
 * quiet run with a chosen gun, place rows or grant effects by hand, fire single shots and read the
 * bullet list or the score. Score rises by the damage dealt, so it tells how many blocks were
 * struck. Pick-up effects are timed, and the waits are chosen to fall between the end of one and
 * the end of the next.
 */
#include "engine/physics/Rigidbody.h"
#include "foundation/GameFactor.h"
#include "foundation/tables/WeaponTable.h"
#include "run/FieldTest.h"
#include "run/attack/BeamLineEffect.h"
#include "run/effects/FireEffect.h"
#include "run/items/ItemController.h"

#include <gmock/gmock.h>

namespace {

using testing::Each;
using testing::FloatNear;
using testing::IsEmpty;
using testing::Pointwise;
using testing::SizeIs;

class Attacks : public FieldTest {
protected:
    static constexpr const char* BULLET = "Obj/Bullet/Bullet_Shering";

    static void Shoot() { Ship().EquippedCharacter().MakeBullet(BULLET); }

    /// Fires one shot and returns how far right of the muzzle each of its bullets starts.
    static std::vector<float> OffsetsOfAShot()
    {
        // Clears earlier bullets, so the list holds this shot alone.
        Bullets().MakeAllBulletRelease();
        Shoot();
        std::vector<float> offsets;
        for (const Bullet* bullet : Bullets().AllBulletList)
            offsets.push_back(bullet->Object().Position().x - Ship().FirePoint->Position().x);
        return offsets;
    }

    static void Fire(Vec3 from, int damage)
    {
        // Speed and damage are passed as functions; damage is captured by copy because the
        // function may be called after Fire has returned.
        Bullets().MakeNewBullet(
            from, NO_ROTATION, FORWARD, BULLET, [] { return 20.0F; }, [damage] { return damage; });
    }

    static bool Wears(EItem kind)
    {
        const auto name = CharacterInGame::ITEM_EFFECT_NAMES.at(static_cast<std::size_t>(kind));
        return Ship().Object().Child(CharacterInGame::ITEM_EFFECT_ROOT).Child(name).IsActiveSelf();
    }

    static std::vector<BeamLineEffect*> Beams() { return Scene::FindAll<BeamLineEffect>(); }
};

auto Near(std::vector<float> values)
{
    // Pointwise also compares the number of elements, so a bullet too many or too few fails as
    // well.
    return Pointwise(FloatNear(1e-4F), std::move(values));
}

TEST_F(Attacks, TheGunAndTheWholeUpgradeRateMakeTheNumbers)
{
    Play([](SaveData& save) {
        Playtest::SelectGun(save, 1002);
        save.AttackSpeedLevel = 3;
    });
    StartRun();
    const WeaponTable& gun = *WeaponTable::Get(1002);
    EXPECT_EQ(Ship().GetBulletDamge(), static_cast<int>(50 * gun.AccountPowerFactor));
    // The upgrade rate is cut to a whole number before the gun's own value is added, not after.
    EXPECT_EQ(Ship().MakingBulletSpeed(), 7 + gun.BulletBaseCooltime) << "7.5 counts as 7";
    EXPECT_EQ(Ship().GetBulletSpeed(), GameFactor::ConstantTable()->CharacterShotMoveSpd + gun.BulletBaseCooltime);
}

TEST_F(Attacks, TheCadenceDropsRemaindersAndFiresAtMostOnceAFrame)
{
    StartQuietRun();
    // Over 28 steps, 4 shots fit a gap of seven steps and 10 shots a gap of three, counting from
    // the first step. 28 shots mean one a step, however high the rate.
    for (const auto& [rate, shots] : {std::pair(9.0F, 4U), {25.0F, 10U}, {500.0F, 28U}}) {
        Ship().SetMakingBulletSpeed(0);
        driver->Wait(0.2F);
        Bullets().MakeAllBulletRelease();
        Ship().SetMakingBulletSpeed(rate);
        driver->Step(28);
        EXPECT_THAT(Bullets().AllBulletList, SizeIs(shots)) << rate;
        EXPECT_THAT(Scene::FindAll<FireEffect>(), SizeIs(1));
    }
}

TEST_F(Attacks, EachBulletStyleHasItsPattern)
{
    StartQuietRun(BasicGun::MIMI);
    EXPECT_THAT(OffsetsOfAShot(), Near({-0.1F, 0.1F}));

    StartQuietRun(BasicGun::MINGMING);
    const float first = OffsetsOfAShot().at(0);
    // The side of the first shot is left open; what counts is that the next one comes from the
    // other side.
    EXPECT_NEAR(std::abs(first), 0.1F, 1e-4F);
    EXPECT_THAT(OffsetsOfAShot(), Near({-first}));

    StartQuietRun(BasicGun::CHACHA);
    const float parrot = Ship().SubFirePointList.at(0)->Position().x - Ship().FirePoint->Position().x;
    Ship().GetItemEffect(EItem::TwoWay);
    // Two bullets come from the gun, one from the extra fire point, and the last two start at the
    // muzzle and fly off at an angle.
    EXPECT_THAT(OffsetsOfAShot(), Near({-0.1F, 0.1F, parrot, 0, 0}));
    const Vec3 leftward = Bullets().AllBulletList.at(3)->Object().Get<Rigidbody>().Velocity();
    // The value is minus the sine of 5 degrees, the sideways share of the speed.
    EXPECT_NEAR(leftward.x / Ship().GetBulletSpeed(), -0.0871557F, 1e-5F);
}

TEST_F(Attacks, ABulletHitsOneBlockHoweverLowAndNoneInTheTopBand)
{
    StartQuietRun();
    const ObstacleRoot& near = PlaceRow(EObstacle::Line, 6);
    for (Obstacle* block : near.GetObstacleSet())
        block->Init(1000, false, 1e9F);
    // At x 0.5 the bullet touches two blocks at once; hitting both would score 14.
    Fire({0.5F, 1.2F, near.MinZ() - 1}, 7);
    driver->Step(10);
    EXPECT_EQ(Score(), 7) << "it flew along the seam between two blocks";
    EXPECT_THAT(Bullets().AllBulletList, IsEmpty());

    const float top = Game().GetCameraHandler().WorldTop.z;
    // PlaceRow measures from the ship, so its position is taken off to put the row at a fixed
    // distance from the top edge. One bullet starts below that row and the other above it.
    PlaceRow(EObstacle::Line, top + 0.7F - Ship().Object().Position().z);
    Fire({0, 0, top - 0.9F}, 7);
    Fire({0, 0, top + 1.4F}, 7);
    driver->Step(5);
    EXPECT_EQ(Score(), 7);
    EXPECT_THAT(Bullets().AllBulletList, IsEmpty());
}

TEST_F(Attacks, EveryBeamStrikesOnlyTheFirstBlockInItsWay)
{
    for (const auto& [gun, beams] :
         {std::pair(BasicGun::BOOMSHAKA, 1), {BasicGun::LUCIA, 2}, {BasicGun::ASKA, 3}, {BasicGun::MINGKU, 3}}) {
        StartQuietRun(gun);
        Ship().SetBulletDamage(10);
        PlaceRow(EObstacle::Line, 7);
        const ObstacleRoot& behind = PlaceRow(EObstacle::Line, 9);
        driver->Step();
        Shoot();
        EXPECT_EQ(Score(), 10 * beams) << gun;

        Ship().GetItemEffect(EItem::TwoWay);
        driver->Step();
        Shoot();
        // The score adds up over both shots, and the second has two more beams. With 2 beams that
        // is 20 first and then 20 + 40 = 60.
        EXPECT_EQ(Score(), 10 * (2 * beams + 2)) << gun;
        // The row behind keeps its full 1000, so no beam passes through the first.
        EXPECT_THAT(behind.GetObstacleSet(), Each(testing::Pointee(testing::Property(&Obstacle::HP, 1000))));
        EXPECT_THAT(Scene::FindAll<FireEffect>(), IsEmpty());

        Ship().ProcessDead();
        EXPECT_THAT(Beams(), IsEmpty());
    }
}

TEST_F(Attacks, TheFirstPickUpToEndNarrowsTheBeams)
{
    StartQuietRun(BasicGun::LUCIA);
    const BeamLineEffect& beam = *Beams().at(0);
    const std::pair plain(beam.GetBeamWidth(), beam.UVTime);
    const auto look = [&beam] { return std::pair(beam.GetBeamWidth(), beam.UVTime); };

    Ship().GetItemEffect(EItem::PowerUp);
    driver->Wait(2);
    Ship().GetItemEffect(EItem::PowerAndSpeedUp);
    EXPECT_EQ(look(), std::pair(1.7F, -10.0F));
    // At 5.1 seconds the first pick-up is over and takes the width with it, although the second
    // still runs and keeps the UVTime. At 7.1 seconds both are over.
    driver->Wait(3.1F);
    EXPECT_EQ(look(), std::pair(plain.first, -10.0F));
    driver->Wait(2);
    EXPECT_EQ(look(), plain);
}

TEST_F(Attacks, OverlappingPowerUpsMultiplyUntilTheFirstEnds)
{
    StartQuietRun();
    Ship().GetItemEffect(EItem::PowerUp);
    driver->Wait(2);
    Ship().GetItemEffect(EItem::PowerUp);
    Shoot();
    // Each pick-up multiplies the damage by 4, so two give 50 * 4 * 4 = 800. The size does not
    // multiply and stays at 1.5.
    EXPECT_EQ(Bullets().AllBulletList.at(0)->Damage(), 50 * 16);
    EXPECT_EQ(Bullets().AllBulletList.at(0)->Object().LocalScale(), Vec3(1.5F));

    driver->Wait(3.1F);
    // The end of the first pick-up resets the damage, while the visible effect stays until the
    // second ends.
    EXPECT_EQ(Ship().GetBulletDamge(), 50);
    EXPECT_TRUE(Wears(EItem::PowerUp));
    driver->Wait(2);
    EXPECT_FALSE(Wears(EItem::PowerUp));
    Shoot();
    EXPECT_EQ(Bullets().AllBulletList.at(0)->Object().LocalScale(), Vec3(1));
}

TEST_F(Attacks, TouchingAPickUpTakesIt)
{
    StartQuietRun();
    ItemController& items = ItemController::Instance();
    items.MakeItem(Ship().Object().Position().z + 2);
    const EItem kind = items.Items().at(0)->Type();
    // The item's kind and place are read from the item, so the test works wherever it appears.
    PutShipAt(items.Items().at(0)->Object().Position().x);
    driver->Wait(0.5F);
    EXPECT_TRUE(Wears(kind));
    EXPECT_THAT(Ship().CurrentUsingItemEffectList, SizeIs(1));
    EXPECT_THAT(items.Items(), IsEmpty());
}

TEST_F(Attacks, NoEffectCarriesOverIntoTheNextRun)
{
    constexpr std::array KINDS{EItem::PowerUp, EItem::SpeedUp, EItem::PowerAndSpeedUp, EItem::TwoWay};
    StartQuietRun();
    for (const EItem kind : KINDS) {
        // Taking each kind twice leaves stacked effects, which are harder to undo than single
        // ones.
        Ship().GetItemEffect(kind);
        Ship().GetItemEffect(kind);
    }
    PutShipAt(2);
    LeaveRun();
    // The run starts again in the same game, without a new launch that could clear the effects.
    StartRun();

    EXPECT_TRUE(std::ranges::none_of(KINDS, Wears));
    EXPECT_EQ(Ship().MakingBulletSpeed(), 6);
    EXPECT_NEAR(ShipX(), 0, 1e-4F);
    EXPECT_THAT(OffsetsOfAShot(), SizeIs(1));
    EXPECT_EQ(Bullets().AllBulletList.at(0)->Damage(), 50);
    EXPECT_EQ(Bullets().AllBulletList.at(0)->Object().LocalScale(), Vec3(1));
}

} // namespace
