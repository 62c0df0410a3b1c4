#include "engine/ui/ScrollView.h"
#include "UiTest.h"
#include "engine/ui/ClipRect.h"
#include "engine/ui/ListLayout.h"

using namespace Engine;

namespace {

/// A viewport 300 high in the middle of the screen, over the ten cells '0' to '9' of 100 each.
class ScrollViewTest : public UiTest {
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        view = &AddList(0);
        content = &view->Content().Object();
    }

    ScrollView& AddList(float x)
    {
        SceneObject& viewport = AddImage(*canvas, At({x, 0}, {200, 300}));
        viewport.Add<ClipRect>();
        SceneObject& cells = viewport.AddChild("Content");
        cells.Add<ListLayout>(0.0F);
        auto& list =
            viewport.Add<ScrollView>(cells.Add<RectTransform>(Placement{.anchorMin = {0, 1}, .pivot = {0.5F, 1}}));
        for (char name = '0'; name <= '9'; ++name)
            AddButton(cells, At({0, 0}), name);
        return list;
    }

    /// Presses in the middle, and rises by `step` in each of the frames.
    void Drag(float step, int frames, int restingFrames)
    {
        for (int frame = 0; frame <= frames; ++frame)
            Finger({0, step * static_cast<float>(frame)}, true);
        Step(restingFrames);
        Finger({0, step * static_cast<float>(frames)}, false);
    }

    /// Turns the wheel with the pointer, not pressed, at the point; positive notches go back towards the start.
    void Wheel(Vec2 point, float notches)
    {
        Input::FeedWheel({0, notches});
        Finger(point, false);
    }

    SceneObject* content = nullptr;
    ScrollView* view = nullptr;
};

TEST_F(ScrollViewTest, ListsItsActiveCellsAndTakesNoInputWhereTheyAreCutOff)
{
    EXPECT_EQ(TapEach({{0, 100}, {0, 0}, {0, -100}, {0, -200}}), "012");
    EXPECT_EQ(view->MaxOffset(), 700);

    content->Children()[1]->SetActive(false);
    EXPECT_EQ(Tap({0, 0}), "2");
    EXPECT_EQ(view->MaxOffset(), 600);

    view->ScrollIntoView(*content->Children()[7]);
    EXPECT_EQ(Tap({0, -140}), "7");
    view->ScrollIntoView(*content->Children()[6]);
    EXPECT_EQ(view->Offset(), 400);
    view->ScrollIntoView(*content->Children()[2]);
    EXPECT_EQ(Tap({0, 140}), "2");
}

TEST_F(ScrollViewTest, TakesOverAPressOnlyBeyondTheDragThreshold)
{
    EventSystem::Current()->SetPixelDragThreshold(20);
    Drag(3, 3, 30);
    EXPECT_EQ(heard, "1");
    EXPECT_EQ(view->Offset(), 0);

    // The cell moves with the finger, so it is still under it at the release.
    Drag(12, 5, 30);
    StepSeconds(1);
    EXPECT_EQ(heard, "1");
    EXPECT_NEAR(view->Offset(), 48, 0.1F);

    view->SetEnabled(false);
    Drag(12, 5, 30);
    EXPECT_NEAR(view->Offset(), 48, 0.1F);
}

TEST_F(ScrollViewTest, CoastsAfterAFlickAndSettlesWithinItsEndsAtTimeScaleZero)
{
    Time::SetScale(0);
    Drag(15, 6, 0);
    const float released = view->Offset();
    StepSeconds(3);
    EXPECT_GT(view->Offset(), released + 150);

    Drag(80, 5, 0);
    StepSeconds(3);
    EXPECT_EQ(view->Offset(), 700);

    view->SetOffset(0);
    Drag(-20, 5, 30);
    EXPECT_LT(view->Offset(), 0);
    StepSeconds(1);
    EXPECT_EQ(view->Offset(), 0);
}

TEST_F(ScrollViewTest, TheWheelScrollsTheViewUnderThePointerAndStopsAtItsEnds)
{
    Wheel({0, 0}, -2);
    EXPECT_EQ(view->Offset(), 112);
    // A touchpad turns it by fractions of a notch.
    Wheel({0, 0}, 0.5F);
    EXPECT_EQ(view->Offset(), 84);

    // However hard it is turned, the content goes no further than where a drag would settle, not even for a frame.
    Wheel({0, 0}, -30);
    EXPECT_EQ(view->Offset(), 700);
    StepSeconds(1);
    EXPECT_EQ(view->Offset(), 700);
    Wheel({0, 0}, 30);
    EXPECT_EQ(view->Offset(), 0);

    ScrollView& other = AddList(170);
    Wheel({170, 0}, -1);
    EXPECT_EQ(other.Offset(), 56);
    EXPECT_EQ(view->Offset(), 0);
    Wheel({0, 200}, -1);
    EXPECT_EQ(view->Offset(), 0);
}

TEST_F(ScrollViewTest, TheWheelLeavesAloneAViewThatIsCoveredStoppedOrHeld)
{
    AddImage(*canvas, At({0, 100}, {200, 100}));
    Wheel({0, 100}, -1);
    EXPECT_EQ(view->Offset(), 0);

    view->SetEnabled(false);
    Wheel({0, -100}, -1);
    EXPECT_EQ(view->Offset(), 0);
    view->SetEnabled(true);

    // The finger has the list that it drags, flick included.
    const auto flickWhileTurning = [this](float notches) {
        view->SetOffset(0);
        for (int frame = 0; frame <= 5; ++frame)
            Finger({0, -100 + 12.0F * static_cast<float>(frame)}, true);
        Input::FeedWheel({0, notches});
        Finger({0, -40}, true);
        Finger({0, -40}, false);
        StepSeconds(2);
        return view->Offset();
    };
    EXPECT_GT(flickWhileTurning(0), 100);
    EXPECT_EQ(flickWhileTurning(-3), flickWhileTurning(0));
}

TEST_F(ScrollViewTest, CodeThatMovesOrShortensTheContentHasTheLastWord)
{
    Drag(30, 6, 0);
    view->Content().SetAnchoredPosition({0, 0});
    StepSeconds(1);
    EXPECT_EQ(view->Offset(), 0);

    view->SetOffset(700);
    canvas->SetActive(false);
    content->Children()[9]->SetActive(false);
    canvas->SetActive(true);
    StepSeconds(1);
    EXPECT_EQ(view->Offset(), 600);
}

} // namespace
