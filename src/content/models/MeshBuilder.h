#pragma once

#include "engine/render/Mesh.h"
#include "foundation/Prelude.h"

#include <functional>
#include <initializer_list>
#include <vector>

namespace Content {

/// A piece of a model, or a whole one: triangles that are painted, placed and merged into one vertex-coloured mesh.
/// Every call acts at once on all that the builder holds, so scale, then turn, then move:
///
///     using namespace Shape;
///     MeshBuilder snowman = Group({
///         Sphere(0.5F).Paint(WHITE).At(0, 0.5F, 0),
///         Cone(0.05F, 0.3F).Paint(ORANGE).AlongZ().At(0, 0.6F, 0.45F),
///         Limb({0.4F, 0.6F, 0}, {0.9F, 0.9F, 0}, 0.05F, 0.03F).Paint(WOOD).Mirrored(),
///     });
///     AddModel(parent, "Snowman", snowman.Build(), Material::Toon(INK_LINE));
class MeshBuilder {
public:
    MeshBuilder() = default;
    explicit MeshBuilder(Mesh mesh) : _mesh(std::move(mesh)) {}

    MeshBuilder& Add(const MeshBuilder& piece);

    MeshBuilder& Paint(Color color);
    /// Blends from the lowest vertex to the highest.
    MeshBuilder& Gradient(Color bottom, Color top);
    /// Colours each vertex by its position.
    MeshBuilder& PaintBy(const std::function<Color(Vec3 position)>& colorAt);
    /// Colours each triangle by its centre, with crisp borders: stripes, bellies, the top of a slab.
    MeshBuilder& PaintFaces(const std::function<Color(Vec3 centre)>& colorAt);
    /// Gives each triangle its own normal, for gems and rocks.
    MeshBuilder& Faceted();
    /// Works the normals out anew, shared by all triangles that meet at a point: after a strong Warp, or across seams.
    MeshBuilder& Smoothed();

    /// Moves by an offset.
    MeshBuilder& At(Vec3 offset);
    MeshBuilder& At(float x, float y, float z) { return At({x, y, z}); }
    /// About the origin, in degrees, as Engine::Euler.
    MeshBuilder& Turn(float pitch, float yaw, float roll) { return Turn(Euler(pitch, yaw, roll)); }
    MeshBuilder& Turn(Quat rotation);
    /// Turns what points up to point along `direction`.
    MeshBuilder& Along(Vec3 direction);
    /// Turns what points up to point forwards.
    MeshBuilder& AlongZ() { return Turn(90, 0, 0); }
    /// About the origin. A negative factor flips the piece.
    MeshBuilder& Scale(float x, float y, float z);
    MeshBuilder& Scale(float factor) { return Scale(factor, factor, factor); }
    /// Moves each vertex and leaves its normal alone, which suits gentle bends.
    MeshBuilder& Warp(const std::function<Vec3(Vec3 position)>& move);

    /// Adds the mirror image in x.
    MeshBuilder& Mirrored();
    /// Makes it `count` copies, evenly spread round an axis through the origin.
    MeshBuilder& Around(int count, Vec3 axis = UP);
    /// Adds the back of every triangle, for flags, leaves and wings.
    MeshBuilder& TwoSided();
    /// Makes every triangle face the other way, for a sky seen from within.
    MeshBuilder& InsideOut();
    /// Drops the triangles whose centre passes the test: openings, and what is never seen.
    MeshBuilder& Without(const std::function<bool(Vec3 centre)>& isDropped);

    std::size_t TriangleCount() const { return _mesh.indices.size() / 3; }
    Bounds GetBounds() const;
    SharedMesh Build() const;

private:
    void SeparateFaces();

    Mesh _mesh;
};

/// The primitives: white, centred on the origin and upright unless they say otherwise. `sides` is the number of
/// segments round the axis; the figures in brackets are triangles, of which about half face the camera.
namespace Shape {

MeshBuilder Group(std::initializer_list<MeshBuilder> pieces);

/// [12]
MeshBuilder Box(Vec3 size);
/// With flat chamfers. [44]
MeshBuilder BevelledBox(Vec3 size, float bevel);
/// The same triangles, shaded as if the edges were round. [44]
MeshBuilder RoundedBox(Vec3 size, float radius);

/// `rings` bands from pole to pole; by default a little over half as many as sides. [2 x sides x (rings - 1)]
MeshBuilder Sphere(float radius, int sides = 8, int rings = 0);
MeshBuilder Ellipsoid(Vec3 radii, int sides = 8, int rings = 0);
/// The upper half of a sphere, standing on y = 0 and open below. [sides x (2 x rings - 1)]
MeshBuilder Dome(float radius, int sides = 8, int rings = 2);
/// A tapered capsule between two points. [6 x sides]
MeshBuilder Limb(Vec3 from, Vec3 to, float fromRadius, float toRadius, int sides = 6);

/// Stands on y = 0. [4 x sides]
MeshBuilder Cylinder(float radius, float height, int sides = 8);
/// Stands on y = 0. [4 x sides]
MeshBuilder Frustum(float bottomRadius, float topRadius, float height, int sides = 8);
/// Stands on y = 0. [2 x sides]
MeshBuilder Cone(float radius, float height, int sides = 8);
/// Lies flat. [2 x sides x tubeSides]
MeshBuilder Torus(float radius, float tubeRadius, int sides = 10, int tubeSides = 4);
/// Faces up. [sides - 2]
MeshBuilder Disc(float radius, int sides = 8);
/// Faces up. [2 x sides]
MeshBuilder Ring(float innerRadius, float outerRadius, int sides = 12);

/// Spins a profile of (radius, y) points, listed from the bottom up, round the y axis. A radius of 0 closes an end;
/// a point given twice makes a crisp edge.
MeshBuilder Lathe(const std::vector<Vec2>& profile, int sides = 8);

struct TubePoint {
    Vec3 position;
    float radius;
};

/// A smooth hose through the points, for tails, horns and hair. A radius of 0 closes an end.
MeshBuilder Tube(const std::vector<TubePoint>& path, int sides = 6);

/// A flat (x, y) outline, convex or not and in either direction, that faces +z. [points - 2]
MeshBuilder Polygon(const std::vector<Vec2>& outline);
/// The same outline as a slab, `depth` thick along z. [4 x points - 4]
MeshBuilder Extrude(const std::vector<Vec2>& outline, float depth);
/// With one point upwards.
std::vector<Vec2> StarOutline(float outerRadius, float innerRadius, int points = 5);
/// A faceted star in the xy plane, `depth` thick at its centre. [4 x points]
MeshBuilder Star(float outerRadius, float innerRadius, float depth, int points = 5);

} // namespace Shape

/// The mesh known by `key`, built at the first call and then shared until the game shuts down.
SharedMesh CachedMesh(std::string_view key, const std::function<MeshBuilder()>& build);

} // namespace Content
