/*
 * Taps, presses and releases at points in canvas units and checks which widget reacts, under
 * overlap, nesting, interruption, perspective and scaling. Buttons append their letter to the text
 * that the tests compare, and toggles add a letter with a sign. Finger sets the touch by hand
 * where something must happen between press and release.
 */
#include "UiTest.h"
#include "engine/ui/Text.h"
#include "engine/ui/ToggleGroup.h"

using namespace Engine;

namespace {

using PointerTest = UiTest;

TEST_F(PointerTest, TheTopmostGraphicTakesThePress)
{
    SceneObject& upper = AddCanvas(5);
    const Button& first = AddButton(*canvas, At({0, 0}), 'a');
    AddButton(*canvas, At({60, 0}), 'b');
    AddButton(AddCanvas(-5), At({0, 0}, {400, 100}), 'c');
    // At x = 30 both a and b are hit, and b wins as the later one; at -150 only the wide c on the
    // lower canvas is left; the last point hits nothing.
    EXPECT_EQ(TapEach({{0, 0}, {30, 0}, {-150, 0}, {0, 200}}), "abc");
    EXPECT_EQ(EventSystem::LastPressed(), nullptr);
    EXPECT_FALSE(EventSystem::IsCovered(first.Object()));

    SceneObject& cover = AddImage(upper);
    // Full transparency does not let a press through; that takes SetTakesInput(false), as below.
    cover.Get<Image>().SetColor({0, 0, 0, 0});
    EXPECT_EQ(Tap({0, 0}), "");
    EXPECT_TRUE(EventSystem::IsCovered(first.Object()));

    cover.Get<Image>().SetTakesInput(false);
    upper.AddChild("Label").Add<Text>();
    EXPECT_EQ(Tap({0, 0}), "a");
    EXPECT_EQ(EventSystem::Raycast(Pixels({0, 200})), nullptr);

    canvas->SetActive(false);
    EXPECT_EQ(Tap({0, 0}), "c");
}

TEST_F(PointerTest, APressGoesToTheNearestWidgetAboveItsGraphic)
{
    SceneObject& outer = AddButton(*canvas, At({0, 0}), 'a').Object();
    // This image has no widget of its own, so its press climbs to the outer button, whereas the
    // nested button keeps its own.
    AddImage(outer, At({200, 0}));
    AddButton(outer, At({-200, 0}), 'b');
    EXPECT_EQ(TapEach({{200, 0}, {-200, 0}}), "ab");
}

TEST_F(PointerTest, AWidgetThatIsSwitchedOffSwallowsThePress)
{
    AddButton(*canvas, {}, 'a');
    Button& button = AddButton(*canvas, At({0, 0}), 'b');

    button.SetInteractable(false);
    EXPECT_EQ(Tap({0, 0}), "");
    // The button still counts as pressed although it does not click, and so the one beneath hears
    // nothing.
    EXPECT_EQ(EventSystem::LastPressed(), &button);

    button.SetInteractable(true);
    button.SetEnabled(false);
    EXPECT_EQ(Tap({0, 0}), "");
}

TEST_F(PointerTest, AClickNeedsTheWidgetFromPressToRelease)
{
    using Interruption = std::function<void(Button&)>;
    // In turn: switched off, hidden, destroyed, moved from under the finger, and covered by a new
    // button.
    const std::vector<Interruption> interruptions{
        [](Button& button) { button.SetInteractable(false); },
        [](Button& button) { button.Object().SetActive(false); },
        [](Button& button) { button.Object().Destroy(); },
        [](Button& button) {
            button.Object().SetLocalPosition({0, 200, 0});
        },
        [this](Button&) { AddButton(*canvas, {}, 'b'); },
    };
    for (const Interruption& interrupt : interruptions) {
        Button& button = AddButton(*canvas, At({0, 0}), 'a');
        Finger({0, 0}, true);
        interrupt(button);
        // A frame passes between the change and the release, with the finger still down.
        Step();
        Finger({0, 0}, false);
    }
    // Not even b is heard: it gets the release but had no press.
    EXPECT_EQ(heard, "");
}

TEST_F(PointerTest, AButtonSquashesAndClicksAtTimeScaleZeroWithoutLosingItsEdge)
{
    const Button& button = AddButton(*canvas, At({0, 0}), 'a');
    Time::SetScale(0);
    // One unit inside the edge at 50. Squashed below 0.95 the drawn edge falls under 47.5, yet the
    // release there must still click.
    Finger({0, 49}, true);
    StepSeconds(0.2F);
    EXPECT_LT(button.Squash().y, 0.95F);

    Finger({0, 49}, false);
    StepSeconds(0.5F);
    EXPECT_EQ(heard, "a");
    EXPECT_EQ(button.Squash(), Vec2(1));
}

TEST_F(PointerTest, APerspectiveCanvasIsHitWhereItIsSeenAndFollowsItsEye)
{
    SceneObject& eye = canvas->AddChild("Eye");
    canvas->Get<Canvas>().SetEye(eye, 400);
    SceneObject& panel = canvas->AddChild("Panel");
    const Button& button = AddButton(panel, At({0, 200}, {20, 20}), 'a');
    EXPECT_EQ(Tap({0, 200}), "a");

    // Leaning back by 60 degrees halves the height and takes the button 173 units further away.
    panel.SetLocalRotation(AngleAxis(60, RIGHT));
    // The height of 100 shrinks with distance: 100 * 400 / 573.2 is about 69.8.
    const Vec2 seen{0, 100 * 400 / 573.2F};
    EXPECT_LT(glm::distance(EventSystem::ScreenCentre(button.Object()), Pixels(seen)), 0.1F);
    // The old place now yields nothing, so the single letter comes from the second tap.
    EXPECT_EQ(TapEach({{0, 200}, seen}), "a");

    eye.SetLocalPosition({0, 2000, 0});
    EXPECT_EQ(Tap(seen), "");
    // Counts as covered with nothing in front, because a press where it was seen no longer reaches
    // it.
    EXPECT_TRUE(EventSystem::IsCovered(button.Object()));
}

TEST_F(PointerTest, TogglesReportEveryChangeAndAGroupKeepsOneOn)
{
    auto& group = canvas->Add<ToggleGroup>();
    const auto addToggle = [this](float x, char name) -> Toggle& {
        auto& toggle = AddImage(*canvas, At({x, 0})).Add<Toggle>();
        toggle.OnValueChanged.AddListener([this, name](bool isOn) { heard += {name, isOn ? '+' : '-'}; });
        return toggle;
    };
    Toggle& lone = addToggle(-200, 'l');
    SceneObject& mark = lone.Object().AddChild("Mark");
    lone.SetMarks(&mark);
    lone.SetOn(true);
    // Setting the same value again must not be reported.
    lone.SetOn(true);
    EXPECT_EQ(heard, "l+");
    EXPECT_TRUE(mark.IsActiveSelf());
    EXPECT_EQ(Tap({-200, 0}), "l-");
    EXPECT_FALSE(mark.IsActiveSelf());

    Toggle& first = addToggle(0, 'a');
    first.SetGroup(group);
    addToggle(200, 'b').SetGroup(group);
    EXPECT_EQ(Tap({200, 0}), "b+");
    // A tap cannot turn off the one toggle that is on in a group, unlike the lone one above.
    EXPECT_EQ(Tap({200, 0}), "");
    canvas->SetActive(false);
    first.SetOn(true);
    // The group holds even while inactive, and the old toggle reports before the new one.
    EXPECT_EQ(heard, "b-a+");
}

TEST_F(PointerTest, RectanglesFollowTheirAnchorsAndTheObjectsPoseAppliesOnTop)
{
    runtime->SetScreenSize({1080, 2400});
    SceneObject& sheet = AddImage(*canvas);
    sheet.Get<RectTransform>().SetPlacement(
        {.anchorMin = {0, 0}, .anchorMax = {1, 1}, .position = {-10, 50}, .size = {-60, -100}});
    auto& corner =
        AddImage(sheet,
                 {.anchorMin = {1, 0}, .anchorMax = {1, 0}, .pivot = {1, 0}, .position = {-10, 5}, .size = {50, 20}})
            .Get<RectTransform>();
    // Stretched anchors add the size to the parent's: 540 - 60 and 1200 - 100.
    EXPECT_EQ(sheet.Get<RectTransform>().Size(), Vec2(480, 1100));
    // The sheet's right edge is -10 + 240 = 230 and its bottom 50 - 550 = -500; the offset of
    // (-10, 5) leads to (220, -495).
    EXPECT_EQ(corner.WorldPosition(), Vec2(220, -495));

    corner.Object().SetLocalScale(Vec3(2)).SetLocalPosition({0, 10, 0});
    // The pivot rises to (220, -485), and the doubled size of 100 by 40 puts the centre at (170,
    // -465), with two pixels to a unit.
    EXPECT_EQ(EventSystem::ScreenCentre(corner.Object()), Vec2(540 + 2 * 170, 1200 - 2 * 465));

    sheet.SetLocalScale(Vec3(0.5F));
    // Must undo the parent's scale of 0.5 to land on the requested point.
    corner.SetWorldPosition({30, 40});
    EXPECT_EQ(corner.WorldPosition(), Vec2(30, 40));

    // A scale of zero cannot be inverted, so the hit test has to miss instead of dividing by zero.
    sheet.SetLocalScale(Vec3(0));
    EXPECT_EQ(EventSystem::Raycast(EventSystem::ScreenCentre(sheet)), nullptr);
}

} // namespace
