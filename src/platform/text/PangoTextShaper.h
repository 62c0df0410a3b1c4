#pragma once

#include "engine/text/ITextShaper.h"

#include <memory>

namespace Platform {

class FontLibrary;

/// Shapes text with Pango and draws its glyphs with Cairo. It needs no display, and opens no font before the first
/// text.
class PangoTextShaper final : public Engine::ITextShaper {
public:
    PangoTextShaper();
    ~PangoTextShaper() override;

    Engine::ShapedText Shape(const Engine::ShapeRequest& request) override;
    Engine::GlyphPicture Rasterise(Engine::GlyphId glyph, const Engine::GlyphPen& pen) override;

private:
    FontLibrary& Fonts();

    std::unique_ptr<FontLibrary> _fonts;
};

} // namespace Platform
