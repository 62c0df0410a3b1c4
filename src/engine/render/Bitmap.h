#pragma once

#include <cstdint>
#include <vector>

namespace Engine {

/// A picture in memory: four bytes a pixel (red, green, blue, straight alpha), the top row first.
struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;
};

} // namespace Engine
