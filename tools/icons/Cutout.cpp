/*
 * Recovers a picture's transparency from two renders, then draws an outline and shrinks the
 * result. Pixels stay premultiplied floats until Reduced turns them into bytes, so they can be
 * added and averaged directly. Outline works on the full-size pixels and has to come before
 * Reduced to show in the bitmap.
 */
#include "Cutout.h"

#include <algorithm>
#include <cmath>

namespace Icons {

using Engine::Bitmap;
using Engine::Color;

namespace {

constexpr Color CLEAR{0, 0, 0, 0};

} // namespace

// Both bitmaps must be square and of one size. White shows through exactly as far as a pixel is
// clear, so one channel is enough: red 100 on black and 151 on white differ by 51, which makes the
// background 0.2 and the alpha 0.8. The colour on black is already premultiplied.
Cutout::Cutout(const Bitmap& onBlack, const Bitmap& onWhite) : _size(onBlack.width)
{
    for (std::size_t at = 0; at < onBlack.pixels.size(); at += 4) {
        const float background = static_cast<float>(onWhite.pixels[at] - onBlack.pixels[at]) / 255;
        const Color color = Color::FromBytes(onBlack.pixels[at], onBlack.pixels[at + 1], onBlack.pixels[at + 2]);
        _pixels.push_back(color.WithAlpha(1 - background));
    }
}

void Cutout::Outline(int width, Color color)
{
    // Built apart, because the coverage of later pixels must still be read from the picture
    // without its outline.
    std::vector<Color> outlined;
    for (int y = 0; y < _size; ++y) {
        for (int x = 0; x < _size; ++x)
            outlined.push_back(At(x, y) + color * (CoverageNear(x, y, width) * (1 - At(x, y).a)));
    }
    _pixels = std::move(outlined);
}

Bitmap Cutout::Reduced(int factor, int height) const
{
    Bitmap bitmap{_size / factor, height, {}};
    // For 576 pixels, a factor of 3 and a height of 156, the kept rows cover 468 pixels and start
    // at 54.
    const int top = (_size - height * factor) / 2;
    const int samples = factor * factor;
    for (int y = 0; y < bitmap.height; ++y) {
        for (int x = 0; x < bitmap.width; ++x) {
            Color sum = CLEAR;
            for (int sample = 0; sample < samples; ++sample)
                sum = sum + At(x * factor + sample % factor, top + y * factor + sample / factor);
            // Dividing by the summed alpha undoes the premultiplying, so clear samples do not
            // darken an edge. Where all samples are clear there is nothing to divide by.
            const Color color = sum.a > 0 ? sum * (1 / sum.a) : CLEAR;
            for (const float channel : {color.r, color.g, color.b, sum.a / static_cast<float>(samples)})
                bitmap.pixels.push_back(static_cast<std::uint8_t>(std::lround(std::clamp(channel, 0.0F, 1.0F) * 255)));
        }
    }
    return bitmap;
}

Color Cutout::At(int x, int y) const
{
    const bool inside = x >= 0 && y >= 0 && x < _size && y < _size;
    return inside ? _pixels[static_cast<std::size_t>(y) * _size + x] : CLEAR;
}

float Cutout::CoverageNear(int x, int y, int radius) const
{
    float coverage = At(x, y).a;
    for (int down = -radius; down <= radius && coverage < 1; ++down) {
        for (int across = -radius; across <= radius; ++across) {
            // Keeps to a disc, which rounds the outline's corners: with a radius of 2 the offset
            // (1, 1) counts and (2, 2) does not.
            if (across * across + down * down <= radius * radius)
                coverage = std::max(coverage, At(x + across, y + down).a);
        }
    }
    return coverage;
}

} // namespace Icons
