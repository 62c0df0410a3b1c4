#pragma once

#include "engine/render/Mesh.h"

#include <array>

namespace Engine {

/// What drawing needs to know of a mesh beyond its vertices, worked out once and shared by all who draw it.
struct PreparedMesh {
    struct Face {
        /// Its product with a homogeneous point is positive in front of the face.
        Vec4 plane;
        std::array<std::uint16_t, 3> vertices;
    };

    /// A convex edge between two faces, or the rim of an open shell. It is part of the outline while just one of its
    /// faces is turned to the viewer.
    struct Ridge {
        /// In the order in which the first face runs through them.
        std::array<std::uint16_t, 2> vertices;
        /// At a rim the second is one past the mesh's last face.
        std::array<std::uint32_t, 2> faces;
    };

    static std::shared_ptr<const PreparedMesh> Of(const SharedMesh& mesh);

    explicit PreparedMesh(SharedMesh source);

    Vec3 Point(std::uint16_t vertex) const { return mesh->vertices[vertex].position; }

    SharedMesh mesh;
    /// Without those that have no area.
    std::vector<Face> faces;
    std::vector<Ridge> ridges;
    /// A sphere around it all.
    Vec3 centre{0};
    float radius = 0;
};

} // namespace Engine
