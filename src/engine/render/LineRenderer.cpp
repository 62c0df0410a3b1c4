/*
 * Draws a flat ribbon between two points and turns it about its own line towards the camera.
 * Enqueue bounds the line with a sphere for the render queue; Draw then picks a region of the
 * atlas and passes it to DrawRibbon, which adds the quads to the view's list. Both read the points
 * through WorldPoint, so the line follows its object.
 */
#include "engine/render/LineRenderer.h"

#include "engine/render/pipeline/RenderQueue.h"

namespace Engine {
namespace {

constexpr float CORE_WIDTH_SHARE = 0.38F;
constexpr float MOST_REPEATS = 64;

} // namespace

void LineRenderer::SetWidth(float start, float end)
{
    _startWidth = start;
    _endWidth = end;
}

Vec3 LineRenderer::WorldPoint(int point) const
{
    return Object().WorldMatrix() * Vec4(Position(point), 1);
}

void LineRenderer::Enqueue(const CameraView& view, RenderQueue& queue)
{
    const Vec3 start = WorldPoint(0);
    const Vec3 end = WorldPoint(1);
    // Half the length plus half the greater width reaches past the ribbon's corners from its
    // midpoint.
    const float radius = (glm::distance(start, end) + std::max(_startWidth, _endWidth) * widthMultiplier) / 2;
    queue.Add(view, *this, EPass::Blended, {(start + end) / 2.0F, radius});
}

void LineRenderer::Draw(CameraView& view, int /*piece*/)
{
    TextureAtlas& atlas = TextureAtlas::Current();
    if (_material.mainTexture) {
        DrawRibbon(view, atlas.RegionOf(*_material.mainTexture), _material.mainColor, 1);
        return;
    }
    DrawRibbon(view, atlas.Pulse(), _material.mainColor, 1);
    // The core comes after the glow so that it lies on top, and takes over the material's alpha so
    // that both fade together.
    DrawRibbon(view, atlas.Pulse(), Color{}.WithAlpha(_material.mainColor.a), CORE_WIDTH_SHARE);
}

/// A region of the atlas cannot wrap around, so each repeat of the texture is a quad of its own.
void LineRenderer::DrawRibbon(CameraView& view, const TextureRegion& texture, Color color, float widthShare) const
{
    const Vec3 start = WorldPoint(0);
    const Vec3 span = WorldPoint(1) - start;
    const Vec3 sideways = glm::cross(span, view.eye - start);
    // The cross product vanishes when the points coincide or the line aims straight at the eye;
    // normalizing it would then divide by zero.
    if (glm::length(sideways) <= 0)
        return;

    const Vec3 side = glm::normalize(sideways) * (widthMultiplier * widthShare / 2);
    const auto edge = [&](float along, float sign) {
        return start + span * along + side * (sign * Lerp(_startWidth, _endWidth, along));
    };
    // The lower bound also keeps the division by `repeats` below from meeting zero.
    const float repeats = std::clamp(_material.mainTextureScale.x, 1 / MOST_REPEATS, MOST_REPEATS);
    const float offset = glm::fract(_material.mainTextureOffset.x);

    Quad quad{.texture = texture, .bottomColor = color, .topColor = color};
    quad.additive = _material.shader == EShader::Additive;
    for (int repeat = 0; static_cast<float>(repeat) < offset + repeats; ++repeat) {
        const float before = static_cast<float>(repeat) - offset;
        // Trims the first and last repeat to the line's ends. With offset 0.25 and scale 2, three
        // quads take the texture's parts 0.25 to 1, 0 to 1 and 0 to 0.25, and cover the line from
        // 0 to 0.375, 0.875 and 1.
        const Vec2 cut(Clamp01(-before), Clamp01(repeats - before));
        const Vec2 along = (before + cut) / repeats;
        quad.corners = {edge(along.x, -1), edge(along.y, -1), edge(along.y, 1), edge(along.x, 1)};
        quad.texture.uv.min.x = Lerp(texture.uv.min.x, texture.uv.max.x, cut.x);
        quad.texture.uv.max.x = Lerp(texture.uv.min.x, texture.uv.max.x, cut.y);
        view.list.AddQuad(Mat4(1), quad);
    }
}

} // namespace Engine
