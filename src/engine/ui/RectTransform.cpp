/*
 * Reads a rectangle's size and pivot from its LayoutBox, and moves the pivot by changing the
 * anchored position.
 */
#include "engine/ui/RectTransform.h"

#include "engine/ui/LayoutBox.h"

namespace Engine {

Vec2 RectTransform::Size() const
{
    return LayoutBox::OnCanvas(Object()).size;
}

Vec2 RectTransform::WorldPosition() const
{
    const LayoutBox box = LayoutBox::OnCanvas(Object());
    return box.Project((_placement.pivot - 0.5F) * box.size);
}

void RectTransform::SetWorldPosition(Vec2 position)
{
    const LayoutBox parent = LayoutBox::Around(Object());
    // Both points are taken into the parent's units, so its scale and rotation do not distort the
    // step.
    const std::optional<Vec2> from = parent.Unproject(WorldPosition());
    const std::optional<Vec2> to = parent.Unproject(position);
    if (from && to)
        _placement.position += *to - *from;
}

} // namespace Engine
