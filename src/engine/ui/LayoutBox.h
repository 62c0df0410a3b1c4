#pragma once

#include "engine/scene/SceneObject.h"

#include <optional>

namespace Engine {

/// An object's rectangle once it is laid out. For the engine's own use: drawing and the pointer both work from it.
struct LayoutBox {
    /// From canvas units, counted from the rectangle's centre, to the space that the outermost box was given in.
    Mat4 transform{1};
    Vec2 size{0};

    /// In canvas units from the centre of the object's canvas.
    static LayoutBox OnCanvas(const SceneObject& object);
    /// In screen pixels.
    static LayoutBox OnScreen(const SceneObject& object);
    /// The box that the object is laid out in, in canvas units.
    static LayoutBox Around(const SceneObject& object);

    LayoutBox Inner(const SceneObject& child) const;

    /// Where a point of the rectangle ends up.
    Vec2 Project(Vec2 local) const;
    /// The upright rectangle around all four corners.
    Rect Extent() const;
    /// The reverse of Project; nothing when the box is scaled away, or seen edge-on or from behind the eye.
    std::optional<Vec2> Unproject(Vec2 point) const;
    bool Contains(Vec2 point, float margin = 0) const;
};

} // namespace Engine
