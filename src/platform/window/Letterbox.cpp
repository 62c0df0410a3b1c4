#include "platform/window/Letterbox.h"

using Engine::Vec2;

namespace Platform {

Vec2 GameSizeFor(glm::ivec2 window)
{
    constexpr float SHORTEST = 16.0F / 9;
    constexpr float TALLEST = 21.0F / 9;
    const Vec2 pixels = window;
    return Letterbox::Fit({1, std::clamp(pixels.y / pixels.x, SHORTEST, TALLEST)}, window).size;
}

Letterbox Letterbox::Fit(Vec2 shape, glm::ivec2 window)
{
    const Vec2 room = Vec2(window) / shape;
    const glm::ivec2 fitted = glm::max(glm::round(shape * std::min(room.x, room.y)), 1.0F);
    const glm::ivec2 corner = glm::max(window - fitted, 0) / 2;
    // An odd pixel goes to the picture, so that the bars are alike.
    return {corner, glm::max(window - 2 * corner, 1)};
}

} // namespace Platform
