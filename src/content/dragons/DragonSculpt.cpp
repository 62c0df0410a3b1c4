/*
 * Turns one description of a shape into either a coarse or a fine mesh. The members of
 * DragonSculpt read isFine to choose segment counts and extra points, so callers give the same
 * sizes for both. The free functions at the end make ornaments that do not depend on it.
 */
#include "content/dragons/DragonSculpt.h"

#define GLM_ENABLE_EXPERIMENTAL
#include <glm/gtx/spline.hpp>

namespace Content {

namespace {

// Needs at least one point. Each span yields three points and the last is copied, so 4 points
// become 10.
std::vector<Shape::TubePoint> SmoothedPath(const std::vector<Shape::TubePoint>& path)
{
    constexpr int STEPS = 3;
    // Repeats the end points beyond the path, as the curve needs a neighbour on either side of
    // each span.
    const auto at = [&path](std::ptrdiff_t index) {
        const Shape::TubePoint& point = *(path.begin() + std::clamp<std::ptrdiff_t>(index, 0, std::ssize(path) - 1));
        return Vec4(point.position, point.radius);
    };
    std::vector<Shape::TubePoint> smooth;
    for (std::ptrdiff_t span = 0; span + 1 < std::ssize(path); ++span) {
        for (int step = 0; step < STEPS; ++step) {
            const float ratio = static_cast<float>(step) / STEPS;
            const Vec4 point = glm::catmullRom(at(span - 1), at(span), at(span + 1), at(span + 2), ratio);
            // The curve can overshoot, which could push a radius that tapers to 0 below it.
            smooth.push_back({Vec3(point), std::max(point.w, 0.0F)});
        }
    }
    smooth.push_back(path.back());
    return smooth;
}

} // namespace

MeshBuilder DragonSculpt::Blob(Vec3 radii, int sides, int rings) const
{
    return Shape::Ellipsoid(radii, Sides(sides), Sides(rings));
}

MeshBuilder DragonSculpt::Tube(const std::vector<Shape::TubePoint>& path, int sides) const
{
    return Shape::Tube(isFine ? SmoothedPath(path) : path, isFine ? sides + 3 : sides);
}

MeshBuilder DragonSculpt::Spike(float radius, float height) const
{
    if (isFine)
        return Shape::Lathe({{radius, 0}, {radius * 0.65F, height * 0.55F}, {0, height}}, 7);
    return Shape::Lathe({{radius, 0}, {0, height}}, 4);
}

MeshBuilder DragonSculpt::Spot(float halfWidth, float halfHeight) const
{
    return Shape::Disc(1, isFine ? 16 : 7).AlongZ().Scale(halfWidth, halfHeight, 1);
}

MeshBuilder DragonSculpt::OnHead(MeshBuilder piece, float yaw, float elevation, float lift)
{
    // A positive pitch tips downwards, hence the minus. The lift comes before the turn, so it
    // moves the piece straight out, and scaling the direction by the radii lands it on the head's
    // surface.
    const Quat facing = Euler(-elevation, yaw, 0);
    return piece.At(0, 0, lift).Turn(facing).At(facing * FORWARD * HEAD_RADII);
}

MeshBuilder CrystalShard(float radius, float height)
{
    return Shape::Lathe({{radius * 0.6F, 0}, {radius, height * 0.55F}, {0, height}}, 4).Faceted();
}

MeshBuilder LightningBolt(float height, float depth)
{
    return Shape::Extrude(
               {{-0.1F, 0}, {0.12F, 0}, {0.32F, 0.56F}, {0.08F, 0.5F}, {0.16F, 1}, {-0.3F, 0.3F}, {-0.04F, 0.34F}}, 1)
        .Scale(height, height, depth);
}

MeshBuilder FlameDrop(float radius, float height, int sides)
{
    return Shape::Lathe({{0, 0}, {radius, height * 0.28F}, {radius * 0.6F, height * 0.6F}, {0, height}}, sides);
}

} // namespace Content
