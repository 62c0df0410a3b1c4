#include "engine/render/pipeline/PreparedMesh.h"

#include "engine/core/GameLocal.h"

#include <numeric>
#include <optional>
#include <span>
#include <unordered_map>

namespace Engine {
namespace {

/// Vertices in one cell of a grid this fine count as one corner, whatever their normals and colours.
constexpr float WELD_CELLS_PER_UNIT = 4096;
/// Faces whose normals agree better than this lie in one plane.
constexpr float FLAT_COSINE = 0.99999F;
/// Faces whose normals disagree more than this are the two sides of a sheet.
constexpr float SHEET_COSINE = -0.999F;

/// An open piece whose normals, weighed by area, average to more than this length is a patch on another surface, as an
/// eye is on a face. A flat one has 1 and a dome 0.5.
constexpr float PATCH_FLATNESS = 0.75F;

/// One face's side of an edge.
struct HalfEdge {
    /// The same for all that lie along one edge.
    std::uint32_t edge;
    bool ascending;
    std::array<std::uint16_t, 2> vertices;
    std::uint32_t face;
};

/// Numbers the vertices so that those at one position get the same number.
std::vector<std::uint32_t> WeldedCorners(const Mesh& mesh)
{
    std::vector<std::pair<std::array<long, 3>, std::size_t>> byCell;
    byCell.reserve(mesh.vertices.size());
    for (const MeshVertex& vertex : mesh.vertices) {
        const Vec3 cell = vertex.position * WELD_CELLS_PER_UNIT;
        byCell.push_back({{std::lround(cell.x), std::lround(cell.y), std::lround(cell.z)}, byCell.size()});
    }
    std::ranges::sort(byCell);

    std::vector<std::uint32_t> corners(byCell.size());
    std::uint32_t corner = 0;
    for (std::size_t rank = 1; rank < byCell.size(); ++rank) {
        corner += byCell[rank].first != byCell[rank - 1].first ? 1 : 0;
        corners[byCell[rank].second] = corner;
    }
    return corners;
}

/// Along the triangle's normal, and twice as long as its area.
Vec3 AreaOf(const Mesh& mesh, std::array<std::uint16_t, 3> vertices)
{
    const auto point = [&](std::size_t corner) { return mesh.vertices.at(vertices[corner]).position; };
    return glm::cross(point(1) - point(0), point(2) - point(0));
}

std::vector<PreparedMesh::Face> FacesOf(const Mesh& mesh)
{
    std::vector<PreparedMesh::Face> faces;
    faces.reserve(mesh.indices.size() / 3);
    for (std::size_t index = 0; index + 2 < mesh.indices.size(); index += 3) {
        const std::array vertices{mesh.indices[index], mesh.indices[index + 1], mesh.indices[index + 2]};
        const Vec3 area = AreaOf(mesh, vertices);
        if (const float length = glm::length(area); length > 0)
            faces.push_back({Vec4(area, -glm::dot(area, mesh.vertices[vertices[0]].position)) / length, vertices});
    }
    return faces;
}

/// Sorted by edge.
std::vector<HalfEdge> HalfEdgesOf(const PreparedMesh& prepared)
{
    const std::vector<std::uint32_t> corners = WeldedCorners(*prepared.mesh);
    std::vector<HalfEdge> halves;
    halves.reserve(prepared.faces.size() * 3);
    for (std::uint32_t face = 0; face < prepared.faces.size(); ++face) {
        for (std::size_t side = 0; side < 3; ++side) {
            const std::array ends{prepared.faces[face].vertices[side], prepared.faces[face].vertices[(side + 1) % 3]};
            const auto [low, high] = std::minmax(corners[ends[0]], corners[ends[1]]);
            halves.push_back({low << 16 | high, corners[ends[0]] == low, ends, face});
        }
    }
    std::ranges::sort(halves, {}, &HalfEdge::edge);
    return halves;
}

/// For each face, whether the connected piece that it belongs to is a patch.
std::vector<bool> FacesOfPatches(const PreparedMesh& prepared, const std::vector<HalfEdge>& halves)
{
    std::vector<std::uint32_t> joinedTo(prepared.faces.size());
    std::iota(joinedTo.begin(), joinedTo.end(), 0);
    const auto pieceOf = [&joinedTo](std::uint32_t face) {
        while (joinedTo[face] != face)
            face = joinedTo[face] = joinedTo[joinedTo[face]];
        return face;
    };
    for (std::size_t index = 1; index < halves.size(); ++index) {
        if (halves[index].edge == halves[index - 1].edge)
            joinedTo[pieceOf(halves[index].face)] = pieceOf(halves[index - 1].face);
    }

    std::vector<Vec4> normalAndArea(joinedTo.size(), Vec4(0));
    for (std::uint32_t face = 0; face < joinedTo.size(); ++face) {
        const Vec3 area = AreaOf(*prepared.mesh, prepared.faces[face].vertices);
        normalAndArea[pieceOf(face)] += Vec4(area, glm::length(area));
    }
    std::vector<bool> ofPatch(joinedTo.size());
    for (std::uint32_t face = 0; face < joinedTo.size(); ++face) {
        const Vec4 sum = normalAndArea[pieceOf(face)];
        ofPatch[face] = glm::length(Vec3(sum)) > PATCH_FLATNESS * sum.w;
    }
    return ofPatch;
}

/// Where more than two faces meet, as within a two-sided sheet, each continues into the one that is most like it.
std::optional<PreparedMesh::Ridge> RidgeAt(const PreparedMesh& prepared, const HalfEdge& half,
                                           std::span<const HalfEdge> alongEdge)
{
    const auto normalOf = [&](const HalfEdge& side) { return Vec3(prepared.faces[side.face].plane); };
    const auto likeness = [&](const HalfEdge& other) {
        return other.ascending ? -UNLIMITED : glm::dot(normalOf(half), normalOf(other));
    };
    const HalfEdge& partner = *std::ranges::max_element(alongEdge, {}, likeness);
    if (partner.ascending || likeness(partner) > FLAT_COSINE)
        return std::nullopt;

    const Vec3 along = prepared.Point(half.vertices[1]) - prepared.Point(half.vertices[0]);
    const bool convex = glm::dot(glm::cross(normalOf(half), normalOf(partner)), along) > 0;
    if (!convex && likeness(partner) > SHEET_COSINE)
        return std::nullopt;
    return PreparedMesh::Ridge{half.vertices, {half.face, partner.face}};
}

std::vector<PreparedMesh::Ridge> RidgesOf(const PreparedMesh& prepared)
{
    const std::vector<HalfEdge> halves = HalfEdgesOf(prepared);
    const std::vector<bool> ofPatch = FacesOfPatches(prepared, halves);
    std::vector<PreparedMesh::Ridge> ridges;
    for (auto first = halves.begin(); first != halves.end();) {
        const auto last =
            std::find_if(first, halves.end(), [&](const HalfEdge& half) { return half.edge != first->edge; });
        const std::span<const HalfEdge> alongEdge(first, last);
        if (alongEdge.size() == 1 && !ofPatch[first->face])
            ridges.push_back({first->vertices, {first->face, static_cast<std::uint32_t>(prepared.faces.size())}});
        for (const HalfEdge& half : alongEdge) {
            if (const auto ridge = half.ascending ? RidgeAt(prepared, half, alongEdge) : std::nullopt)
                ridges.push_back(*ridge);
        }
        first = last;
    }
    return ridges;
}

} // namespace

std::shared_ptr<const PreparedMesh> PreparedMesh::Of(const SharedMesh& mesh)
{
    auto& known = GameLocal<std::unordered_map<const Mesh*, std::weak_ptr<const PreparedMesh>>>()[mesh.get()];
    std::shared_ptr<const PreparedMesh> prepared = known.lock();
    if (!prepared)
        known = prepared = std::make_shared<PreparedMesh>(mesh);
    return prepared;
}

PreparedMesh::PreparedMesh(SharedMesh source) : mesh(std::move(source)), faces(FacesOf(*mesh))
{
    if (faces.empty())
        return;
    ridges = RidgesOf(*this);

    Bounds box{Point(0), Point(0)};
    for (const MeshVertex& vertex : mesh->vertices)
        box = {glm::min(box.min, vertex.position), glm::max(box.max, vertex.position)};
    centre = box.Centre();
    for (const MeshVertex& vertex : mesh->vertices)
        radius = std::max(radius, glm::distance(centre, vertex.position));
}

} // namespace Engine
