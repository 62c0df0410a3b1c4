/*
 * Turns text into lines of placed glyphs with Pango, and single glyphs into bitmaps with Cairo.
 * Shape lays text out at the one shaping size and returns lengths in ems, with glyph ids from the
 * FontLibrary. Rasterise looks such an id up in the same library, traces the outline at the pen's
 * size and paints it. Pango and Cairo count y downwards while the results count it upwards, so
 * signs flip where values leave the helpers.
 */
#include "platform/text/PangoTextShaper.h"

#include "platform/text/FontLibrary.h"

namespace Platform {

using namespace Engine;

namespace {

using CairoSurface = Owned<cairo_surface_t, cairo_surface_destroy>;
using CairoCanvas = Owned<cairo_t, cairo_destroy>;
using CairoPath = Owned<cairo_path_t, cairo_path_destroy>;

// UNITS_PER_EM is 64 * PANGO_SCALE, which is 65536, so 32768 Pango units are 0.5 em.
float ToEms(int pangoUnits)
{
    return static_cast<float>(pangoUnits) / FontLibrary::UNITS_PER_EM;
}

/// Unicode lets Korean break between any two syllables, but its readers expect words to stay whole.
void KeepWordsWhole(PangoLayout& layout)
{
    const std::string_view text = pango_layout_get_text(&layout);
    const Owned<PangoAttrList, pango_attr_list_unref> attributes(pango_attr_list_new());
    for (std::size_t start = 0; start < text.size();) {
        // Offsets are in bytes, as Pango wants them. For "ab cd" the ranges are 0 to 2 and 3 to 5;
        // the last word finds no separator, so its end is cut to the text's size.
        const std::size_t end = std::min(text.find_first_of(" \n", start), text.size());
        PangoAttribute* word = pango_attr_allow_breaks_new(FALSE);
        word->start_index = static_cast<guint>(start);
        word->end_index = static_cast<guint>(end);
        // The list takes over the attribute, so nothing here frees it.
        pango_attr_list_insert(attributes.get(), word);
        start = end + 1;
    }
    // The layout takes its own reference to the list, which may therefore be released on return.
    pango_layout_set_attributes(&layout, attributes.get());
}

void AppendRun(const PangoGlyphItem& run, bool heavy, FontLibrary& fonts, ShapedLine& line)
{
    PangoFont* font = run.item->analysis.font;
    for (const PangoGlyphInfo& info : std::span(run.glyphs->glyphs, static_cast<std::size_t>(run.glyphs->num_glyphs))) {
        PangoRectangle ink{};
        // Empty and unknown glyphs have no shape in the font to measure. Their ink stays zero, so
        // they are not drawn, yet still advance the line below.
        if (font && info.glyph != PANGO_GLYPH_EMPTY && (info.glyph & PANGO_GLYPH_UNKNOWN_FLAG) == 0)
            pango_font_get_glyph_extents(font, info.glyph, &ink, nullptr);
        if (ink.width > 0) {
            const Vec2 position(line.width + ToEms(info.geometry.x_offset), -ToEms(info.geometry.y_offset));
            line.glyphs.push_back({fonts.IdOf(*font, heavy, info.glyph), position});
            // Ink is measured from the baseline with y down, so ink.y is negative above it: -0.7
            // em for a glyph on the baseline gives an ascent of 0.7.
            line.ascent = std::max(line.ascent, position.y - ToEms(ink.y));
            line.descent = std::max(line.descent, ToEms(ink.y + ink.height) - position.y);
        }
        // Spaces count too, and the next glyph starts from this sum.
        line.width += ToEms(info.geometry.width);
    }
}

ShapedLine ReadLine(const PangoLayoutLine& source, bool heavy, FontLibrary& fonts)
{
    ShapedLine line{.rightToLeft = source.resolved_dir == PANGO_DIRECTION_RTL};
    // Pango lists the runs in visual order, from left to right, so adding up widths also places
    // right-to-left text.
    for (const GSList* run = source.runs; run; run = run->next)
        AppendRun(*static_cast<const PangoGlyphItem*>(run->data), heavy, fonts, line);
    return line;
}

/// A glyph's contours in pixels, with y pointing down as Cairo has it.
struct GlyphContours {
    CairoPath path;
    glm::dvec2 min{0};
    glm::dvec2 max{0};
};

GlyphContours TraceGlyph(const FontLibrary::Glyph& glyph, float size)
{
    // Cairo leaves out glyphs that lie outside the surface, so this one has no bounds.
    const CairoSurface surface(cairo_recording_surface_create(CAIRO_CONTENT_ALPHA, nullptr));
    const CairoCanvas canvas(cairo_create(surface.get()));
    cairo_set_font_face(canvas.get(), glyph.face);
    cairo_set_font_size(canvas.get(), size);
    const cairo_glyph_t atOrigin{glyph.index, 0, 0};
    cairo_glyph_path(canvas.get(), &atOrigin, 1);

    // The copy is needed because the path belongs to the canvas, which is gone when this returns.
    GlyphContours contours{CairoPath(cairo_copy_path(canvas.get()))};
    cairo_path_extents(canvas.get(), &contours.min.x, &contours.min.y, &contours.max.x, &contours.max.y);
    return contours;
}

void PaintGrown(cairo_t* canvas, const cairo_path_t& path, glm::dvec2 origin, double spread)
{
    // Rasterise may paint twice on one canvas; without the reset the second translation would add
    // to the first.
    cairo_identity_matrix(canvas);
    cairo_translate(canvas, origin.x, origin.y);
    cairo_append_path(canvas, &path);
    cairo_fill_preserve(canvas);
    cairo_set_line_join(canvas, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_width(canvas, 2 * spread);
    // Unlike the fill above, this also clears the path, so the next call starts with none.
    cairo_stroke(canvas);
}

Bitmap WhiteWithCoverage(cairo_surface_t* surface)
{
    // Cairo may still hold drawing back, and the pixels are read directly below.
    cairo_surface_flush(surface);
    Bitmap bitmap{cairo_image_surface_get_width(surface), cairo_image_surface_get_height(surface)};
    const std::uint8_t* row = cairo_image_surface_get_data(surface);
    bitmap.pixels.reserve(static_cast<std::size_t>(bitmap.width) * static_cast<std::size_t>(bitmap.height) * 4);
    // Cairo pads its rows, so the step is the stride and not the width.
    for (int y = 0; y < bitmap.height; ++y, row += cairo_image_surface_get_stride(surface)) {
        for (int x = 0; x < bitmap.width; ++x)
            bitmap.pixels.insert(bitmap.pixels.end(), {UINT8_MAX, UINT8_MAX, UINT8_MAX, row[x]});
    }
    return bitmap;
}

} // namespace

// Defined here because destroying the unique_ptr needs the whole FontLibrary, which the header
// only declares.
PangoTextShaper::PangoTextShaper() = default;
PangoTextShaper::~PangoTextShaper() = default;

FontLibrary& PangoTextShaper::Fonts()
{
    if (!_fonts)
        _fonts = std::make_unique<FontLibrary>();
    return *_fonts;
}

ShapedText PangoTextShaper::Shape(const ShapeRequest& request)
{
    const OwnedGObject<PangoLayout> layout = Fonts().NewLayout(request.language);
    // Pango expects valid UTF-8. The repaired copy also ends in a zero byte, which the length of
    // -1 below relies on.
    const Owned<char, g_free> text(g_utf8_make_valid(request.text.data(), std::ssize(request.text)));
    pango_layout_set_text(layout.get(), text.get(), -1);
    if (request.wrapWidth != UNLIMITED) {
        // A limit of 10 ems becomes 655360 units. It is kept at 1 or more because Pango takes -1
        // for no wrapping at all.
        pango_layout_set_width(layout.get(), std::max(Truncate<int>(request.wrapWidth * FontLibrary::UNITS_PER_EM), 1));
        if (request.language.starts_with("ko"))
            KeepWordsWhole(*layout);
    }

    ShapedText shaped{.hasMissingGlyphs = pango_layout_get_unknown_glyphs_count(layout.get()) > 0};
    for (const GSList* line = pango_layout_get_lines_readonly(layout.get()); line; line = line->next)
        shaped.lines.push_back(ReadLine(*static_cast<const PangoLayoutLine*>(line->data), request.heavy, Fonts()));
    return shaped;
}

GlyphPicture PangoTextShaper::Rasterise(GlyphId glyph, const GlyphPen& pen)
{
    const FontLibrary::Glyph found = Fonts().Find(glyph);
    const GlyphContours contours = TraceGlyph(found, pen.size);
    // A glyph without contours has nothing to paint and gives an empty picture.
    if (contours.path->num_data == 0)
        return {};

    // A clear pixel all around lets the edge fade out when the picture is filtered.
    const double spread = pen.spread + found.growth * pen.size;
    // With contours from 0.4 to 10.2 across and a spread of 0.5, the left edge is floor(-0.1) - 1
    // = -2 and the right edge ceil(10.7) + 1 = 12, so the picture is 14 wide. The drop only adds
    // room at the bottom.
    const glm::dvec2 topLeft = glm::floor(contours.min - spread) - 1.0;
    const glm::dvec2 bottomRight = glm::ceil(contours.max + spread + glm::dvec2(0, pen.drop)) + 1.0;
    const glm::ivec2 size(bottomRight - topLeft);

    const CairoSurface surface(cairo_image_surface_create(CAIRO_FORMAT_A8, size.x, size.y));
    const CairoCanvas canvas(cairo_create(surface.get()));
    PaintGrown(canvas.get(), *contours.path, -topLeft, spread);
    // The second copy lies pen.drop pixels lower and merges with the first into one coverage.
    if (pen.drop > 0)
        PaintGrown(canvas.get(), *contours.path, glm::dvec2(0, pen.drop) - topLeft, spread);
    // The offset is the picture's bottom left corner from the glyph's origin, with y turned to
    // point up.
    return {WhiteWithCoverage(surface.get()), Vec2(topLeft.x, -bottomRight.y)};
}

} // namespace Platform
