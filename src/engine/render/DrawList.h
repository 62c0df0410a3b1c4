#pragma once

#include "engine/core/Color.h"
#include "engine/render/TextureAtlas.h"

#include <array>
#include <optional>

namespace Engine {

/// A textured, tinted and blended quadrilateral. Corners go bottom left, bottom right, top right, top left.
struct Quad {
    std::array<Vec3, 4> corners;
    TextureRegion texture;
    Color bottomColor;
    Color topColor;
};

/// One frame as vertices and batches, ready for a video device.
class DrawList {
public:
    /// Later quads cover earlier ones. The corners are taken through `transform` (homogeneous, so it may hold a
    /// perspective) into world units while a camera draws, and into screen pixels while the canvases draw.
    void AddQuad(const Mat4& transform, const Quad& quad);
    /// Cuts the canvases' following quads to a rectangle of screen pixels.
    void SetClip(std::optional<Rect> pixels);
};

} // namespace Engine
