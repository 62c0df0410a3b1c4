/*
 * Steps the animated figure of a run with a gun in its hand, and checks that the muzzle stays on
 * its aim while running and firing, and that death holds until a reset.
 */
#include "content/characters/RunFigure.h"

#include "content/guns/Guns.h"
#include "engine/animation/Animator.h"
#include "support/EngineTest.h"

namespace Content {
namespace {

class RunFigureTest : public EngineTest {
protected:
    RunFigureTest() { RegisterGunTemplates(); }

    static SceneObject& BuildShip(ECharacter character)
    {
        SceneObject& ship = Scene::Create("Ship");
        Scene::Build([&] { BuildRunFigure(ship, character); });
        // The gun hangs on the object tagged as the weapon hand, so the figure has to be built
        // before it.
        Resources::Instantiate("Obj/Weapon/Gun_1001", &Scene::WithTag("WeaponHand"));
        return ship;
    }

    static void SetWalking(Animator& animator, bool walking)
    {
        animator.SetBool("IsWalking", walking);
        animator.SetInteger("Walk", walking ? 1 : 0);
    }
};

TEST_F(RunFigureTest, RunningAndRecoilNeverSpoilTheAim)
{
    for (int number = 1; number < static_cast<int>(ECharacter::None); ++number) {
        SceneObject& ship = BuildShip(static_cast<ECharacter>(number));
        const SceneObject& muzzle = Scene::WithTag("WeaponHand").Child("Gun_1001/Fire_Point");
        SetWalking(ship.Get<Animator>(), true);
        for (int frame = 0; frame < 30; ++frame) {
            // Fires at frames 0, 10 and 20, so recoil is mixed with different moments of the
            // stride.
            if (frame % 10 == 0)
                ship.Get<Animator>().SetTrigger("Shoot");
            Step();
            // Depth gets a hundred times the tolerance of the other axes, which leaves room for
            // recoil along the line of fire but not for sideways drift.
            const Vec3 error = glm::abs(muzzle.Position() - Vec3(0, 0.4F, 0.6F));
            ASSERT_TRUE(error.x < 0.001F && error.y < 0.001F && error.z < 0.1F) << number << ", frame " << frame;
        }
        // The next ship looks up its hand by the same tag, so this one must go first.
        ship.Destroy();
    }
}

TEST_F(RunFigureTest, StaysDownUntilResetAndThenRunsAgain)
{
    auto& animator = BuildShip(ECharacter::Shering).Get<Animator>();
    SetWalking(animator, false);
    animator.SetTrigger("Die");
    // A shot requested after death must not bring the figure out of it.
    animator.SetTrigger("Shoot");
    StepSeconds(2);
    EXPECT_EQ(animator.CurrentState(), "Death");

    animator.SetTrigger("Reset");
    StepSeconds(0.5F);
    EXPECT_EQ(animator.CurrentState(), "Idle");

    SetWalking(animator, true);
    animator.SetTrigger("Shoot");
    StepSeconds(0.5F);
    EXPECT_EQ(animator.CurrentState(), "Move");
}

} // namespace
} // namespace Content
