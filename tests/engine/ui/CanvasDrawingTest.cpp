/*
 * Checks the geometry and colours that canvases put into a draw list, with no device involved.
 * Tests arrange images through the UiTest helpers, then Draw fills the list anew; Edges reduces it
 * to distinct coordinates and ColorOfQuad picks a colour. ColorOfQuad reads the list as it stands,
 * so Draw has to come first.
 */
#include "UiTest.h"
#include "engine/render/DrawList.h"
#include "engine/render/IPictureDecoder.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ClipRect.h"

#include <set>

using namespace Engine;

namespace {

/// Every picture is 40 units wide and 20 high.
class WidePictures : public IPictureDecoder {
    Bitmap Decode(const std::string& /*file*/, float scale) override
    {
        const auto height = static_cast<int>(20 * scale);
        // Twice the height, times the height, times four bytes a pixel gives 8 * height * height.
        return {2 * height, height, std::vector<std::uint8_t>(static_cast<std::size_t>(8 * height * height), 255)};
    }

    std::unique_ptr<IAnimationReader> OpenAnimation(const std::string& /*file*/) override { return {}; }
};

class CanvasDrawingTest : public UiTest {
protected:
    CanvasDrawingTest()
    {
        host.pictures = &_pictures;
        Restart();
    }

    // The decoder is a member here and dies before the base class, so the runtime that uses it
    // must go first.
    ~CanvasDrawingTest() override { runtime.reset(); }

    void Draw()
    {
        list.Begin({});
        list.BeginScreenPass();
        Canvas::DrawAll(list);
    }

    /// The distinct x or y of everything drawn, in canvas units from the middle of the screen.
    std::vector<int> Edges(int axis)
    {
        Draw();
        std::set<int> edges;
        for (const DrawVertex& vertex : list.Vertices())
            edges.insert(static_cast<int>(std::lround(vertex.position[axis] * Canvas::Size()[axis] / 2)));
        return {edges.begin(), edges.end()};
    }

    DrawVertex::Bytes ColorOfQuad(std::size_t quad) const { return list.Vertices()[4 * quad].color; }

    DrawList list;
    const Sprite sprite{{"wide", "wide.svg"}};

private:
    WidePictures _pictures;
};

TEST_F(CanvasDrawingTest, ImagesAreFittedSlicedAndFilled)
{
    auto& image = AddImage(*canvas, At({0, 0})).Get<Image>();
    image.SetSprite(&sprite);
    image.SetKeepAspect(true);
    // A 2:1 picture in a square of 100 keeps the width and gets a height of 50.
    EXPECT_EQ(Edges(1), (std::vector{-25, 25}));

    image.SetKeepAspect(false);
    image.SetSlice({.left = 12, .top = 4, .right = 8, .bottom = 6});
    EXPECT_EQ(Edges(0), (std::vector{-50, -38, 42, 50}));
    // With y upwards, the bottom border of 6 ends at -44 and the top one of 4 begins at 46.
    EXPECT_EQ(Edges(1), (std::vector{-50, -44, 46, 50}));

    image.SetFill(0.5F);
    // Half of 100 ends at 0, and the right border keeps its 8 units by moving inwards.
    EXPECT_EQ(Edges(0), (std::vector{-50, -38, -8, 0}));
    image.SetFill(0.1F);
    // Ten units cannot hold borders of 12 and 8, so both shrink by half, to 6 and 4.
    EXPECT_EQ(Edges(0), (std::vector{-50, -44, -40}));
    image.SetFill(0);
    EXPECT_EQ(Edges(0), std::vector<int>{});
}

TEST_F(CanvasDrawingTest, OpacityAndGreyingPassDownAndClippingEndsWithItsObject)
{
    constexpr Color RED{1, 0, 0};
    AddImage(AddCanvas(1)).Get<Image>().SetColor(RED);
    SceneObject& frame = AddImage(*canvas, At({0, 0}));
    frame.Add<CanvasGroup>(0.5F);
    frame.Add<ClipRect>();
    frame.Add<Button>().SetInteractable(false);
    SceneObject& inside = AddImage(frame, At({50, 0}));
    inside.Add<CanvasGroup>(0.5F);
    inside.Get<Image>().SetColor(RED);
    AddImage(frame, At({200, 0}));
    Draw();

    // The image at 200 lies wholly outside the frame's clip and adds no quad; three remain.
    ASSERT_EQ(list.Vertices().size(), 3 * 4);
    // Two groups of 0.5 multiply: 255 * 0.25 is 63.75, rounded to 64.
    EXPECT_EQ(ColorOfQuad(1)[3], 64);
    // Pure red with equal red and green has been greyed, which comes from the switched-off button
    // on the parent.
    EXPECT_NEAR(ColorOfQuad(1)[0], ColorOfQuad(1)[1], 2);
    EXPECT_EQ(ColorOfQuad(2), DrawVertex::Pack(RED));

    ASSERT_EQ(list.Batches().size(), 3);
    EXPECT_EQ(list.Batches()[1].clip.value_or(Rect{}).max, Pixels({50, 50}));
    EXPECT_FALSE(list.Batches()[2].clip);
}

} // namespace
