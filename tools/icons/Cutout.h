#pragma once

#include "engine/core/Color.h"
#include "engine/render/Bitmap.h"

#include <vector>

namespace Icons {

/// A square picture with a transparent background, in premultiplied alpha.
class Cutout {
public:
    /// From one scene drawn twice: what differs between the two is background.
    Cutout(const Engine::Bitmap& onBlack, const Engine::Bitmap& onWhite);

    /// Lays the picture over its own silhouette, grown by `width` pixels.
    void Outline(int width, Engine::Color color);
    /// Averages squares of `factor` pixels, which smooths the edges, into straight alpha, and keeps the middle `height`
    /// rows of the result.
    Engine::Bitmap Reduced(int factor, int height) const;

private:
    /// Transparent outside the picture.
    Engine::Color At(int x, int y) const;
    float CoverageNear(int x, int y, int radius) const;

    int _size;
    std::vector<Engine::Color> _pixels;
};

} // namespace Icons
