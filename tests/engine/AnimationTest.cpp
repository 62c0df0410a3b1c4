/*
 * Steps the engine's clock by hand and checks tweens, delayed calls and the animator's states
 * against it. The tests share one scene object and a counter, which callbacks raise so that a
 * missing or repeated call shows.
 */
#include "engine/animation/Animator.h"
#include "engine/animation/Tweens.h"
#include "engine/scene/Scene.h"
#include "support/EngineTest.h"

using namespace Engine;

namespace {

class AnimationTest : public EngineTest {
protected:
    SceneObject& object = Scene::Create("object");
    int events = 0;
};

TEST_F(AnimationTest, ATweenRunsOnWhileHiddenAndCompletesOnlyGoingForwards)
{
    auto& tween = object.Add<TweenAnimation>(
        Tween{.duration = 1, .delay = 0.5F, .ease = Ease::Linear, .apply = Tweens::Move(Vec3(0), RIGHT)});
    tween.OnComplete.AddListener([this] { ++events; });
    object.SetActive(false);

    tween.Restart();
    // Half of the second goes to the delay, so the linear move of one second is half done at x =
    // 0.5.
    StepSeconds(1);
    EXPECT_NEAR(object.Position().x, 0.5F, 1e-4);
    tween.Rewind();
    // A rewound tween stays where it is; two more seconds would otherwise have completed it.
    StepSeconds(2);
    EXPECT_EQ(events, 0);

    tween.Restart();
    StepSeconds(2);
    EXPECT_EQ(object.Position().x, 1);
    // Playing back reaches the start but raises no event, so the count stays at the one forward
    // run.
    tween.PlayBackwards();
    StepSeconds(2);
    EXPECT_EQ(object.Position().x, 0);
    EXPECT_EQ(events, 1);
}

TEST_F(AnimationTest, ADelayedCallIgnoresTheTimeScale)
{
    // A scale of 0 stops scaled time, yet the call has to come after half a second.
    Time::SetScale(0);
    Tweens::DelayedCall(0.5F, [this] { ++events; });
    StepSeconds(0.4F);
    EXPECT_EQ(events, 0);
    StepSeconds(1);
    EXPECT_EQ(events, 1);
}

TEST_F(AnimationTest, AnAnimatorUsesUpTriggersAndKeepsItsParametersWhileHidden)
{
    auto& animator = object.Add<Animator>();
    animator.AddState({.name = "Idle"})
        .AddState({.name = "Jump", .length = 0.5F, .onEnd = [this] { ++events; }, .next = "Idle"})
        .AddState({.name = "Locked"})
        .AddTransition({.to = "Jump", .trigger = "Jump"})
        .AddTransition({.to = "Locked", .when = [](const Animator& self) { return self.GetBool("Lock"); }});

    animator.SetTrigger("Jump");
    Step();
    EXPECT_EQ(animator.CurrentState(), "Jump");
    // Jump ends after 0.5 seconds and leads to Idle. A trigger that was not used up would start it
    // again and raise the count past 1.
    StepSeconds(2);
    EXPECT_EQ(animator.CurrentState(), "Idle");
    EXPECT_EQ(events, 1);

    animator.SetBool("Lock", true);
    // Hiding and showing comes before the step that reads the parameter, so Lock has to outlast
    // it.
    object.SetActive(false).SetActive(true);
    Step();
    EXPECT_EQ(animator.CurrentState(), "Locked");
}

} // namespace
