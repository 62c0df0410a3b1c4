#pragma once

#include "engine/ui/RectTransform.h"
#include "foundation/Prelude.h"

/// Where an element stands in its parent, in canvas units. `x` and `y` always place the element's centre: inwards from
/// the edges that the name mentions, otherwise rightwards and upwards from the parent's middle. A size that is left
/// out is the usual one for that kind of element.
namespace Content {

inline Placement Anchored(Vec2 anchor, Vec2 position, Vec2 size)
{
    return {.anchorMin = anchor, .anchorMax = anchor, .position = position, .size = size};
}

inline Placement Centre(float x, float y, float width = 0, float height = 0)
{
    return Anchored({0.5F, 0.5F}, {x, y}, {width, height});
}

inline Placement Top(float x, float y, float width = 0, float height = 0)
{
    return Anchored({0.5F, 1}, {x, -y}, {width, height});
}

inline Placement Bottom(float x, float y, float width = 0, float height = 0)
{
    return Anchored({0.5F, 0}, {x, y}, {width, height});
}

inline Placement Left(float x, float y, float width = 0, float height = 0)
{
    return Anchored({0, 0.5F}, {x, y}, {width, height});
}

inline Placement Right(float x, float y, float width = 0, float height = 0)
{
    return Anchored({1, 0.5F}, {-x, y}, {width, height});
}

inline Placement TopLeft(float x, float y, float width = 0, float height = 0)
{
    return Anchored({0, 1}, {x, -y}, {width, height});
}

inline Placement TopRight(float x, float y, float width = 0, float height = 0)
{
    return Anchored({1, 1}, {-x, -y}, {width, height});
}

inline Placement BottomLeft(float x, float y, float width = 0, float height = 0)
{
    return Anchored({0, 0}, {x, y}, {width, height});
}

inline Placement BottomRight(float x, float y, float width = 0, float height = 0)
{
    return Anchored({1, 0}, {-x, y}, {width, height});
}

/// Fills the parent but for these margins; negative ones reach beyond it.
inline Placement Stretch(float left, float top, float right, float bottom)
{
    return {.position = {(left - right) / 2, (bottom - top) / 2}, .size = {-left - right, -top - bottom}};
}

inline Placement Stretch(float margin = 0)
{
    return Stretch(margin, margin, margin, margin);
}

/// As wide as the parent but for a margin on each side, hanging from its top: a bar, or a cell of a list.
inline Placement TopRow(float height, float margin = 0)
{
    return {.anchorMin = {0, 1}, .pivot = {0.5F, 1}, .size = {-2 * margin, height}};
}

inline Placement BottomRow(float height, float margin = 0)
{
    return {.anchorMax = {1, 0}, .pivot = {0.5F, 0}, .size = {-2 * margin, height}};
}

} // namespace Content
