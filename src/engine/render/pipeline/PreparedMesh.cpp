#include "engine/render/pipeline/PreparedMesh.h"

#include "engine/core/GameLocal.h"

#include <unordered_map>

namespace Engine {
namespace {

/// Vertices in one cell of a grid this fine count as one corner.
constexpr float WELD_CELLS_PER_UNIT = 4096;

using WeldCell = std::array<long, 3>;

WeldCell WeldCellOf(Vec3 position)
{
    const Vec3 scaled = position * WELD_CELLS_PER_UNIT;
    return {std::lround(scaled.x), std::lround(scaled.y), std::lround(scaled.z)};
}

float AngleBetween(Vec3 first, Vec3 second)
{
    return std::atan2(glm::length(glm::cross(first, second)), glm::dot(first, second));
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

PreparedMesh::PreparedMesh(SharedMesh source) : mesh(std::move(source))
{
    const std::vector<std::uint16_t> cornerOf = Weld();
    const std::vector<std::uint16_t>& indices = mesh->indices;
    faces.reserve(indices.size() / 3);
    for (std::size_t index = 0; index + 2 < indices.size(); index += 3)
        AddFace({indices[index], indices[index + 1], indices[index + 2]}, cornerOf);

    for (Corner& corner : corners) {
        if (const float length = glm::length(corner.normal); length > 0)
            corner.normal /= length;
    }
    Enclose();
}

std::vector<std::uint16_t> PreparedMesh::Weld()
{
    std::vector<std::pair<WeldCell, std::size_t>> byCell;
    byCell.reserve(mesh->vertices.size());
    for (const MeshVertex& vertex : mesh->vertices)
        byCell.emplace_back(WeldCellOf(vertex.position), byCell.size());
    std::ranges::sort(byCell);

    std::vector<std::uint16_t> cornerOf(byCell.size());
    for (std::size_t rank = 0; rank < byCell.size(); ++rank) {
        const auto& [cell, vertex] = byCell[rank];
        if (rank == 0 || cell != byCell[rank - 1].first)
            corners.push_back({mesh->vertices[vertex].position, Vec3(0)});
        cornerOf[vertex] = static_cast<std::uint16_t>(corners.size() - 1);
    }
    return cornerOf;
}

void PreparedMesh::AddFace(Triangle vertices, const std::vector<std::uint16_t>& cornerOf)
{
    const Triangle welded{cornerOf.at(vertices[0]), cornerOf.at(vertices[1]), cornerOf.at(vertices[2])};
    const auto point = [&](std::size_t corner) { return corners[welded[corner % 3]].position; };
    const Vec3 area = glm::cross(point(1) - point(0), point(2) - point(0));
    if (glm::length(area) <= 0)
        return;

    const Vec3 normal = glm::normalize(area);
    faces.push_back({Vec4(normal, -glm::dot(normal, point(0))), vertices, welded});
    // Weighing by angle makes a corner's normal independent of how the faces around it are cut into triangles.
    for (std::size_t corner = 0; corner < 3; ++corner) {
        const float angle = AngleBetween(point(corner + 1) - point(corner), point(corner + 2) - point(corner));
        corners[welded[corner]].normal += normal * angle;
    }
}

void PreparedMesh::Enclose()
{
    if (corners.empty())
        return;
    Bounds box{corners[0].position, corners[0].position};
    for (const Corner& corner : corners)
        box = {glm::min(box.min, corner.position), glm::max(box.max, corner.position)};
    centre = box.Centre();
    for (const Corner& corner : corners)
        radius = std::max(radius, glm::distance(centre, corner.position));
}

} // namespace Engine
