#pragma once

#include "engine/render/TextureAtlas.h"
#include "engine/text/ITextShaper.h"

#include <unordered_map>

namespace Engine {

/// A glyph's picture in the atlas.
struct CachedGlyph {
    TextureRegion texture;
    /// What the picture covers, in ems from the glyph's position.
    Rect area;
};

/// Rasterises each glyph once for each pen, and keeps it for as long as the atlas does.
class GlyphCache {
public:
    /// The pen for a text of that size in canvas units, with its outline and drop in ems. Pens come in steps, so that
    /// texts of similar size share their glyphs.
    static GlyphPen PenFor(float size, float spread, float drop);

    CachedGlyph Get(GlyphId glyph, const GlyphPen& pen);

private:
    std::unordered_map<std::uint64_t, CachedGlyph> _glyphs;
    int _generation = 0;
};

} // namespace Engine
