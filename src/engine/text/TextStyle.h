#pragma once

#include "engine/core/Color.h"

namespace Engine {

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

    bool operator==(const TextStyle&) const = default;
};

} // namespace Engine
