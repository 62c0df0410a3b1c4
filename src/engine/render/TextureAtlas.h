#pragma once

#include "engine/core/Math.h"
#include "engine/render/Bitmap.h"
#include "engine/resources/Assets.h"

#include <functional>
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

    /// Has `fill` add something ahead of its first use, so that it holds up no frame in play; and again whenever the
    /// atlas has started over.
    void Prepare(std::function<void()> fill) { _preparations.push_back(std::move(fill)); }
    /// For when what was prepared has changed.
    void PrepareAgain() { _prepared = 0; }

    /// Decoded at first use. Ask in every frame: one that fills the screen is kept only while it is in use.
    TextureRegion RegionOf(const Sprite& sprite);
    /// As above, and sharp when stretched to `drawnSize` canvas units; the region's size stays the sprite's own.
    TextureRegion RegionOf(const Sprite& sprite, Vec2 drawnSize);
    TextureRegion Add(const Bitmap& bitmap);
    /// Paints over what Add put there in this generation, with a bitmap of the same size.
    void Replace(const TextureRegion& region, const Bitmap& bitmap);
    /// Plain white.
    TextureRegion Blank() const { return {.size = Vec2(1)}; }
    /// A white dot that fades towards its rim.
    TextureRegion Glow();
    /// A white band along x that fades towards its sides and swells once; its two ends meet.
    TextureRegion Pulse();

    /// Starts over if that is due; only between frames, so that no region goes void while one is drawn.
    void BeginFrame();
    /// Unless the frame has added something already, goes on with the preparations until one does.
    void PrepareNext();
    /// Hands the device what was added since the last time, and takes back what is no longer worth its room.
    void Upload(IVideoDevice& device);

private:
    using Pixels = glm::ivec2;

    struct Page {
        Pixels size{0};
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

    struct CachedSprite {
        TextureRegion region;
        bool usedSinceUpload = false;
    };

    TextureRegion Rasterised(const Sprite& sprite, int sizeStep);
    Placement Reserve(Pixels room);
    void AddPage(Pixels size);
    Pixels SharedPageSize() const;
    bool IsOverfull() const;
    void StartOver();
    bool IsBackdrop(const TextureRegion& region) const;
    void ReleaseUnseenBackdrops(IVideoDevice& device);

    float _density;
    int _generation = 1;
    Vec2 _lastScreenSize;
    int _framesAtScreenSize = 0;
    std::vector<Page> _pages;
    std::size_t _pagesOnDevice = 0;
    int _overflowPages = 0;
    /// As many as the preparations and the screen of that moment took. Starting over would only lead back to them.
    int _overflowPagesNeeded = 0;
    std::vector<PendingBitmap> _pending;
    std::map<std::pair<const Sprite*, int>, CachedSprite> _sprites;
    std::vector<std::function<void()>> _preparations;
    std::size_t _prepared = 0;
    std::optional<TextureRegion> _glow;
    std::optional<TextureRegion> _pulse;
};

} // namespace Engine
