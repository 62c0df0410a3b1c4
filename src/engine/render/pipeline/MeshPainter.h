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

    /// Without a viewpoint both sides of each face show.
    void PaintSurface(DrawList& list, const PreparedMesh& mesh, const Mat4& toClip, const SurfaceShader& shader,
                      std::optional<Vec4> viewpoint);
    /// Follows PaintSurface, whose findings it uses.
    void PaintOutline(CameraView& view, const PreparedMesh& mesh, const Mat4& toClip, const SurfaceShader& shader,
                      float width, bool mirrored) const;

    std::vector<Emitted> _emitted;
    std::vector<std::uint8_t> _faceShows;
};

} // namespace Engine
