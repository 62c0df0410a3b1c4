#pragma once

#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/Material.h"

namespace Engine {

/// A ball in the world that holds all of something.
struct Sphere {
    Vec3 centre{0};
    float radius = 0;
};

/// The greatest factor by which a pose stretches one of its axes.
float LargestScale(const Mat4& pose);

/// The main camera as it stands in this frame, and the list that its picture goes into.
class CameraView {
public:
    CameraView(const Camera& camera, DrawList& target);

    bool Sees(const Sphere& sphere) const;
    float DepthOf(Vec3 point) const { return glm::dot(point - eye, forward); }
    /// From 0 in clear air to 1.
    float FogAt(float depth) const { return Clamp01((depth - setup.fogStart) * _fogPerDepth); }
    /// Takes the world onto the level plane at `height`, along the light.
    Mat4 Flattening(float height) const;

    /// A rectangle in the material's texture and colour; `across` and `upwards` reach from its centre to its sides.
    void AddSprite(const Material& material, Color tint, Vec3 centre, Vec3 across, Vec3 upwards);

    DrawList& list;
    const Camera::Setup& setup;
    const Mat4 viewProjection;
    const Vec3 eye;
    const Vec3 right;
    const Vec3 up;
    const Vec3 forward;
    /// Towards the sun, of unit length.
    const Vec3 sun;
    /// One canvas unit in clip coordinates, at depth 1.
    const Vec2 canvasUnit;

private:
    Vec2 _halfExtent;
    /// How much wider than its radius a sphere is along the slanted sides of the view.
    Vec2 _slant;
    float _fogPerDepth;
};

} // namespace Engine
