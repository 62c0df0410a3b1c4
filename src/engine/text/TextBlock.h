#pragma once

#include "engine/core/Color.h"
#include "engine/core/Math.h"

#include <string>
#include <string_view>

namespace Engine {

class DrawList;

enum class EAlign { Left, Centre, Right };

/// How a text is set. Lengths are in canvas units.
struct TextStyle {
    float size = 24;
    /// A text that does not fit its box shrinks, down to this size; 0 means to 60 % of `size`.
    float minSize = 0;
    EAlign align = EAlign::Centre;
    /// Breaks lines at the box's width; otherwise only at line feeds.
    bool wrap = false;
    /// The heavy display face for headings, buttons and numbers; otherwise the face for sentences.
    bool heavy = true;
    Color color;
    /// Multiplies `color` at the foot of each line, for a gradient.
    Color footTint;
    float outlineWidth = 0;
    Color outlineColor{0, 0, 0, 1};
    /// The outline is drawn this much lower once more, which reads as depth.
    float dropDepth = 0;
};

/// A text with its style and its box, centred vertically in it. It is laid out only when it is drawn or measured
/// after a change; numbers are set from cached glyphs, without allocating.
class TextBlock {
public:
    /// The language of all texts, as a tag such as "ja" or "zh-Hant": it picks the regional form of Han glyphs.
    static void SetLanguage(std::string_view tag);

    const std::string& GetText() const;
    /// Costs a comparison when nothing changes.
    void SetText(std::string_view text);

    const TextStyle& Style() const;
    void SetStyle(const TextStyle& style);
    /// Needs no new layout.
    void SetColor(Color color);

    /// The box, centred on the origin; zero leaves the text unbounded.
    void SetBox(Vec2 size);

    /// Even at its smallest size the text does not fit the box.
    bool Overflows();
    bool HasMissingGlyphs();

    void Draw(DrawList& list, const Mat4& transform, float opacity);
};

} // namespace Engine
