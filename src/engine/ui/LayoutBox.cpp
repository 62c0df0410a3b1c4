/*
 * Computes where an object's rectangle lies by walking up its parents. OnCanvas asks Around for
 * the parent's box, which calls OnCanvas again until an outermost object supplies the canvas size,
 * and Inner then places each child on the way back down. Nothing is cached, so a box reflects the
 * placements at the time of the call.
 */
#include "engine/ui/LayoutBox.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/ListLayout.h"
#include "engine/ui/RectTransform.h"

#include <glm/gtc/matrix_transform.hpp>

namespace Engine {
namespace {

bool IsOutermost(const SceneObject& object)
{
    return !object.Parent() || object.Find<Canvas>();
}

/// The object's own placement, changed by the list that it is, or that it stands in.
Placement EffectivePlacement(const SceneObject& object)
{
    const auto* rectangle = object.Find<RectTransform>();
    if (!rectangle)
        return {};
    Placement placement = rectangle->GetPlacement();
    // This comes before the step below, which needs the final height when a list stands inside
    // another.
    if (const auto* list = object.Find<ListLayout>())
        placement.size.y = list->Height();
    if (const auto* list = object.Parent() ? object.Parent()->Find<ListLayout>() : nullptr) {
        placement.anchorMin.y = placement.anchorMax.y = 1;
        // Puts the top edge at the child's depth whatever the pivot. At depth 100, with height 40
        // and pivot 0.5, the pivot goes to -120 and the top to -100.
        placement.position.y = -list->DepthOf(object) - (1 - placement.pivot.y) * placement.size.y;
    }
    return placement;
}

} // namespace

LayoutBox LayoutBox::OnCanvas(const SceneObject& object)
{
    return Around(object).Inner(object);
}

LayoutBox LayoutBox::OnScreen(const SceneObject& object)
{
    LayoutBox box = OnCanvas(object);
    if (const auto* canvas = object.FindInParents<Canvas>())
        box.transform = canvas->ToScreen() * box.transform;
    return box;
}

LayoutBox LayoutBox::Around(const SceneObject& object)
{
    return IsOutermost(object) ? LayoutBox{.size = Canvas::Size()} : OnCanvas(*object.Parent());
}

LayoutBox LayoutBox::Inner(const SceneObject& child) const
{
    const Placement placement = EffectivePlacement(child);
    const Vec2 childSize = placement.SizeWithin(size);
    // The local matrix applies at the pivot, so the child turns and scales about it; only then
    // does the origin move to the centre.
    const Mat4 atPivot = glm::translate(transform, Vec3(placement.PivotWithin(size), 0)) * child.LocalMatrix();
    return {glm::translate(atPivot, Vec3((0.5F - placement.pivot) * childSize, 0)), childSize};
}

Vec2 LayoutBox::Project(Vec2 local) const
{
    const Vec4 point = transform * Vec4(local, 0, 1);
    return Vec2(point) / point.w;
}

Rect LayoutBox::Extent() const
{
    // Starts inside out, so the first corner sets both ends.
    Rect extent{Vec2(UNLIMITED), Vec2(-UNLIMITED)};
    for (const Vec2 corner : {Vec2(-1, -1), Vec2(1, -1), Vec2(1, 1), Vec2(-1, 1)}) {
        const Vec2 point = Project(corner * size * 0.5F);
        extent = {glm::min(extent.min, point), glm::max(extent.max, point)};
    }
    return extent;
}

std::optional<Vec2> LayoutBox::Unproject(Vec2 point) const
{
    // The rectangle is flat, so the transform can be inverted without its z, perspective included.
    const auto withoutZ = [](const Vec4& column) { return Vec3(column.x, column.y, column.w); };
    const glm::mat3 plane(withoutZ(transform[0]), withoutZ(transform[1]), withoutZ(transform[3]));
    if (glm::determinant(plane) == 0)
        return std::nullopt;
    // This yields the local point and 1, both divided by the w of Project. A negative third
    // component therefore means behind the eye, and dividing by it restores the point.
    const Vec3 local = glm::inverse(plane) * Vec3(point, 1);
    if (local.z <= 0)
        return std::nullopt;
    return Vec2(local) / local.z;
}

bool LayoutBox::Contains(Vec2 point, float margin) const
{
    const std::optional<Vec2> local = Unproject(point);
    // The margin is in the box's own units, so it scales with the box.
    const Vec2 reach = size * 0.5F + margin;
    return local && Rect{-reach, reach}.Contains(*local);
}

} // namespace Engine
