#pragma once

#include "engine/core/Color.h"
#include "engine/scene/SceneObject.h"

namespace Engine {

/// A perspective view along its object's forward. Of the active cameras one is shown: see Main.
/// Viewport coordinates run from 0 to 1 and screen coordinates are pixels, both from the bottom left; the z of either
/// is the depth in world units along the camera's forward.
class Camera : public Component {
public:
    struct Setup {
        /// Vertical, in degrees, on a 9:16 screen. A taller screen keeps the width and sees more.
        float fieldOfView = 40;
        float nearPlane = 0.3F;
        float farPlane = 100;
        /// The camera with the highest is shown; among equals, the one activated last.
        int priority = 0;

        /// The background, a gradient from the top of the screen to its bottom. Two equal colours cost least.
        Color skyTop = Color::FromHex(0x4FC3FF);
        Color skyBottom = Color::FromHex(0xCFF2FF);

        /// The depths at which fog begins and is complete.
        float fogStart = 1000;
        float fogEnd = 2000;
        /// What toon surfaces fade into, and by its alpha how far. Blocks and ground bring their own colour.
        Color fogColor{1, 1, 1, 0};

        /// The way the sunlight travels, in the world; any length.
        Vec3 lightDirection{0.45F, -0.75F, 0.5F};
    };

    /// The camera that is shown, or null when none is active.
    static Camera* Main();

    Camera() = default;
    explicit Camera(const Setup& initial) : setup(initial) {}

    /// The rays start on the near plane.
    Ray ViewportPointToRay(Vec2 viewport) const;
    Ray ScreenPointToRay(Vec2 pixels) const;
    Vec3 ViewportToWorldPoint(Vec3 viewport) const;
    Vec3 ScreenToWorldPoint(Vec3 pixels) const;
    Vec3 WorldToViewportPoint(Vec3 world) const;
    Vec3 WorldToScreenPoint(Vec3 world) const;

    /// Half the width and height of the view at depth 1.
    Vec2 HalfExtent() const;
    /// From the world to clip coordinates, whose w is the depth; the shake is included.
    Mat4 ViewProjection() const;

    void OnEnable() override;
    void OnDisable() override;

    /// May change at any time.
    Setup setup;
    /// Shifts the picture by this many canvas units; rays and conversions stay as they are. Drive it from a tween.
    Vec2 shake{0};

private:
    RosterSeat _seat;
};

} // namespace Engine
