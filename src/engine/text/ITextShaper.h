#pragma once

#include "engine/core/Math.h"
#include "engine/core/Pinned.h"
#include "engine/render/Bitmap.h"

#include <string_view>
#include <vector>

namespace Engine {

/// One glyph of one face. It means something only to the shaper that gave it out.
using GlyphId = std::uint32_t;

/// Shaped text has no size of its own: lengths are in ems, y points up, and a line starts at the origin, on its
/// baseline.
struct ShapedGlyph {
    GlyphId id = 0;
    Vec2 position{0};
};

struct ShapedLine {
    /// From left to right, without the blank ones.
    std::vector<ShapedGlyph> glyphs;
    float width = 0;
    /// How far the ink reaches above and below the baseline.
    float ascent = 0;
    float descent = 0;
    bool rightToLeft = false;
};

struct ShapedText {
    std::vector<ShapedLine> lines;
    bool hasMissingGlyphs = false;
};

struct ShapeRequest {
    /// UTF-8.
    std::string_view text;
    std::string_view language;
    bool heavy = true;
    /// In ems. Lines break between words only, so a long word may stick out.
    float wrapWidth = UNLIMITED;
};

/// How a glyph is drawn, in pixels.
struct GlyphPen {
    float size = 0;
    /// Grows the shape on every side, with round corners.
    float spread = 0;
    /// Drags the grown shape downwards.
    float drop = 0;
};

/// White, with the glyph's coverage as its alpha.
struct GlyphPicture {
    Bitmap bitmap;
    /// The bitmap's bottom left corner, in pixels from the glyph's position.
    Vec2 corner{0};
};

/// Turns text of any script into glyphs, and glyphs into pictures. Called on the main thread.
class ITextShaper : Pinned {
public:
    virtual ~ITextShaper() = default;

    virtual ShapedText Shape(const ShapeRequest& request) = 0;
    virtual GlyphPicture Rasterise(GlyphId glyph, const GlyphPen& pen) = 0;
};

} // namespace Engine
