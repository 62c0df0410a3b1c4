#pragma once

#include "engine/core/Math.h"

namespace Platform {

/// The game's picture in a window of that many pixels: all of it, unless that is wider than 9:16 or taller than 9:21.
Engine::Vec2 GameSizeFor(glm::ivec2 window);

/// The largest picture of a given shape that fits a window, centred between two bars. In pixels from the bottom left.
struct Letterbox {
    static Letterbox Fit(Engine::Vec2 shape, glm::ivec2 window);

    glm::ivec2 corner{0};
    glm::ivec2 size{0};
};

} // namespace Platform
