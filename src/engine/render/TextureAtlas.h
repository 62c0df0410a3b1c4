#pragma once

#include "engine/core/Math.h"
#include "engine/render/Bitmap.h"
#include "engine/resources/Assets.h"

#include <map>
#include <optional>

namespace Engine {

class IVideoDevice;

/// A picture's place in the atlas. `uv.min` is its bottom left corner and `uv.max` its top right.
struct TextureRegion {
    /// The page of plain white.
    static constexpr int NO_PAGE = -1;

    int page = NO_PAGE;
    Rect uv;
    /// In canvas units for a sprite, in pixels for a bitmap; zero for a picture that could not be read.
    Vec2 size{0};
};

/// Packs sprites and glyphs into a few large pages, so that a whole screen is drawn in a few calls. It is filled while
/// drawing, never by the game's logic, and keeps no pixels once the device has them.
class TextureAtlas {
public:
    static TextureAtlas& Current();

    TextureAtlas();

    /// The pixels per canvas unit at which pictures and glyphs are rasterised.
    float Density() const { return _density; }
    /// Moves on when the atlas starts over, for a new density or because it is full. Regions kept from an earlier
    /// generation are void.
    int Generation() const { return _generation; }

    /// Has the sprite decoded ahead of its first use, one such in each frame, so that it holds up no frame in play.
    void Prepare(const Sprite& sprite) { _toPrepare.push_back(&sprite); }
    /// Decoded at first use.
    TextureRegion RegionOf(const Sprite& sprite);
    /// As above, and sharp when stretched to `drawnSize` canvas units; the region's size stays the sprite's own.
    TextureRegion RegionOf(const Sprite& sprite, Vec2 drawnSize);
    TextureRegion Add(const Bitmap& bitmap);
    /// Plain white.
    TextureRegion Blank() const { return {.size = Vec2(1)}; }
    /// A white dot that fades towards its rim.
    TextureRegion Glow();
    /// A white band along x that fades towards its sides and swells once; its two ends meet.
    TextureRegion Pulse();

    /// Starts over if that is due; only between frames, so that no region goes void while one is drawn.
    void BeginFrame();
    /// Hands the device what was added since the last time.
    void Upload(IVideoDevice& device);

private:
    using Pixels = glm::ivec2;

    struct Page {
        Pixels size;
        /// For each narrow column, how far down it is taken.
        std::vector<int> skyline;

        /// Takes the highest place that has the room.
        std::optional<Pixels> Reserve(Pixels room);
    };

    struct Placement {
        int page;
        Pixels corner;
    };

    struct PendingBitmap {
        Placement place;
        Bitmap bitmap;
    };

    TextureRegion Rasterised(const Sprite& sprite, int sizeStep);
    Placement Reserve(Pixels room);
    void AddPage(Pixels size);
    Pixels SharedPageSize() const;
    bool IsOverfull() const;
    void StartOver();

    float _density;
    int _generation = 1;
    Vec2 _lastScreenSize;
    int _framesAtScreenSize = 0;
    std::vector<Page> _pages;
    std::size_t _pagesOnDevice = 0;
    std::vector<PendingBitmap> _pending;
    std::map<std::pair<const Sprite*, int>, TextureRegion> _sprites;
    std::vector<const Sprite*> _toPrepare;
    std::size_t _prepared = 0;
    std::optional<TextureRegion> _glow;
    std::optional<TextureRegion> _pulse;
};

} // namespace Engine
