/*
 * Holds one frame's camera as axes, a matrix and ready-made slopes, against which spheres are
 * culled, fog is measured, shadows are flattened and sprites are put into the draw list.
 */
#include "engine/render/pipeline/CameraView.h"

#include "engine/core/Application.h"

namespace Engine {
namespace {

/// Keeps a shadow clear of the surface that it lies on.
constexpr float SHADOW_LIFT = 0.01F;
/// A lower sun casts no longer shadows than one of this height does.
constexpr float LOWEST_SUN = 0.2F;
/// Leaves room for outlines and for the camera's shake.
constexpr float CULLING_MARGIN = 1.05F;

} // namespace

float LargestScale(const Mat4& pose)
{
    const auto squared = [&pose](int axis) { return glm::dot(pose[axis], pose[axis]); };
    return std::sqrt(std::max({squared(0), squared(1), squared(2)}));
}

// Keeps a reference to the camera's setup, so the camera must outlive the view. Later members are
// computed from setup and _halfExtent, which must stay declared ahead of them. The epsilon keeps
// the fog's slope finite where its start and end coincide.
CameraView::CameraView(const Camera& camera, DrawList& target)
    : list(target), setup(camera.setup), viewProjection(camera.ViewProjection()), eye(camera.Object().Position()),
      right(camera.Object().Rotation() * RIGHT), up(camera.Object().Rotation() * UP),
      forward(camera.Object().Forward()), sun(-glm::normalize(setup.lightDirection)),
      canvasUnit(2 * Screen::PixelsPerUnit() / Screen::Size()), _halfExtent(camera.HalfExtent() * CULLING_MARGIN),
      _slant(glm::sqrt(1.0F + _halfExtent * _halfExtent)),
      _fogPerDepth(1 / std::max(setup.fogEnd - setup.fogStart, std::numeric_limits<float>::epsilon()))
{
}

bool CameraView::Sees(const Sphere& sphere) const
{
    const Vec3 offset = sphere.centre - eye;
    const float depth = glm::dot(offset, forward);
    // The sides slant, so a sphere reaches further across than its radius. With a half extent of
    // 0.75 the slant is 1.25, and a radius of 2 at depth 10 gives 7.5 + 2.5 = 10.
    const Vec2 limit = _halfExtent * depth + _slant * sphere.radius;
    return depth + sphere.radius > setup.nearPlane && depth - sphere.radius < setup.farPlane &&
           std::abs(glm::dot(offset, right)) < limit.x && std::abs(glm::dot(offset, up)) < limit.y;
}

Mat4 CameraView::Flattening(float height) const
{
    const Vec3 slide = Vec3(sun.x, 0, sun.z) / -std::max(sun.y, LOWEST_SUN);
    // A point slides by its height above the plane, and its own y is dropped. With the sun at
    // (0.6, 0.8, 0), a point 4 above moves by -3 along x.
    return {Vec4(RIGHT, 0), Vec4(slide, 0), Vec4(FORWARD, 0), Vec4(UP * (height + SHADOW_LIFT) - slide * height, 1)};
}

void CameraView::AddSprite(const Material& material, Color tint, Vec3 centre, Vec3 across, Vec3 upwards)
{
    TextureAtlas& atlas = TextureAtlas::Current();
    const Color color = material.mainColor * tint;
    // The corners are already in world space, hence the identity pose.
    list.AddQuad(Mat4(1), {.corners = {centre - across - upwards, centre + across - upwards, centre + across + upwards,
                                       centre - across + upwards},
                           .texture = material.mainTexture ? atlas.RegionOf(*material.mainTexture) : atlas.Glow(),
                           .bottomColor = color,
                           .topColor = color,
                           .additive = material.shader == EShader::Additive});
}

} // namespace Engine
