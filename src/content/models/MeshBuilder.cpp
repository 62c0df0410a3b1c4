/*
 * Each call edits one indexed triangle mesh in place and returns the builder, so calls chain and
 * their order matters. Calls that duplicate geometry, such as Mirrored and Around, change a copy
 * and merge it through Add, while face-wise painting and faceting first split shared vertices with
 * SeparateFaces. Indices are 16 bits wide, three to a triangle, and growth goes through
 * VertexIndex, which throws rather than wrap. Build copies the result into a shared, constant
 * mesh, which CachedMesh can keep by key.
 */
#include "content/models/MeshBuilder.h"

#include <map>
#include <stdexcept>

namespace Content {
namespace {

constexpr std::size_t MAX_MESH_VERTICES = std::numeric_limits<std::uint16_t>::max();

struct MeshCache {
    std::map<std::string, SharedMesh, std::less<>> meshes;
};

std::uint16_t VertexIndex(std::size_t index)
{
    if (index > MAX_MESH_VERTICES)
        throw std::length_error("A mesh has too many vertices; split it");
    return static_cast<std::uint16_t>(index);
}

// Swapping the second and third corners turns 0, 1, 2 into 0, 2, 1, which flips the side the
// triangle faces. The index count must be a multiple of three.
void ReverseWinding(Mesh& mesh)
{
    for (std::size_t first = 0; first < mesh.indices.size(); first += 3)
        std::swap(mesh.indices[first + 1], mesh.indices[first + 2]);
}

/// Visits each triangle of a mesh whose faces have been separated.
template <class Visitor>
void ForEachFace(Mesh& mesh, const Visitor& visit)
{
    for (std::size_t first = 0; first < mesh.vertices.size(); first += 3)
        visit(mesh.vertices[first], mesh.vertices[first + 1], mesh.vertices[first + 2]);
}

Vec3 FaceCentre(const MeshVertex& a, const MeshVertex& b, const MeshVertex& c)
{
    return (a.position + b.position + c.position) / 3.0F;
}

} // namespace

MeshBuilder& MeshBuilder::Add(const MeshBuilder& piece)
{
    const std::size_t base = _mesh.vertices.size();
    _mesh.vertices.insert(_mesh.vertices.end(), piece._mesh.vertices.begin(), piece._mesh.vertices.end());
    // The piece's indices count from its own first vertex, so they shift by what was here before:
    // with 24 vertices present, its index 3 becomes 27.
    for (const std::uint16_t index : piece._mesh.indices)
        _mesh.indices.push_back(VertexIndex(base + index));
    return *this;
}

MeshBuilder& MeshBuilder::Paint(Color color)
{
    for (MeshVertex& vertex : _mesh.vertices)
        vertex.color = color;
    return *this;
}

MeshBuilder& MeshBuilder::Gradient(Color bottom, Color top)
{
    const Bounds bounds = GetBounds();
    // A flat piece has no height; the tiny minimum avoids dividing zero by zero and gives it the
    // bottom colour throughout.
    const float height = std::max(bounds.Size().y, std::numeric_limits<float>::epsilon());
    return PaintBy([&](Vec3 position) { return Lerp(bottom, top, (position.y - bounds.min.y) / height); });
}

MeshBuilder& MeshBuilder::PaintBy(const std::function<Color(Vec3)>& colorAt)
{
    for (MeshVertex& vertex : _mesh.vertices)
        vertex.color = colorAt(vertex.position);
    return *this;
}

MeshBuilder& MeshBuilder::PaintFaces(const std::function<Color(Vec3)>& colorAt)
{
    // Neighbouring triangles may share vertices, and a shared vertex can hold just one colour.
    // Normals are copied along, so the shading stays as it was.
    SeparateFaces();
    ForEachFace(_mesh, [&](MeshVertex& a, MeshVertex& b, MeshVertex& c) {
        a.color = b.color = c.color = colorAt(FaceCentre(a, b, c));
    });
    return *this;
}

MeshBuilder& MeshBuilder::Faceted()
{
    SeparateFaces();
    ForEachFace(_mesh, [](MeshVertex& a, MeshVertex& b, MeshVertex& c) {
        const Vec3 facing = glm::cross(b.position - a.position, c.position - a.position);
        // A triangle without area has no direction, and normalizing its zero vector would give
        // NaN, so it keeps its old normals.
        if (glm::length(facing) > 0)
            a.normal = b.normal = c.normal = glm::normalize(facing);
    });
    return *this;
}

MeshBuilder& MeshBuilder::Smoothed()
{
    // Keyed by exact position rather than by index, so separate vertices at the same point, as
    // along a seam or after SeparateFaces, end up with one normal.
    std::map<std::array<float, 3>, Vec3> sums;
    const auto sumAt = [&sums](Vec3 point) -> Vec3& {
        return sums.try_emplace({point.x, point.y, point.z}, 0.0F).first->second;
    };
    const auto positionAt = [this](std::size_t corner) { return _mesh.vertices[_mesh.indices[corner]].position; };
    for (std::size_t first = 0; first < _mesh.indices.size(); first += 3) {
        const std::array corners{positionAt(first), positionAt(first + 1), positionAt(first + 2)};
        // The cross product is left unnormalized: its length is twice the triangle's area, so
        // large faces weigh more in the sum.
        for (const Vec3 corner : corners)
            sumAt(corner) += glm::cross(corners[1] - corners[0], corners[2] - corners[0]);
    }
    for (MeshVertex& vertex : _mesh.vertices) {
        if (const Vec3 sum = sumAt(vertex.position); glm::length(sum) > 0)
            vertex.normal = glm::normalize(sum);
    }
    return *this;
}

MeshBuilder& MeshBuilder::At(Vec3 offset)
{
    for (MeshVertex& vertex : _mesh.vertices)
        vertex.position += offset;
    return *this;
}

MeshBuilder& MeshBuilder::Turn(Quat rotation)
{
    for (MeshVertex& vertex : _mesh.vertices) {
        vertex.position = rotation * vertex.position;
        vertex.normal = rotation * vertex.normal;
    }
    return *this;
}

MeshBuilder& MeshBuilder::Along(Vec3 direction)
{
    // The direction may have any length except zero, which cannot be normalized.
    return Turn(Quat(UP, glm::normalize(direction)));
}

MeshBuilder& MeshBuilder::Scale(float x, float y, float z)
{
    const Vec3 factors{x, y, z};
    for (MeshVertex& vertex : _mesh.vertices) {
        vertex.position *= factors;
        // Normals divide by the factors so that they stay perpendicular to a stretched surface;
        // hence no factor may be 0.
        vertex.normal = glm::normalize(vertex.normal / factors);
    }
    // An odd number of negative factors mirrors the piece and would leave its triangles facing
    // inwards. Two negative factors amount to a half turn, so the winding stays.
    if (x * y * z < 0)
        ReverseWinding(_mesh);
    return *this;
}

MeshBuilder& MeshBuilder::Warp(const std::function<Vec3(Vec3)>& move)
{
    for (MeshVertex& vertex : _mesh.vertices)
        vertex.position = move(vertex.position);
    return *this;
}

MeshBuilder& MeshBuilder::Mirrored()
{
    return Add(MeshBuilder(*this).Scale(-1, 1, 1));
}

MeshBuilder& MeshBuilder::Around(int count, Vec3 axis)
{
    // Copies come from this snapshot, since the builder itself grows with each Add. The original
    // counts as the first: a count of 4 adds turns of 90, 180 and 270 degrees, and a count of 1 or
    // less adds nothing.
    const MeshBuilder original = *this;
    for (int copy = 1; copy < count; ++copy)
        Add(MeshBuilder(original).Turn(AngleAxis(360.0F * static_cast<float>(copy) / static_cast<float>(count), axis)));
    return *this;
}

MeshBuilder& MeshBuilder::TwoSided()
{
    return Add(MeshBuilder(*this).InsideOut());
}

MeshBuilder& MeshBuilder::InsideOut()
{
    ReverseWinding(_mesh);
    for (MeshVertex& vertex : _mesh.vertices)
        vertex.normal = -vertex.normal;
    return *this;
}

MeshBuilder& MeshBuilder::Without(const std::function<bool(Vec3)>& isDropped)
{
    Mesh kept;
    // Maps each old vertex to its place in the kept mesh, with -1 for not yet copied. Shared
    // vertices thus stay shared, and those used by dropped triangles alone disappear.
    std::vector<int> newIndices(_mesh.vertices.size(), -1);
    const auto vertexAt = [this](std::size_t corner) -> const MeshVertex& {
        return _mesh.vertices[_mesh.indices[corner]];
    };
    for (std::size_t first = 0; first < _mesh.indices.size(); first += 3) {
        if (isDropped(FaceCentre(vertexAt(first), vertexAt(first + 1), vertexAt(first + 2))))
            continue;
        for (std::size_t corner = first; corner < first + 3; ++corner) {
            int& index = newIndices[_mesh.indices[corner]];
            if (index < 0) {
                index = static_cast<int>(kept.vertices.size());
                kept.vertices.push_back(vertexAt(corner));
            }
            kept.indices.push_back(static_cast<std::uint16_t>(index));
        }
    }
    _mesh = std::move(kept);
    return *this;
}

Bounds MeshBuilder::GetBounds() const
{
    if (_mesh.vertices.empty())
        return {};
    // Starts inside out, so that the first vertex sets both corners.
    Bounds bounds{Vec3(UNLIMITED), Vec3(-UNLIMITED)};
    for (const MeshVertex& vertex : _mesh.vertices) {
        bounds.min = glm::min(bounds.min, vertex.position);
        bounds.max = glm::max(bounds.max, vertex.position);
    }
    return bounds;
}

SharedMesh MeshBuilder::Build() const
{
    return std::make_shared<const Mesh>(_mesh);
}

// Gives every triangle corner its own vertex, in index order, so the indices become 0, 1, 2 and so
// on. ForEachFace relies on this when it steps through the vertices in threes. Twelve triangles
// always end up with 36 vertices.
void MeshBuilder::SeparateFaces()
{
    Mesh separated;
    for (const std::uint16_t index : _mesh.indices) {
        separated.indices.push_back(VertexIndex(separated.vertices.size()));
        separated.vertices.push_back(_mesh.vertices[index]);
    }
    _mesh = std::move(separated);
}

// On a hit `build` is not called, so the key must tell apart everything that shapes the mesh,
// sizes and colours included.
SharedMesh CachedMesh(std::string_view key, const std::function<MeshBuilder()>& build)
{
    auto& meshes = GameLocal<MeshCache>().meshes;
    if (const auto found = meshes.find(key); found != meshes.end())
        return found->second;
    return meshes.emplace(key, build().Build()).first->second;
}

} // namespace Content
