#pragma once

#include "engine/scene/SceneObject.h"

namespace Engine {

/// Where a rectangle stands in its parent's, in canvas units with y upwards. The default fills the parent.
struct Placement {
    /// Fractions of the parent, from its bottom left. Where the two differ, the rectangle stretches with the parent.
    Vec2 anchorMin{0};
    Vec2 anchorMax{1};
    /// The point of the rectangle that `position` places, and about which it scales and turns.
    Vec2 pivot{0.5F};
    /// The pivot's offset from the anchors.
    Vec2 position{0};
    /// Added to the span between the anchors.
    Vec2 size{0};

    Vec2 SizeWithin(Vec2 parentSize) const { return (anchorMax - anchorMin) * parentSize + size; }
    /// From the parent's centre.
    Vec2 PivotWithin(Vec2 parentSize) const
    {
        return (anchorMin + (anchorMax - anchorMin) * pivot - 0.5F) * parentSize + position;
    }
};

/// Lays an object of a canvas out; an object without one fills its parent. The object's own local position, rotation
/// and scale apply on top of the layout, so that tweens can move it and a position of zero means in place.
class RectTransform : public Component {
public:
    explicit RectTransform(const Placement& placement = {}) : _placement(placement) {}

    const Placement& GetPlacement() const { return _placement; }
    void SetPlacement(const Placement& placement) { _placement = placement; }

    Vec2 AnchoredPosition() const { return _placement.position; }
    void SetAnchoredPosition(Vec2 position) { _placement.position = position; }

    /// As laid out, before any scale.
    Vec2 Size() const;

    /// The pivot in canvas units from the canvas's centre. Setting it changes the anchored position.
    Vec2 WorldPosition() const;
    void SetWorldPosition(Vec2 position);

private:
    Placement _placement;
};

} // namespace Engine
