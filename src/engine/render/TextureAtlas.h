#pragma once

#include "engine/core/Math.h"
#include "engine/render/Bitmap.h"
#include "engine/resources/Assets.h"

namespace Engine {

/// A picture's place in the atlas. `uv.min` is its bottom left corner and `uv.max` its top right.
struct TextureRegion {
    int page = 0;
    Rect uv;
    /// In canvas units for a sprite, in pixels for a bitmap; zero for a picture that could not be read.
    Vec2 size{0};
};

/// Packs sprites and glyphs into a few large pages, so that a whole screen is drawn in a few calls. It is filled while
/// drawing, never by the game's logic.
class TextureAtlas {
public:
    static TextureAtlas& Current();

    /// The pixels per canvas unit at which pictures and glyphs are rasterised.
    float Density() const;
    /// Moves on when the atlas starts over, for a new density or because it is full. Regions kept from an earlier
    /// generation are void.
    int Generation() const;

    /// Decoded at first use.
    TextureRegion RegionOf(const Sprite& sprite);
    /// As above, and sharp when stretched to `drawnSize` canvas units; the region's size stays the sprite's own.
    TextureRegion RegionOf(const Sprite& sprite, Vec2 drawnSize);
    TextureRegion Add(const Bitmap& bitmap);
    /// Plain white.
    TextureRegion Blank();
};

} // namespace Engine
