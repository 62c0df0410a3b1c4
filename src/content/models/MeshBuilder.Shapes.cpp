/*
 * Makes triangle meshes from profiles, paths and outlines. Round shapes become a list of hoops,
 * through Lathe, Tube or Torus, which Skin joins; flat ones are cut into triangles by Polygon, and
 * Extrude gives them depth. Rounded boxes and stars are put together from single faces by
 * AddOuterFace. Front faces are wound anticlockwise, so the direction of a profile matters: one
 * that runs up the axis faces outwards, and one that runs down faces inwards.
 */
#include "content/models/MeshBuilder.h"

#include <numeric>

namespace Content::Shape {
namespace {

float TurnFraction(int step, int steps)
{
    return 2 * PI * static_cast<float>(step) / static_cast<float>(steps);
}

// Indices are stored in 16 bits, so a mesh built here must stay within 65,536 vertices; a larger
// index would wrap round to a wrong vertex.
void AddTriangle(Mesh& mesh, std::size_t a, std::size_t b, std::size_t c)
{
    for (const std::size_t index : {a, b, c})
        mesh.indices.push_back(static_cast<std::uint16_t>(index));
}

/// Adds a convex face of a solid that surrounds the origin, wound to face outwards.
void AddOuterFace(Mesh& mesh, std::initializer_list<MeshVertex> corners)
{
    const std::size_t base = mesh.vertices.size();
    mesh.vertices.insert(mesh.vertices.end(), corners);
    const auto position = [&](std::size_t corner) { return mesh.vertices[base + corner].position; };
    // The normal of the first three corners is compared with the direction from the origin, so
    // those corners must not lie on one line, nor their plane pass through the origin.
    const bool outwards = glm::dot(glm::cross(position(1) - position(0), position(2) - position(0)), position(0)) > 0;
    // Fans out from the first corner. Four corners give 0-1-2 and 0-2-3, or 0-2-1 and 0-3-2 if
    // they were listed the other way round.
    for (std::size_t corner = 2; corner < corners.size(); ++corner)
        AddTriangle(mesh, base, base + corner - (outwards ? 1 : 0), base + corner - (outwards ? 0 : 1));
}

/// One cross-section of a lathe or a tube.
struct Hoop {
    Vec3 centre;
    Quat rotation;
    float radius;
    /// Outwards and along the axis.
    Vec2 normal;
};

/// Joins hoops into a surface. A closed hoop is a single vertex.
MeshBuilder Skin(const std::vector<Hoop>& hoops, int sides)
{
    Mesh mesh;
    std::vector<std::size_t> starts;
    for (const Hoop& hoop : hoops) {
        starts.push_back(mesh.vertices.size());
        // The test is for exactly 0, so profiles have to end on a true zero. A nearly closed hoop
        // would get a full set of vertices with sideways normals.
        if (hoop.radius == 0) {
            mesh.vertices.push_back({hoop.centre, hoop.rotation * Vec3(0, hoop.normal.y < 0 ? -1 : 1, 0), {}});
            continue;
        }
        for (int side = 0; side < sides; ++side) {
            const float angle = TurnFraction(side, sides);
            const Vec3 outwards{std::sin(angle), 0, std::cos(angle)};
            mesh.vertices.push_back({hoop.centre + hoop.rotation * (outwards * hoop.radius),
                                     hoop.rotation * (outwards * hoop.normal.x + UP * hoop.normal.y),
                                     {}});
        }
    }
    // Taking the side modulo the count joins the last side to the first, and a closed hoop answers
    // with its one vertex for every side.
    const auto vertex = [&](std::size_t hoop, int side) {
        return starts[hoop] + (hoops[hoop].radius == 0 ? 0 : static_cast<std::size_t>(side % sides));
    };
    for (std::size_t low = 0, high = 1; high < hoops.size(); low = high++) {
        // Two equal hoops in a row mark a hard edge: they differ only in their normals and have no
        // surface between them.
        if (hoops[low].centre == hoops[high].centre && hoops[low].radius == hoops[high].radius)
            continue;
        for (int side = 0; side < sides; ++side) {
            // Each side is a quad of two triangles. Where one hoop is closed, the triangle with
            // two corners on it would have no area and is left out.
            if (hoops[low].radius != 0)
                AddTriangle(mesh, vertex(low, side), vertex(low, side + 1), vertex(high, side + 1));
            if (hoops[high].radius != 0)
                AddTriangle(mesh, vertex(low, side), vertex(high, side + 1), vertex(high, side));
        }
    }
    return MeshBuilder(std::move(mesh));
}

template <class Vector>
Vector DirectionOrZero(Vector offset)
{
    const float length = glm::length(offset);
    return length > 0 ? offset / length : offset;
}

/// The mean direction of the two segments that meet at a point of a line.
template <class Vector>
Vector TangentAt(const std::vector<Vector>& line, std::size_t point)
{
    // At either end one of the two offsets is zero, so the tangent is that of the only segment. A
    // doubled point works the same way: its first copy takes the direction of the segment before
    // it and its second that of the one after, which gives a hard edge.
    const Vector before = line[point] - line[point == 0 ? 0 : point - 1];
    const Vector after = line[std::min(point + 1, line.size() - 1)] - line[point];
    return DirectionOrZero(DirectionOrZero(before) + DirectionOrZero(after));
}

Vec2 ProfileNormal(const std::vector<Vec2>& profile, std::size_t point)
{
    const Vec2 tangent = TangentAt(profile, point);
    // The tangent turned clockwise by a quarter: going up, (0, 1), gives (1, 0), away from the
    // axis.
    return {tangent.y, -tangent.x};
}

/// A circle's profile from a latitude up to the north pole.
std::vector<Vec2> ArcToPole(float radius, float fromLatitude, int rings)
{
    std::vector<Vec2> profile;
    for (int ring = 0; ring < rings; ++ring) {
        const float latitude = Lerp(fromLatitude, PI / 2, static_cast<float>(ring) / static_cast<float>(rings));
        profile.emplace_back(radius * std::cos(latitude), radius * std::sin(latitude));
    }
    // The pole is added by itself, because the cosine of a rounded PI / 2 is not exactly 0 and
    // Skin would not see a closed hoop.
    profile.emplace_back(0, radius);
    return profile;
}

float Cross2(Vec2 a, Vec2 b)
{
    return a.x * b.y - a.y * b.x;
}

std::vector<Vec2> Anticlockwise(std::vector<Vec2> outline)
{
    // This sum is twice the signed area, which is negative for a clockwise outline.
    float area = 0;
    for (std::size_t point = 0; point < outline.size(); ++point)
        area += Cross2(outline[point], outline[(point + 1) % outline.size()]);
    if (area < 0)
        std::ranges::reverse(outline);
    return outline;
}

/// Whether a corner of an anticlockwise outline can be cut off without covering anything outside it.
bool IsEar(const std::vector<Vec2>& outline, Vec2 a, Vec2 b, Vec2 c)
{
    const auto isCovered = [&](Vec2 point) {
        // Points on the triangle's edges count as covered. Corners are compared by value, so
        // another point at the same spot as one of them doesn't block the cut.
        return point != a && point != b && point != c && Cross2(b - a, point - a) >= 0 &&
               Cross2(c - b, point - b) >= 0 && Cross2(a - c, point - c) >= 0;
    };
    // The corner must turn left; one on a straight line, or one that bends inwards, is no ear.
    return Cross2(b - a, c - b) > 0 && std::ranges::none_of(outline, isCovered);
}

} // namespace

MeshBuilder Group(std::initializer_list<MeshBuilder> pieces)
{
    MeshBuilder group;
    for (const MeshBuilder& piece : pieces)
        group.Add(piece);
    return group;
}

MeshBuilder Box(Vec3 size)
{
    const Vec2 half = Vec2(size) * 0.5F;
    return Extrude({-half, {half.x, -half.y}, half, {-half.x, half.y}}, size.z);
}

MeshBuilder BevelledBox(Vec3 size, float bevel)
{
    return RoundedBox(size, bevel).Faceted();
}

MeshBuilder RoundedBox(Vec3 size, float radius)
{
    Mesh mesh;
    // The radius must not exceed half the smallest side, or the inner box turns inside out. A side
    // of 0.25 with a radius of 0.03 leaves 0.095.
    const Vec3 core = size * 0.5F - radius;
    // Each corner of the inner box is pushed out along each of the three axes.
    const auto pushed = [&](Vec3 corner, Vec3 axis) {
        // A corner's coordinates are 1 or -1, so they give both the position and the normal their
        // signs, and the axis can always be passed as positive.
        return MeshVertex{corner * (core + axis * radius), corner * axis, {}};
    };
    // The three axes with two directions each give 6 faces, and each face adds two of the 12
    // edges, so that no edge is made twice.
    for (const auto& [u, v, w] : {std::array{RIGHT, UP, FORWARD}, {UP, FORWARD, RIGHT}, {FORWARD, RIGHT, UP}}) {
        for (const Vec3 a : {u, -u}) {
            AddOuterFace(mesh,
                         {pushed(a + v + w, u), pushed(a - v + w, u), pushed(a - v - w, u), pushed(a + v - w, u)});
            for (const Vec3 edge : {a + v, a - v})
                AddOuterFace(mesh,
                             {pushed(edge + w, u), pushed(edge + w, v), pushed(edge - w, v), pushed(edge - w, u)});
        }
    }
    // The lowest three bits choose the signs of x, y and z, which covers all 8 corners.
    for (int bits = 0; bits < 8; ++bits) {
        const Vec3 corner{bits & 1 ? 1 : -1, bits & 2 ? 1 : -1, bits & 4 ? 1 : -1};
        AddOuterFace(mesh, {pushed(corner, RIGHT), pushed(corner, UP), pushed(corner, FORWARD)});
    }
    return MeshBuilder(std::move(mesh));
}

MeshBuilder Sphere(float radius, int sides, int rings)
{
    std::vector<Vec2> profile = ArcToPole(radius, -PI / 2, rings > 0 ? rings : sides / 2 + 1);
    // Closes the south pole exactly, for the same reason as ArcToPole adds the north pole by
    // itself.
    profile.front().x = 0;
    return Lathe(profile, sides);
}

MeshBuilder Ellipsoid(Vec3 radii, int sides, int rings)
{
    return Sphere(1, sides, rings).Scale(radii.x, radii.y, radii.z);
}

MeshBuilder Dome(float radius, int sides, int rings)
{
    return Lathe(ArcToPole(radius, 0, rings), sides);
}

MeshBuilder Limb(Vec3 from, Vec3 to, float fromRadius, float toRadius, int sides)
{
    const float length = glm::distance(from, to);
    // Three sections and two tips; the thicker end gets the extra section that rounds it.
    std::vector<Vec2> profile{{0, -fromRadius}, {fromRadius, 0}, {toRadius, length}, {0, length + toRadius}};
    // Close to the sine and cosine of 45 degrees, so the extra section lies almost on the sphere
    // round that end.
    constexpr float SHOULDER = 0.7F;
    if (fromRadius > toRadius)
        profile.insert(profile.begin() + 1, Vec2(fromRadius, -fromRadius) * SHOULDER);
    else
        profile.insert(profile.end() - 1, Vec2(0, length) + toRadius * SHOULDER);
    return Lathe(profile, sides).Along(to - from).At(from);
}

MeshBuilder Cylinder(float radius, float height, int sides)
{
    return Frustum(radius, radius, height, sides);
}

MeshBuilder Frustum(float bottomRadius, float topRadius, float height, int sides)
{
    const Vec2 bottom{bottomRadius, 0};
    const Vec2 top{topRadius, height};
    // The doubled points keep the rims sharp, as TangentAt gives the caps and the wall their own
    // normals.
    return Lathe({{0, 0}, bottom, bottom, top, top, {0, height}}, sides);
}

MeshBuilder Cone(float radius, float height, int sides)
{
    return Lathe({{0, 0}, {radius, 0}, {radius, 0}, {0, height}}, sides);
}

MeshBuilder Torus(float radius, float tubeRadius, int sides, int tubeSides)
{
    std::vector<Hoop> hoops;
    // The last step repeats the first hoop, which closes the tube. The tube's radius must be below
    // the ring's, or hoops would shrink to zero or less.
    for (int step = 0; step <= tubeSides; ++step) {
        const float angle = TurnFraction(step % tubeSides, tubeSides);
        const Vec2 normal{std::cos(angle), std::sin(angle)};
        hoops.push_back({UP * (normal.y * tubeRadius), NO_ROTATION, radius + normal.x * tubeRadius, normal});
    }
    return Skin(hoops, sides);
}

MeshBuilder Disc(float radius, int sides)
{
    std::vector<Vec2> outline;
    outline.reserve(static_cast<std::size_t>(sides));
    for (int side = 0; side < sides; ++side)
        outline.push_back(Vec2(std::sin(TurnFraction(side, sides)), -std::cos(TurnFraction(side, sides))) * radius);
    return Polygon(outline).Turn(-90, 0, 0);
}

MeshBuilder Ring(float innerRadius, float outerRadius, int sides)
{
    // Running inwards makes the ring face up; the opposite order would make it face down.
    return Lathe({{outerRadius, 0}, {innerRadius, 0}}, sides);
}

MeshBuilder Lathe(const std::vector<Vec2>& profile, int sides)
{
    std::vector<Hoop> hoops;
    for (std::size_t point = 0; point < profile.size(); ++point)
        hoops.push_back({UP * profile[point].y, NO_ROTATION, profile[point].x, ProfileNormal(profile, point)});
    return Skin(hoops, sides);
}

MeshBuilder Tube(const std::vector<TubePoint>& path, int sides)
{
    std::vector<Vec3> line;
    std::vector<Vec2> profile;
    for (const TubePoint& point : path) {
        // The path is laid out straight as a profile of radius against distance travelled, so that
        // normals lean where the tube widens or narrows. The position must be pushed after this
        // line, which still needs the last one.
        const float along = line.empty() ? 0 : profile.back().y + glm::distance(line.back(), point.position);
        profile.emplace_back(point.radius, along);
        line.push_back(point.position);
    }
    std::vector<Hoop> hoops;
    Quat rotation = NO_ROTATION;
    for (std::size_t point = 0; point < path.size(); ++point) {
        // Each hoop turns as little as it can from the last, so that the tube never twists.
        rotation = Quat(rotation * UP, TangentAt(line, point)) * rotation;
        hoops.push_back({line[point], rotation, path[point].radius, ProfileNormal(profile, point)});
    }
    return Skin(hoops, sides);
}

MeshBuilder Polygon(const std::vector<Vec2>& outline)
{
    const std::vector<Vec2> points = Anticlockwise(outline);
    Mesh mesh;
    for (const Vec2 point : points)
        mesh.vertices.push_back({Vec3(point, 0), FORWARD, {}});

    std::vector<std::size_t> left(points.size());
    std::iota(left.begin(), left.end(), 0);
    // Cuts ears off until two corners are left, so a simple outline of n corners gives n - 2
    // triangles. A whole round without an ear ends the loop, so an outline that crosses itself can
    // come out incomplete but can't hang it.
    for (std::size_t at = 0, misses = 0; left.size() >= 3 && misses < left.size(); at = (at + 1) % left.size()) {
        const std::size_t before = left[(at + left.size() - 1) % left.size()];
        const std::size_t after = left[(at + 1) % left.size()];
        if (!IsEar(points, points[before], points[left[at]], points[after])) {
            ++misses;
            continue;
        }
        AddTriangle(mesh, before, left[at], after);
        left.erase(left.begin() + static_cast<std::ptrdiff_t>(at));
        misses = 0;
    }
    return MeshBuilder(std::move(mesh));
}

MeshBuilder Extrude(const std::vector<Vec2>& outline, float depth)
{
    const std::vector<Vec2> points = Anticlockwise(outline);
    const float half = depth / 2;
    Mesh walls;
    for (std::size_t point = 0; point < points.size(); ++point) {
        const Vec2 from = points[point];
        const Vec2 to = points[(point + 1) % points.size()];
        // Points outwards because the outline is anticlockwise. Neighbouring points must differ,
        // as a zero edge can't be normalised.
        const Vec3 normal = glm::normalize(Vec3(to.y - from.y, from.x - to.x, 0));
        const std::size_t base = walls.vertices.size();
        // Each wall has four vertices of its own, so the edges between walls stay sharp.
        for (const Vec3 corner : {Vec3(from, -half), Vec3(to, -half), Vec3(to, half), Vec3(from, half)})
            walls.vertices.push_back({corner, normal, {}});
        AddTriangle(walls, base, base + 1, base + 2);
        AddTriangle(walls, base, base + 2, base + 3);
    }
    const MeshBuilder front = Polygon(points).At(0, 0, half);
    return Group({MeshBuilder(std::move(walls)), front, MeshBuilder(front).Scale(1, 1, -1)});
}

std::vector<Vec2> StarOutline(float outerRadius, float innerRadius, int points)
{
    std::vector<Vec2> outline;
    for (int corner = 0; corner < 2 * points; ++corner) {
        // Starts with a tip straight up and goes clockwise, tips at even corners. Five points make
        // ten corners, 36 degrees apart.
        const float angle = TurnFraction(corner, 2 * points);
        outline.push_back(Vec2(std::sin(angle), std::cos(angle)) * (corner % 2 == 0 ? outerRadius : innerRadius));
    }
    return outline;
}

MeshBuilder Star(float outerRadius, float innerRadius, float depth, int points)
{
    const std::vector<Vec2> outline = StarOutline(outerRadius, innerRadius, points);
    const auto at = [](Vec3 position) { return MeshVertex{position, FORWARD, {}}; };
    Mesh mesh;
    for (std::size_t corner = 0; corner < outline.size(); ++corner) {
        const Vec2 next = outline[(corner + 1) % outline.size()];
        // Each edge of the outline joins a peak in front and one behind, so five points give 20
        // triangles. The depth must not be 0, as AddOuterFace judges the winding by the peak's
        // position.
        for (const float peak : {depth / 2, -depth / 2})
            AddOuterFace(mesh, {at({0, 0, peak}), at({outline[corner], 0}), at({next, 0})});
    }
    return MeshBuilder(std::move(mesh)).Faceted();
}

} // namespace Content::Shape
