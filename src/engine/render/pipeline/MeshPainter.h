#pragma once

#include "engine/render/pipeline/CameraView.h"
#include "engine/render/pipeline/PreparedMesh.h"

namespace Engine {

class SurfaceShader;

/// Puts meshes into the draw list. A software rasteriser pays dearly for each triangle, so only those that can be seen
/// reach it, and only their vertices are transformed and shaded.
class MeshPainter {
public:
    static MeshPainter& Current();

    MeshPainter();

    void Paint(CameraView& view, const PreparedMesh& mesh, const Mat4& pose, const Material& material);

private:
    /// What is known so far of a vertex of the mesh in hand.
    struct Emitted {
        static constexpr std::uint32_t NOT_YET = ~0U;

        std::uint32_t index = NOT_YET;
        unsigned outCode = 0;
    };

    struct ShadedVertex {
        Vec4 position;
        DrawVertex::Bytes color;
    };

    void PaintSurface(DrawList& list, const PreparedMesh& mesh, const Mat4& toClip, const SurfaceShader& shader,
                      std::optional<Vec4> viewpoint);
    void PaintOutline(DrawList& list, const PreparedMesh& mesh, const Mat4& toClip, const SurfaceShader& shader,
                      Vec4 viewpoint, Vec2 width);

    template <class Shade>
    void AddTriangle(DrawList& list, const PreparedMesh::Triangle& triangle, const Shade& shade);

    std::vector<Emitted> _emitted;
    /// For each corner, whether a face that is turned to the viewer meets it.
    std::vector<std::uint8_t> _touchesFront;
};

} // namespace Engine
