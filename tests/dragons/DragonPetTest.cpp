/*
 * Plays runs with the dragon EMBER at chosen levels and checks its rate of fire, its damage, its
 * looks and its place among the other dragons. The three numbers given to PlayWithEmber are the
 * levels for speed, power and critical, in that order. Later changes go straight into the record,
 * and the dragon takes them up while the game steps on.
 */
#include "dragons/pets/DragonPosition.h"
#include "foundation/tables/DataTableExtension.h"
#include "foundation/tables/dragons/Dragon_Power.h"
#include "run/flow/GameController.h"
#include "run/ship/CharacterInGame.h"
#include "support/DragonPlayTest.h"

#include <set>

namespace {

class DragonPetTest : public DragonPlayTest {
protected:
    /// Steps for that many frames, and counts those in which the free dragon fires.
    int ShotsWithin(int frames)
    {
        int shots = 0;
        for (int frame = 0; frame < frames; ++frame) {
            driver->Step();
            // A shot counts in the frame in which it lies within 0.01 of the muzzle; by the next
            // frame it must have flown further, or it would count twice. Several shots in one
            // frame count as one.
            const float muzzle = Pet(EMBER).Object().Child("FirePoint").Position().z;
            const auto isAtMuzzle = [muzzle](const Bullet* shot) {
                return std::abs(shot->Object().Position().z - muzzle) < 0.01F;
            };
            shots += std::ranges::any_of(EmberShots(), isAtMuzzle) ? 1 : 0;
        }
        return shots;
    }
};

TEST_F(DragonPetTest, ItFiresAtItsOwnRateWithAQuarterMoreThanItsShareOfTheShipsDamage)
{
    PlayWithEmber({10, 4, 0});
    StartRun();
    const DragonProperty& ember = *Pet(EMBER).Property();
    // Shots can leave only on whole frames, so the interval is rounded up. At 7 shots a second, 60
    // / 7 = 8.57 becomes 9 frames, and five shots are due within 45.
    const int framesPerShot = static_cast<int>(std::ceil(60 / ember.AttackSpeed()));
    EXPECT_EQ(ShotsWithin(5 * framesPerShot), 5);

    const auto shipDamage = static_cast<float>(GameController::Instance().BattleShip()->GetBulletDamge());
    // The share is cut to a whole number before the quarter is added, and the division below cuts
    // again: a share of 42 gives 42 * 5 / 4 = 52.
    const int share = static_cast<int>(Dragon_Power::Get(4)->AttackPowerWeighting * shipDamage);
    driver->WaitFor([this] { return !EmberShots().empty(); }, "a shot");
    int strongest = 0;
    for (const Bullet* shot : EmberShots()) {
        EXPECT_EQ(shot->Type(), "Obj/Bullet/Ember_Normal");
        strongest = std::max(strongest, shot->Damage());
    }
    EXPECT_EQ(strongest, share * 5 / 4);

    // Power stays at 4 while the other levels rise, so the earlier strongest shot remains a valid
    // limit. Critical shots use another template but must not carry more damage than that.
    Record(EMBER).status = {30, 4, 30};
    const auto isCritical = [](const Bullet* shot) { return shot->Type() == "Obj/Bullet/Ember_Critical"; };
    driver->WaitFor([&] { return std::ranges::any_of(EmberShots(), isCritical); }, "a critical shot", 3);
    EXPECT_TRUE(std::ranges::none_of(EmberShots(), [&](const Bullet* shot) { return shot->Damage() > strongest; }));
}

TEST_F(DragonPetTest, ItHoldsItsFireInAPauseAndAfterTheShipsDeath)
{
    PlayWithEmber({30, 1, 1});
    StartRun();
    // Losing the focus pauses the run, and getting it back does not resume it; that takes Confirm.
    driver->Focus(false);
    driver->Focus(true);
    EXPECT_EQ(ShotsWithin(60), 0);
    Confirm();
    EXPECT_GT(ShotsWithin(60), 0);

    Die();
    EXPECT_EQ(Pet(EMBER).Status(), DragonObject::EStatus::Dead);
    EXPECT_EQ(ShotsWithin(60), 0);
}

TEST_F(DragonPetTest, EachVisualLevelWearsOtherPartsAndComesWithTheEffect)
{
    PlayWithEmber();
    SceneObject& ember = Pet(EMBER).Object();
    EXPECT_FALSE(ember.Child("LevelUpEffect").IsActiveSelf());

    std::set<std::vector<int>> outfits;
    // Counting down makes the first step a change as well. The dragon starts at a low level, where
    // setting visual level 0 might change nothing and bring no effect.
    for (int level = GameFactor::DragonMaterialCount - 1; level >= 0; --level) {
        ember.Child("LevelUpEffect").SetActive(false);
        // The looks follow the total level, so the whole threshold can go into one stat.
        Record(EMBER).status = {DataTableExtension::GetMaterialLevel(*Dragon::Get(EMBER), level), 0, 0};
        driver->Step();
        EXPECT_TRUE(ember.Child("LevelUpEffect").IsActiveSelf());

        std::vector<int> parts;
        ember.Child("Coarse").Visit(ESearch::ActiveOnly, [&](const SceneObject& part) {
            // Eyes are left out, so a change of eyes alone does not pass as a new outfit.
            if (!part.Name().ends_with("Eyes"))
                parts.push_back(part.Id());
        });
        EXPECT_TRUE(outfits.insert(parts).second) << "visual level " << level;
    }
}

TEST_F(DragonPetTest, ARecordWithoutARowGetsNoDragonAndDragonsWithoutASlotShareTheLast)
{
    // The record with index 99 has no table row. It stands first in the list, so FirstValidDragon
    // has to pass over it to find EMBER.
    PlayWithEmber({1, 1, 1}, [](SaveData& save) {
        save.DragonDataList.insert(save.DragonDataList.begin(), DragonData{.dragonDBIndex = 99, .unlock = true});
    });
    const DragonManager& dragons = DragonManager::Instance();
    EXPECT_EQ(dragons.Count(), 4);
    EXPECT_EQ(dragons.FirstValidDragon(), &Pet(EMBER));

    SceneObject& perch = Scene::Create("Perch");
    SceneObject& last = perch.AddChild("Last");
    dragons.MakeAllDefaultState(perch.Add<DragonPosition>(DragonPosition::Wiring{{perch.AddChild("First"), last}}));
    // Four dragons meet two slots: one takes the first, and the other three all go to the last.
    EXPECT_EQ(last.Children().size(), 3U);
}

TEST_F(DragonPetTest, OnlyTheFirstDragonOpensTheDragonScreen)
{
    Play([](SaveData& save) { save.GetDraonData(FROST)->Unlock(); });
    EXPECT_FALSE(IsShown("#PerspectiveMainUI/Panel/Button_Dragon"));
}

} // namespace
