#pragma once

#include "engine/render/Mesh.h"

/// A white cube of side 1 around the origin, with a normal of its own for each face.
inline Engine::SharedMesh UnitCube()
{
    using Engine::Vec3;
    Engine::Mesh mesh;
    for (int face = 0; face < 6; ++face) {
        Vec3 normal(0);
        Vec3 across(0);
        normal[face % 3] = face < 3 ? 1 : -1;
        across[(face + 1) % 3] = 1;
        const Vec3 upwards = glm::cross(normal, across);
        for (const Vec3 corner : {-across - upwards, across - upwards, across + upwards, upwards - across})
            mesh.vertices.push_back({(normal + corner) / 2.0F, normal});
        for (const int corner : {0, 1, 2, 0, 2, 3})
            mesh.indices.push_back(static_cast<std::uint16_t>(face * 4 + corner));
    }
    return std::make_shared<const Engine::Mesh>(std::move(mesh));
}
