#pragma once

#include "engine/render/Renderer.h"
#include "engine/render/pipeline/CameraView.h"

namespace Engine {

/// The pieces that the camera sees in one frame, sorted into the order in which they are drawn.
class RenderQueue {
public:
    static EPass PassOf(EShader shader);

    RenderQueue();

    /// Asks every active renderer for its pieces.
    void Gather(const CameraView& view);
    /// Leaves out a piece that is not in view.
    void Add(const CameraView& view, Renderer& renderer, EPass pass, const Sphere& bounds, int piece = 0);
    bool IsEmpty() const { return _pieces.empty(); }
    void Draw(CameraView& view, EPass pass) const;

private:
    struct Piece {
        EPass pass;
        int order;
        float rank;
        /// Settles ties, so that nothing flickers.
        std::size_t arrival;
        Renderer* renderer;
        int number;
    };

    std::vector<Piece> _pieces;
};

} // namespace Engine
