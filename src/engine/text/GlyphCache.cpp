/*
 * Chooses pens in coarse steps and keeps one atlas picture for each pair of glyph and pen.
 * `PenFor` rounds size, spread and drop, so that near-equal requests end in the same key; `Get`
 * looks that key up and rasterises on a miss. The map is valid for one atlas generation only.
 */
#include "engine/text/GlyphCache.h"

#include "engine/core/Host.h"

namespace Engine {

namespace {

/// Glyphs land between screen pixels; drawn from a larger picture, they stay sharp there.
constexpr float MIN_GLYPH_DENSITY = 1.6F;
/// Larger glyphs have strokes wide enough to do without, and would crowd the atlas. In pixels.
constexpr float MAX_OVERSIZED_PEN = 48;
constexpr float PEN_SIZE_RATIO = 1.25F;
constexpr float MIN_PEN_SIZE = 12;
constexpr float MAX_PEN_SIZE = 224;
constexpr float PEN_STEPS_PER_PIXEL = 2;
// The most that fits the 8 bits each of spread and drop in the key: 127.5 pixels in half-pixel
// steps.
constexpr float MAX_PEN_STEPS = 255;

float PenSteps(float pixels)
{
    return std::clamp(std::round(pixels * PEN_STEPS_PER_PIXEL), 0.0F, MAX_PEN_STEPS);
}

std::uint64_t GlyphKey(GlyphId glyph, const GlyphPen& pen)
{
    const auto bits = [](float value) { return static_cast<std::uint64_t>(value); };
    // The glyph takes bits 0 to 31, the size 32 to 47, the spread 48 to 55 and the drop 56 to 63.
    // The size loses any fraction, but `PenFor` gives whole pixels.
    return glyph | bits(pen.size) << 32U | bits(PenSteps(pen.spread)) << 48U | bits(PenSteps(pen.drop)) << 56U;
}

CachedGlyph AddGlyphToAtlas(GlyphId glyph, const GlyphPen& pen)
{
    const GlyphPicture picture = CurrentHost().text->Rasterise(glyph, pen);
    if (picture.bitmap.pixels.empty())
        return {};
    const Vec2 size(picture.bitmap.width, picture.bitmap.height);
    // Dividing by the pen size turns pixels into ems, so the area fits text of any size.
    return {TextureAtlas::Current().Add(picture.bitmap),
            {picture.corner / pen.size, (picture.corner + size) / pen.size}};
}

} // namespace

GlyphPen GlyphCache::PenFor(float size, float spread, float drop)
{
    const float oversized = std::min(size * MIN_GLYPH_DENSITY, MAX_OVERSIZED_PEN);
    const float wanted = std::min(std::max(size * TextureAtlas::Current().Density(), oversized), MAX_PEN_SIZE);
    float pixels = MIN_PEN_SIZE;
    // At density 1, size 20 wants 32 pixels; the steps run 12, 15, 19, 24, 30, 38, so the pen is
    // 38. The cap of 224 applies to the wanted size, and the step that reaches it is 231.
    while (pixels < wanted)
        pixels = std::round(pixels * PEN_SIZE_RATIO);
    // With a 38 pixel pen, 0.05 em is 1.9 pixels and becomes 2.
    const auto toPixels = [&](float ems) { return PenSteps(ems * pixels) / PEN_STEPS_PER_PIXEL; };
    return {pixels, toPixels(spread), toPixels(drop)};
}

CachedGlyph GlyphCache::Get(GlyphId glyph, const GlyphPen& pen)
{
    // Must come before the lookup, since entries from another generation point at regions the
    // atlas no longer keeps.
    if (const int generation = TextureAtlas::Current().Generation(); generation != _generation) {
        _generation = generation;
        _glyphs.clear();
    }
    const auto [entry, isNew] = _glyphs.try_emplace(GlyphKey(glyph, pen));
    // An empty picture is stored as well, so a blank glyph is not rasterised again.
    if (isNew)
        entry->second = AddGlyphToAtlas(glyph, pen);
    return entry->second;
}

} // namespace Engine
