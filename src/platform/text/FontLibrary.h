#pragma once

#include "engine/text/ITextShaper.h"
#include "platform/Owned.h"

#include <pango/pangocairo.h>

namespace Platform {

template <class T>
using OwnedGObject = Owned<T, g_object_unref>;

/// The game's choice of typefaces, and the faces that shaping has met so far.
class FontLibrary {
public:
    /// Everything is shaped at this size, unhinted, and scaled from there.
    static constexpr int SHAPING_SIZE = 64;
    static constexpr float UNITS_PER_EM = SHAPING_SIZE * PANGO_SCALE;

    /// What it takes to draw a glyph.
    struct Glyph {
        cairo_font_face_t* face;
        unsigned long index;
        /// How much thicker than its design it is drawn on each side, in ems.
        float growth;
    };

    FontLibrary();

    /// An empty layout, set in the typefaces for that language.
    OwnedGObject<PangoLayout> NewLayout(std::string_view language);

    Engine::GlyphId IdOf(PangoFont& font, bool heavy, PangoGlyph glyph);
    Glyph Find(Engine::GlyphId id) const;

private:
    struct Face {
        OwnedGObject<PangoFont> font;
        bool heavy;
        float growth;
    };

    OwnedGObject<PangoFontMap> _fontMap;
    OwnedGObject<PangoContext> _context;
    std::vector<Face> _faces;
};

} // namespace Platform
