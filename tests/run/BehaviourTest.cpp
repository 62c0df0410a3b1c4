/*
 * Three small behaviours are tested on bare scene objects in a stepped engine, with sixty steps to
 * a second.
 */
#include "run/behaviours/Deactivater.h"
#include "run/behaviours/DelayActive.h"
#include "run/behaviours/TouchObjectRotator.h"
#include "support/EngineTest.h"

namespace {

using Behaviours = EngineTest;

TEST_F(Behaviours, ADeactivaterStartsAnewWhenShownAgain)
{
    SceneObject& object = Scene::Create("Notice");
    object.Add<Deactivater>(1.0F);
    Step(50);
    // Hiding and showing must restart the count: 50 + 50 steps exceed the one second, yet the
    // object stays until some time before the 65th step after its return.
    object.SetActive(false).SetActive(true);
    Step(50);
    EXPECT_TRUE(object.IsActiveSelf());
    Step(15);
    EXPECT_FALSE(object.IsActiveSelf());
}

TEST_F(Behaviours, ADelayedObjectAppearsWhileTimeStandsStill)
{
    Time::SetScale(0);
    SceneObject& object = Scene::Create("Hint");
    object.Add<DelayActive>();
    Step(55);
    EXPECT_FALSE(object.IsActiveSelf());
    Step(10);
    EXPECT_TRUE(object.IsActiveSelf());
}

TEST_F(Behaviours, ADragSpinsAPreviewOnlyWhileAllowed)
{
    SceneObject& model = Scene::Create("Model");
    auto& rotator = model.Add<TouchObjectRotator>();
    // Disabled goes first, as the enabled pass leaves the model turned.
    for (const bool enabled : {false, true}) {
        rotator.Enabled = enabled;
        // The pointer is back at x 0 when it lifts, and that last jump must not undo the turn.
        for (const auto& [x, down] : {std::pair(0.0F, true), {Screen::Size().x / 8, true}, {0.0F, false}}) {
            Input::FeedPointer({x, 100}, down);
            Step();
        }
        EXPECT_NEAR(model.Forward().x, enabled ? -1 : 0, 1e-4F);
    }
}

} // namespace
