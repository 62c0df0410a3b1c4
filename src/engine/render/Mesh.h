#pragma once

#include "engine/core/Color.h"
#include "engine/core/Math.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Engine {

struct MeshVertex {
    Vec3 position{0};
    Vec3 normal{0, 1, 0};
    Color color;
};

/// Vertex-coloured triangles. A triangle (a, b, c) faces the way of cross(b - a, c - a); its back is not drawn.
struct Mesh {
    std::vector<MeshVertex> vertices;
    std::vector<std::uint16_t> indices;
};

/// Meshes never change once built, so any number of renderers share one.
using SharedMesh = std::shared_ptr<const Mesh>;

} // namespace Engine
