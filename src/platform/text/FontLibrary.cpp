/*
 * Sets up Pango layouts for a language and gives the glyphs they use compact ids that can be
 * turned back into something to draw. NewLayout picks the font families, and Pango chooses among
 * them for each piece of text. IdOf then records the font it chose, with its weight, as a numbered
 * face, and Find looks that face up again. An id therefore only has a meaning in the library that
 * gave it out.
 */
#include "platform/text/FontLibrary.h"

#include <string>

namespace Platform {

namespace {

/// A glyph's id is its face's number above its index in that face.
constexpr unsigned GLYPH_INDEX_BITS = 16;
constexpr unsigned GLYPH_INDEX_MASK = (1U << GLYPH_INDEX_BITS) - 1;

/// No packaged rounded face is heavy enough for a toy, so bold ones are thickened with a round pen: the more, the more
/// room their shapes leave for it. In ems on each side.
struct Typeface {
    std::string_view family;
    float sentenceGrowth;
    float heavyGrowth;
};

/// In order of preference: Latin, Arabic, Thai, Cyrillic and the remaining alphabets. Han, kana and Hangul follow.
constexpr std::array TYPEFACES{
    Typeface{"Quicksand", 0.004F, 0.026F},
    Typeface{"Noto Sans Arabic", 0, 0.012F},
    Typeface{"Noto Sans Thai", 0, 0.01F},
    Typeface{"Noto Sans", 0, 0.015F},
};
constexpr Typeface DENSE_TYPEFACE{"Noto Sans CJK", 0, 0.006F};

// Chinese, Japanese and Korean share code points whose shapes differ by region, so the language
// decides between the variants. Any language not named here gets "SC".
std::string_view HanRegionOf(std::string_view language)
{
    if (language.starts_with("ja"))
        return "JP";
    if (language.starts_with("ko"))
        return "KR";
    return language == "zh-Hant" || language == "zh-TW" ? "TC" : "SC";
}

std::string FamilyListFor(std::string_view language)
{
    std::string families;
    for (const Typeface& typeface : TYPEFACES)
        families.append(typeface.family).append(",");
    // For "ja" the list ends in "Noto Sans,Noto Sans CJK JP", so the Han face only serves
    // characters that the families before it lack.
    return families.append(DENSE_TYPEFACE.family).append(" ").append(HanRegionOf(language));
}

float GrowthOf(PangoFont& font, bool heavy)
{
    const Owned<PangoFontDescription, pango_font_description_free> description(pango_font_describe(&font));
    const char* family = pango_font_description_get_family(description.get());
    const auto* const known = std::ranges::find(TYPEFACES, std::string_view(family ? family : ""), &Typeface::family);
    // The CJK families carry a region, as in "Noto Sans CJK JP", so they match no entry and get
    // the dense growth here, as does any other family that is not in the table.
    const Typeface& typeface = known != TYPEFACES.end() ? *known : DENSE_TYPEFACE;
    return heavy ? typeface.heavyGrowth : typeface.sentenceGrowth;
}

} // namespace

FontLibrary::FontLibrary()
    : _fontMap(pango_cairo_font_map_new()), _context(pango_font_map_create_context(_fontMap.get()))
{
    const Owned<cairo_font_options_t, cairo_font_options_destroy> options(cairo_font_options_create());
    // Hinting and rounding would fit shapes and distances to the pixels of one size. Without them
    // the measures taken at UNITS_PER_EM keep their proportions when scaled.
    cairo_font_options_set_hint_style(options.get(), CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options.get(), CAIRO_HINT_METRICS_OFF);
    pango_cairo_context_set_font_options(_context.get(), options.get());
    pango_context_set_round_glyph_positions(_context.get(), FALSE);
}

OwnedGObject<PangoLayout> FontLibrary::NewLayout(std::string_view language)
{
    const Owned<PangoFontDescription, pango_font_description_free> font(pango_font_description_new());
    pango_font_description_set_family(font.get(), FamilyListFor(language).c_str());
    pango_font_description_set_weight(font.get(), PANGO_WEIGHT_BOLD);
    pango_font_description_set_absolute_size(font.get(), UNITS_PER_EM);

    // The language belongs to the context that the layouts share, so it is set anew on each call,
    // before the layout is made.
    pango_context_set_language(_context.get(), pango_language_from_string(std::string(language).c_str()));
    OwnedGObject<PangoLayout> layout(pango_layout_new(_context.get()));
    pango_layout_set_font_description(layout.get(), font.get());
    return layout;
}

Engine::GlyphId FontLibrary::IdOf(PangoFont& font, bool heavy, PangoGlyph glyph)
{
    // A font used both heavy and not heavy becomes two faces, because their growth differs.
    auto face =
        std::ranges::find_if(_faces, [&](const Face& met) { return met.font.get() == &font && met.heavy == heavy; });
    // The reference keeps the font alive, so that its address, by which faces are told apart,
    // cannot pass to another font. New faces go at the end, which leaves the numbers in earlier
    // ids as they were.
    if (face == _faces.end())
        face = _faces.insert(face, {OwnedGObject<PangoFont>(g_object_ref(&font)), heavy, GrowthOf(font, heavy)});
    // Glyph 37 of face 2 becomes 2 * 65536 + 37 = 131109.
    return static_cast<Engine::GlyphId>(face - _faces.begin()) << GLYPH_INDEX_BITS | (glyph & GLYPH_INDEX_MASK);
}

FontLibrary::Glyph FontLibrary::Find(Engine::GlyphId id) const
{
    // Undoes IdOf: 131109 gives face 2 here and glyph 37 below. A face number that was never given
    // out makes `at` throw.
    const Face& face = _faces.at(id >> GLYPH_INDEX_BITS);
    cairo_scaled_font_t* font = pango_cairo_font_get_scaled_font(PANGO_CAIRO_FONT(face.font.get()));
    return {cairo_scaled_font_get_font_face(font), id & GLYPH_INDEX_MASK, face.growth};
}

} // namespace Platform
