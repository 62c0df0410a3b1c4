#pragma once

#include "engine/render/Mesh.h"
#include "engine/render/pipeline/CameraView.h"

namespace Engine {

/// Colours the vertices of one mesh by its material. Doing so here leaves the device next to nothing to do for each
/// pixel, and lets surfaces of every material share a draw call.
class SurfaceShader {
public:
    /// `normalMatrix` takes the mesh's normals into the world.
    SurfaceShader(const CameraView& view, const Material& material, const glm::mat3& normalMatrix);

    DrawVertex::Bytes Shade(const MeshVertex& vertex, float depth) const;
    DrawVertex::Bytes ShadeOutline(float depth) const;

private:
    /// The cosine of the angle between the normal and the way to the sun.
    float Sunlight(Vec3 normal) const;
    Color EvenlyLit(Color color, Vec3 normal) const;
    DrawVertex::Bytes Fogged(Color color, float light, float depth) const;

    const CameraView& _view;
    const Material& _material;
    glm::mat3 _normalMatrix;
    /// Its alpha is the most that it may cover.
    Color _fog;
    Color _dusk;
};

} // namespace Engine
