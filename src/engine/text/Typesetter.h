#pragma once

#include "engine/text/ITextShaper.h"
#include "engine/text/TextStyle.h"

#include <array>
#include <string>

namespace Engine {

/// A glyph in its box, in canvas units from the box's centre.
struct PlacedGlyph {
    GlyphId id = 0;
    Vec2 position{0};
    float baseline = 0;
};

/// A text fitted into a box.
struct TextLayout {
    std::vector<PlacedGlyph> glyphs;
    /// The size that the text has shrunk to.
    float size = 0;
    bool overflows = false;
    bool hasMissingGlyphs = false;
};

/// Wraps, shrinks and aligns texts in the game's language.
class Typesetter {
public:
    /// The height of capitals and digits, in ems. Texts are centred on it, whatever their script.
    static constexpr float CAP_HEIGHT = 0.7F;

    void SetLanguage(std::string_view tag);
    /// Moves on when earlier layouts become void.
    int Revision() const { return _revision; }

    /// Refills `layout`, reusing its memory. A side of the box that is zero sets no limit.
    void Set(std::string_view text, const TextStyle& style, Vec2 box, TextLayout& layout);

private:
    /// What scores, prices and clocks are made of. These are set side by side, without shaping.
    static constexpr std::string_view NUMBER_CHARACTERS = "0123456789.,:+-/%KMBT";
    using NumberFace = std::vector<ShapedLine>;

    const ShapedText& ShapeNumber(std::string_view text, bool heavy);
    ShapedText Shape(std::string_view text, bool heavy, float wrapWidth) const;
    ShapedText Wrap(std::string_view text, const TextStyle& style, Vec2 room) const;
    ShapedText Balance(std::string_view text, bool heavy, ShapedText wrapped) const;

    std::string _language = "en";
    int _revision = 0;
    /// For the sentence face and the heavy one, each of NUMBER_CHARACTERS as a line of its own.
    std::array<NumberFace, 2> _numberFaces;
    ShapedText _number{.lines = {ShapedLine{}}};
};

} // namespace Engine
