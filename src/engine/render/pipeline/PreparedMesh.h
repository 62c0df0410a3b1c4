#pragma once

#include "engine/render/Mesh.h"

#include <array>

namespace Engine {

/// What drawing needs to know of a mesh beyond its vertices, worked out once and shared by all who draw it.
struct PreparedMesh {
    using Triangle = std::array<std::uint16_t, 3>;

    struct Face {
        /// Its product with a homogeneous point is positive in front of the face.
        Vec4 plane;
        Triangle vertices;
        Triangle corners;
    };

    /// All the vertices at one position. An outline grows along their common normal, so it does not split at creases.
    struct Corner {
        Vec3 position;
        Vec3 normal;
    };

    static std::shared_ptr<const PreparedMesh> Of(const SharedMesh& mesh);

    explicit PreparedMesh(SharedMesh source);

    SharedMesh mesh;
    /// Without those that have no area.
    std::vector<Face> faces;
    std::vector<Corner> corners;
    /// A sphere around it all.
    Vec3 centre{0};
    float radius = 0;

private:
    /// Returns the corner of each vertex.
    std::vector<std::uint16_t> Weld();
    void AddFace(Triangle vertices, const std::vector<std::uint16_t>& cornerOf);
    void Enclose();
};

} // namespace Engine
