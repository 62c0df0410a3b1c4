/*
 * Keeps the active canvases in sort order and paints them upwards from the topmost opaque one, or
 * from the lowest if none is opaque. Canvases join and leave the list as they are enabled and
 * disabled. The painter walks each scene tree from parent to child: transform, size, opacity and
 * greying are handed down by value, while the clip is the painter's own state and is restored
 * after use. ToScreen builds a canvas's projection, flat or in perspective.
 */
#include "engine/ui/Canvas.h"

#include "engine/core/Application.h"
#include "engine/core/GameLocal.h"
#include "engine/render/DrawList.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ClipRect.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutBox.h"
#include "engine/ui/Widget.h"

#include <glm/gtc/matrix_transform.hpp>

#include <span>

namespace Engine {
namespace {

struct ActiveCanvases {
    std::vector<Canvas*> lowestFirst;
};

bool Overlap(const Rect& first, const Rect& second)
{
    return glm::all(glm::lessThan(first.min, second.max)) && glm::all(glm::lessThan(second.min, first.max));
}

/// Draws an object and everything below it.
class CanvasPainter {
public:
    explicit CanvasPainter(DrawList& list) : _list(list) {}

    /// `paint` comes with the object's box, and with the opacity and greying of its parent.
    void Draw(const SceneObject& object, Paint paint)
    {
        // Comes before the box is made and the graphic drawn, so a group's fade and a widget's
        // squash act on the object itself as well as on its children.
        ApplyGroupAndWidget(object, paint);
        if (paint.opacity <= 0)
            return;
        const LayoutBox box{paint.transform, paint.size};
        auto* graphic = object.Find<Graphic>();
        // Only the object's own graphic is skipped when out of sight; its children may reach
        // beyond its box and are tested on their own.
        if (graphic && graphic->IsEnabled() && IsInSight(box))
            graphic->Draw(_list, paint);

        if (object.Find<ClipRect>())
            DrawChildrenClipped(object, box, paint);
        else
            DrawChildren(object, box, paint);
    }

private:
    static void ApplyGroupAndWidget(const SceneObject& object, Paint& paint)
    {
        if (const auto* group = object.Find<CanvasGroup>())
            paint.opacity *= group->Opacity();
        if (const auto* widget = object.Find<Widget>()) {
            paint.transform = glm::scale(paint.transform, Vec3(widget->Squash(), 1));
            paint.greyed = paint.greyed || widget->IsGreyed();
        }
    }

    bool IsInSight(const LayoutBox& box) const
    {
        return Overlap(box.Extent(), _clip.value_or(Rect{Vec2(0), Screen::Size()}));
    }

    void DrawChildren(const SceneObject& object, const LayoutBox& box, const Paint& paint)
    {
        for (const SceneObject* child : object.Children()) {
            // A nested canvas has its own place in the list of active canvases and would be drawn
            // twice here.
            if (!child->IsActiveInHierarchy() || child->Find<Canvas>())
                continue;
            const LayoutBox inner = box.Inner(*child);
            Draw(*child, {inner.transform, inner.size, paint.opacity, paint.greyed});
        }
    }

    void DrawChildrenClipped(const SceneObject& object, const LayoutBox& box, const Paint& paint)
    {
        const std::optional<Rect> outer = _clip;
        const Rect extent = box.Extent();
        // Nested clips can only narrow: an outer one from 0 to 100 and an inner one from 60 to 140
        // leave 60 to 100.
        SetClip(outer ? Rect{glm::max(outer->min, extent.min), glm::min(outer->max, extent.max)} : extent);
        DrawChildren(object, box, paint);
        // Siblings drawn later must not inherit this object's clip.
        SetClip(outer);
    }

    void SetClip(std::optional<Rect> clip)
    {
        _clip = clip;
        _list.SetClip(clip);
    }

    DrawList& _list;
    std::optional<Rect> _clip;
};

} // namespace

void Canvas::SetEye(SceneObject& eye, float distance)
{
    _eye = eye;
    _eyeDistance = distance;
}

Mat4 Canvas::ToScreen() const
{
    const float scale = Screen::PixelsPerUnit();
    // Scales first, then moves the origin to the middle of the screen: at 2 pixels per unit on a
    // screen 1080 wide, x = 100 lands on 540 + 200 = 740. The zero drops the depth.
    const Mat4 flat = glm::scale(glm::translate(Mat4(1), Vec3(Screen::Size() * 0.5F, 0)), Vec3(scale, scale, 0));
    if (!_eye)
        return flat;

    const Mat4 eyePose = glm::translate(Mat4(1), -FORWARD * _eyeDistance) * _eye->LocalMatrix();
    Mat4 perspective(1);
    // Makes w the depth seen from the eye divided by the eye's distance. At a distance of 900, a
    // point 900 deep gets w = 1 and keeps its size, while one 1800 deep gets w = 2 and is halved.
    // The distance must not be zero.
    perspective[2][3] = 1 / _eyeDistance;
    perspective[3][3] = 0;
    return flat * perspective * glm::inverse(eyePose);
}

void Canvas::PrepareGraphics() const
{
    for (Graphic* found : Object().FindAllInChildren<Graphic>(ESearch::IncludeInactive)) {
        // The work may run in a later frame, when the graphic may be gone, hence the Ref and its
        // test. The size is also measured only then.
        TextureAtlas::Current().Prepare([graphic = Ref<Graphic>(found)] {
            if (graphic)
                graphic->Prepare(LayoutBox::OnCanvas(graphic->Object()).size);
        });
    }
}

Vec2 Canvas::Size()
{
    return Screen::Size() / Screen::PixelsPerUnit();
}

const std::vector<Canvas*>& Canvas::All()
{
    return GameLocal<ActiveCanvases>().lowestFirst;
}

bool Canvas::IsAnyOpaque()
{
    return std::ranges::any_of(All(), &Canvas::_opaque);
}

void Canvas::DrawAll(DrawList& list)
{
    CanvasPainter painter(list);
    // The base of a reverse iterator lies one past the element it stands for, hence std::prev. Of
    // canvases A, B and C with B opaque, the base is C and drawing starts at B.
    const auto topOpaque = std::ranges::find_if(All().rbegin(), All().rend(), &Canvas::_opaque);
    const auto lowestSeen = topOpaque == All().rend() ? All().begin() : std::prev(topOpaque.base());
    for (const Canvas* canvas : std::span(lowestSeen, All().end())) {
        const LayoutBox box = LayoutBox::OnScreen(canvas->Object());
        painter.Draw(canvas->Object(), {box.transform, box.size});
    }
}

void Canvas::OnEnable()
{
    auto& canvases = GameLocal<ActiveCanvases>().lowestFirst;
    // upper_bound puts a canvas after those of equal order, so the one enabled last covers them.
    canvases.insert(std::ranges::upper_bound(canvases, _sortOrder, {}, &Canvas::SortOrder), this);
}

void Canvas::OnDisable()
{
    std::erase(GameLocal<ActiveCanvases>().lowestFirst, this);
}

} // namespace Engine
