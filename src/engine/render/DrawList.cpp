/*
 * Collects a frame's quads as clip-space vertices, indices and batches, in drawing order. Begin
 * empties the list, BeginPass sets the pass and projection for what follows, and AddQuad culls,
 * picks a batch and appends. Successive quads share a batch while pass, clip and texture page stay
 * the same.
 */
#include "engine/render/DrawList.h"

#include "engine/core/Application.h"

namespace Engine {
namespace {

/// Room for the heaviest frame of the game, so that none has to allocate.
constexpr std::size_t RESERVED_VERTICES = 32'768;
constexpr std::size_t RESERVED_INDICES = 65'536;
constexpr std::size_t RESERVED_BATCHES = 128;

/// From this share of the screen on, fetching no texels saves more than another draw call costs.
constexpr float LARGE_QUAD_SHARE = 0.04F;

bool IsSameClip(const std::optional<Rect>& first, const std::optional<Rect>& second)
{
    return first && second ? first->min == second->min && first->max == second->max : !first && !second;
}

float ShareOfScreen(const std::array<Vec4, 4>& corners)
{
    // Clip coordinates span 2 each way, hence the 4: a quad from -0.5 to 0.5 in both covers a
    // quarter of the screen. Only one diagonal is measured, so for a turned quad this is an
    // estimate.
    const Vec2 diagonal = Vec2(corners[2]) / corners[2].w - Vec2(corners[0]) / corners[0].w;
    return std::abs(diagonal.x * diagonal.y) / 4;
}

} // namespace

DrawList::DrawList()
{
    _vertices.reserve(RESERVED_VERTICES);
    _indices.reserve(RESERVED_INDICES);
    _batches.reserve(RESERVED_BATCHES);
}

void DrawList::Begin(Color background)
{
    _background = background;
    _vertexCount = 0;
    // Clearing keeps the capacity, so the room reserved by the constructor serves later frames
    // too.
    _vertices.clear();
    _indices.clear();
    _batches.clear();
}

void DrawList::BeginPass(EPass pass, const Mat4& projection)
{
    _pass = pass;
    _projection = projection;
    // A clip does not carry over into the next pass.
    _clip.reset();
}

void DrawList::BeginScreenPass()
{
    const Vec2 scale = 2.0F / Screen::Size();
    // Maps pixel 0 to -1 and the far edge to 1; on a screen 1080 wide, 540 gives 0.
    BeginPass(EPass::Overlay, Mat4(Vec4(scale.x, 0, 0, 0), Vec4(0, scale.y, 0, 0), Vec4(0), Vec4(-1, -1, 0, 1)));
}

void DrawList::AddQuad(const Mat4& transform, const Quad& quad)
{
    if (quad.bottomColor.a <= 0 && quad.topColor.a <= 0)
        return;

    std::array<Vec4, 4> corners;
    unsigned sharedOutCode = ~0U;
    for (std::size_t corner = 0; corner < corners.size(); ++corner) {
        corners[corner] = _projection * (transform * Vec4(quad.corners[corner], 1));
        // A bit survives only if all four corners share it, so a large quad is not dropped merely
        // because its corners lie off screen on different sides.
        sharedOutCode &= OutCode(corners[corner]);
    }
    if (sharedOutCode != 0)
        return;

    UseBatch(quad.texture.page == TextureRegion::NO_PAGE ? PageForBlank(corners) : quad.texture.page);
    const Rect& uv = quad.texture.uv;
    const DrawVertex::Bytes bottom = DrawVertex::PackBlended(quad.bottomColor, quad.additive);
    const DrawVertex::Bytes top = DrawVertex::PackBlended(quad.topColor, quad.additive);
    const std::uint32_t first = AddVertex(corners[0], bottom, uv.min);
    AddVertex(corners[1], bottom, {uv.max.x, uv.min.y});
    AddVertex(corners[2], top, uv.max);
    AddVertex(corners[3], top, {uv.min.x, uv.max.y});
    AddQuadrilateral(first);
}

std::span<const DrawBatch> DrawList::Batches() const
{
    // The last batch may have been opened without receiving any indices; it is left out.
    const bool endsEmpty = !_batches.empty() && _batches.back().indexCount == 0;
    return std::span(_batches).first(_batches.size() - (endsEmpty ? 1 : 0));
}

bool DrawList::Continues(const DrawBatch& batch) const
{
    return batch.pass == _pass && IsSameClip(batch.clip, _clip);
}

/// Every page is white at (0, 0), so a small blank quad can join whichever batch is open.
int DrawList::PageForBlank(const std::array<Vec4, 4>& corners) const
{
    const bool joins = !_batches.empty() && Continues(_batches.back()) && ShareOfScreen(corners) < LARGE_QUAD_SHARE;
    return joins ? _batches.back().page : TextureRegion::NO_PAGE;
}

void DrawList::UseBatch(int page)
{
    // Dropping an unused batch brings the one before it back to the end, where it may be continued
    // instead of split.
    if (!_batches.empty() && _batches.back().indexCount == 0)
        _batches.pop_back();
    if (_batches.empty() || !Continues(_batches.back()) || _batches.back().page != page)
        _batches.push_back({_pass, page, _clip, _indices.size(), 0});
}

} // namespace Engine
