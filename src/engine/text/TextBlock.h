#pragma once

#include "engine/render/DrawList.h"
#include "engine/text/TextStyle.h"
#include "engine/text/Typesetter.h"

#include <optional>
#include <string>
#include <string_view>

namespace Engine {

/// A text with its style and its box, centred vertically in it. It is laid out only when it is drawn or measured
/// after a change; numbers are set from cached glyphs, without allocating.
class TextBlock {
public:
    /// The language of all texts, as a tag such as "ja" or "zh-Hant": it picks the regional form of Han glyphs.
    static void SetLanguage(std::string_view tag);

    /// Has the glyphs of scores in that style rasterised ahead of their first use, at every size it may shrink to if it
    /// states a smallest one.
    static void PrepareScores(const TextStyle& style);

    const std::string& GetText() const { return _text; }
    /// Costs a comparison when nothing changes.
    void SetText(std::string_view text);

    const TextStyle& Style() const { return _style; }
    void SetStyle(const TextStyle& style);
    /// Needs no new layout.
    void SetColor(Color color) { _style.color = color; }

    /// The box, centred on the origin; zero leaves the text unbounded.
    void SetBox(Vec2 size);

    const TextLayout& Layout();
    /// Even at its smallest size the text does not fit the box.
    bool Overflows() { return Layout().overflows; }
    bool HasMissingGlyphs() { return Layout().hasMissingGlyphs; }

    /// Does now what the first Draw would have to.
    void Prepare();
    void Draw(DrawList& list, const Mat4& transform, float opacity);

private:
    /// A glyph or its outline, ready to draw but for its colour.
    struct Stamp {
        Quad quad;
        bool isOutline = false;
        /// How much of the foot's tint its lower and its upper edge take.
        float bottomTint = 0;
        float topTint = 0;
    };

    void RefreshStamps();
    void AddStamps(const GlyphPen& pen, bool isOutline);

    std::string _text;
    TextStyle _style;
    Vec2 _box{0};

    TextLayout _layout;
    /// The typesetter's revision that the layout is of; none after a change.
    std::optional<int> _layoutRevision;
    /// All outlines first, so that none covers a neighbouring glyph.
    std::vector<Stamp> _stamps;
    /// The atlas's generation that the stamps point into; none after a new layout.
    std::optional<int> _stampGeneration;
};

} // namespace Engine
