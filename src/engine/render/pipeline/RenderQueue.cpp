/*
 * Collects the pieces of one frame into a single list, sorted by pass first, and draws it one pass
 * at a time. Gather empties the list, hands the queue to each active renderer to Add to, then
 * sorts; Draw relies on that order.
 */
#include "engine/render/pipeline/RenderQueue.h"

#include <tuple>

namespace Engine {

EPass RenderQueue::PassOf(EShader shader)
{
    if (shader == EShader::Transparent || shader == EShader::Additive)
        return EPass::Blended;
    return shader == EShader::PlanarShadow ? EPass::Shadow : EPass::Solid;
}

RenderQueue::RenderQueue()
{
    constexpr std::size_t RESERVED_PIECES = 1024;
    _pieces.reserve(RESERVED_PIECES);
}

void RenderQueue::Gather(const CameraView& view)
{
    _pieces.clear();
    Renderer::Active().ForEach([&](Renderer& renderer) { renderer.Enqueue(view, *this); });
    std::ranges::sort(_pieces, {},
                      [](const Piece& piece) { return std::tie(piece.pass, piece.order, piece.rank, piece.arrival); });
}

void RenderQueue::Add(const CameraView& view, Renderer& renderer, EPass pass, const Sphere& bounds, int piece)
{
    if (!view.Sees(bounds))
        return;
    if (pass == EPass::Blended && renderer.onTop)
        pass = EPass::Overlay;
    // Solids go from near to far and the wide ground late, so that hidden pixels are never shaded.
    const float depth = view.DepthOf(bounds.centre);
    // Within one pass and order, a solid at depth 10 with radius 2 ranks 12 and one with radius 50
    // ranks 60, so it comes later. In other passes depths 10 and 30 rank -10 and -30, so the
    // farther one comes first.
    const float rank = pass == EPass::Solid ? depth + bounds.radius : -depth;
    _pieces.push_back({pass, renderer.order, rank, _pieces.size(), &renderer, piece});
}

void RenderQueue::Draw(CameraView& view, EPass pass) const
{
    view.list.BeginPass(pass, view.viewProjection);
    for (const Piece& piece : _pieces) {
        if (piece.pass == pass)
            piece.renderer->Draw(view, piece.number);
    }
}

} // namespace Engine
