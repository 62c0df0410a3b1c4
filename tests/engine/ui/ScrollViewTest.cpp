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
        SceneObject& viewport = AddImage(*canvas, At({0, 0}, {200, 300}));
        viewport.Add<ClipRect>();
        content = &viewport.AddChild("Content");
        content->Add<ListLayout>(0.0F);
        view =
            &viewport.Add<ScrollView>(content->Add<RectTransform>(Placement{.anchorMin = {0, 1}, .pivot = {0.5F, 1}}));
        for (char name = '0'; name <= '9'; ++name)
            AddButton(*content, At({0, 0}), name);
    }

    /// Presses in the middle, and rises by `step` in each of the frames.
    void Drag(float step, int frames, int restingFrames)
    {
        for (int frame = 0; frame <= frames; ++frame)
            Finger({0, step * static_cast<float>(frame)}, true);
        Step(restingFrames);
        Finger({0, step * static_cast<float>(frames)}, false);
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
