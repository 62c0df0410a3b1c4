#pragma once

#include "engine/core/Color.h"
#include "engine/render/TextureAtlas.h"

#include <array>
#include <optional>
#include <span>

namespace Engine {

/// A textured, tinted and blended quadrilateral. Corners go bottom left, bottom right, top right, top left.
struct Quad {
    std::array<Vec3, 4> corners;
    TextureRegion texture;
    Color bottomColor;
    Color topColor;
    /// Adds its light to what is behind it instead of covering it.
    bool additive = false;
};

/// The stages of a frame, in the order in which they are drawn.
enum class EPass {
    /// Hides what is behind it. A vertex's alpha is how much light it gets: see DrawVertex.
    Solid,
    /// Blended, and at most once for each pixel.
    Shadow,
    /// Blended, and hidden by what is solid.
    Blended,
    /// Blended over everything.
    Overlay,
};

struct DrawVertex {
    /// Solid pixels take the shade's tint below the first of these alphas and a highlight above the second.
    static constexpr float SHADE_EDGE = 0.56F;
    static constexpr float HIGHLIGHT_EDGE = 0.93F;
    /// Between the two, for colours that are to stay as they are.
    static constexpr float PLAIN_LIGHT = 0.75F;

    using Bytes = std::array<std::uint8_t, 4>;

    static Bytes Pack(Color color)
    {
        // NOLINTNEXTLINE(bugprone-incorrect-roundings): never negative, and lround is too slow for every vertex
        const auto toByte = [](float channel) { return static_cast<std::uint8_t>(Clamp01(channel) * 255 + 0.5F); };
        return {toByte(color.r), toByte(color.g), toByte(color.b), toByte(color.a)};
    }

    /// Premultiplied, so that covering and adding share one blend function, and therefore one batch.
    static Bytes PackBlended(Color color, bool additive)
    {
        return Pack((color * Clamp01(color.a)).WithAlpha(additive ? 0 : color.a));
    }

    /// In clip coordinates.
    Vec4 position;
    Vec2 uv;
    Bytes color;
};

/// Triangles that one draw call can take.
struct DrawBatch {
    EPass pass = EPass::Solid;
    int page = TextureRegion::NO_PAGE;
    /// In screen pixels.
    std::optional<Rect> clip;
    std::size_t firstIndex = 0;
    std::size_t indexCount = 0;
};

/// One frame as vertices and batches, ready for a video device. It keeps its memory from frame to frame.
class DrawList {
public:
    DrawList();

    /// Later quads cover earlier ones. The corners are taken through `transform` (homogeneous, so it may hold a
    /// perspective) into world units while a camera draws, and into screen pixels while the canvases draw.
    void AddQuad(const Mat4& transform, const Quad& quad);
    /// Cuts the canvases' following quads to a rectangle of screen pixels.
    void SetClip(std::optional<Rect> pixels) { _clip = pixels; }

    /// Empties the list for a frame that starts from this colour.
    void Begin(Color background);
    /// Passes must come in their order. `projection` takes the following quads to clip coordinates.
    void BeginPass(EPass pass, const Mat4& projection);
    /// The canvases' pass: the overlay, in screen pixels.
    void BeginScreenPass();

    /// Untextured triangles: call BeginTriangles, then add vertices, and triangles of the indices that they got.
    void BeginTriangles() { UseBatch(TextureRegion::NO_PAGE); }

    std::uint32_t AddVertex(const Vec4& position, DrawVertex::Bytes color, Vec2 uv = Vec2(0))
    {
        _vertices.push_back({position, uv, color});
        return _vertexCount++;
    }

    void AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c)
    {
        _indices.push_back(a);
        _indices.push_back(b);
        _indices.push_back(c);
        _batches.back().indexCount += 3;
    }

    /// Of the four vertices from `first` on, which go round it.
    void AddQuadrilateral(std::uint32_t first)
    {
        AddTriangle(first, first + 1, first + 2);
        AddTriangle(first, first + 2, first + 3);
    }

    Color Background() const { return _background; }
    std::span<const DrawVertex> Vertices() const { return _vertices; }
    std::span<const std::uint32_t> Indices() const { return _indices; }
    /// None is empty.
    std::span<const DrawBatch> Batches() const;

private:
    bool Continues(const DrawBatch& batch) const;
    int PageForBlank(const std::array<Vec4, 4>& corners) const;
    void UseBatch(int page);

    Color _background;
    EPass _pass = EPass::Solid;
    Mat4 _projection{1};
    std::optional<Rect> _clip;
    std::uint32_t _vertexCount = 0;
    std::vector<DrawVertex> _vertices;
    std::vector<std::uint32_t> _indices;
    std::vector<DrawBatch> _batches;
};

/// One bit for each side of the view that a point in clip coordinates lies beyond. A shape whose corners share a bit
/// cannot be seen.
inline unsigned OutCode(const Vec4& point)
{
    return (point.x < -point.w ? 1U : 0U) | (point.x > point.w ? 2U : 0U) | (point.y < -point.w ? 4U : 0U) |
           (point.y > point.w ? 8U : 0U) | (point.z < -point.w ? 16U : 0U) | (point.z > point.w ? 32U : 0U);
}

} // namespace Engine
