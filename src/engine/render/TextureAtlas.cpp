#include "engine/render/TextureAtlas.h"

#include "engine/core/GameLocal.h"
#include "engine/core/Host.h"
#include "engine/render/IPictureDecoder.h"
#include "engine/render/IVideoDevice.h"

#include <utility>

namespace Engine {
namespace {

constexpr int CHANNELS = 4;
/// Each picture's outermost pixels are repeated around it, so that filtering never reaches a neighbour.
constexpr int GUTTER = 1;
/// The white corner of every page.
constexpr int BLANK_SIDE = 2;
/// Just short of a power of two, for which a software rasteriser would compile every shader a second time.
constexpr int SHARED_PAGE_WIDTH = 2040;
/// A shared page holds at least this many of its largest pictures.
constexpr int LEAST_PICTURES = 48;
constexpr int BACKDROPS_TO_A_PAGE = 4;
constexpr int COLUMN_WIDTH = 4;
/// What the shared page has no room for goes on pages this many times lower. Most only last until the frame's end.
constexpr int OVERFLOW_DIVISOR = 5;
/// With its large pictures, the atlas takes at most the room of this many shared pages.
constexpr int PAGE_BUDGET = 3;
/// While the window is being dragged to a new size, the old pictures are stretched.
constexpr int FRAMES_TO_SETTLE = 10;

/// Sprites are rasterised at their own size times a power of the square root of two.
constexpr int SMALLEST_SIZE_STEP = -4;
constexpr int LARGEST_SIZE_STEP = 4;
/// What is drawn larger than this many canvas units is a soft glow or a backdrop, and not worth a larger picture.
constexpr float LARGEST_ENLARGEMENT = 280;

constexpr int PATTERN_SIDE = 64;

std::int64_t AreaOf(glm::ivec2 size)
{
    return std::int64_t{size.x} * size.y;
}

int ColumnsFor(int pixels)
{
    return (pixels + COLUMN_WIDTH - 1) / COLUMN_WIDTH;
}

Bitmap PremultipliedWithGutter(const Bitmap& source)
{
    Bitmap result{source.width + 2 * GUTTER, source.height + 2 * GUTTER, {}};
    result.pixels.resize(static_cast<std::size_t>(result.width) * static_cast<std::size_t>(result.height) * CHANNELS);
    std::uint8_t* to = result.pixels.data();
    for (int y = -GUTTER; y < source.height + GUTTER; ++y) {
        const std::ptrdiff_t row = std::ptrdiff_t{std::clamp(y, 0, source.height - 1)} * source.width;
        for (int x = -GUTTER; x < source.width + GUTTER; ++x, to += CHANNELS) {
            const std::uint8_t* from = source.pixels.data() + (row + std::clamp(x, 0, source.width - 1)) * CHANNELS;
            for (int channel = 0; channel < 3; ++channel)
                to[channel] = static_cast<std::uint8_t>((from[channel] * from[3] + 127) / 255);
            to[3] = from[3];
        }
    }
    return result;
}

Bitmap WhiteSquare(int side)
{
    return {side, side, std::vector<std::uint8_t>(static_cast<std::size_t>(side) * side * CHANNELS, 255)};
}

/// `alphaAt` takes a point of the square from (-1, -1) to (1, 1).
Bitmap WhitePattern(float (*alphaAt)(Vec2))
{
    Bitmap bitmap = WhiteSquare(PATTERN_SIDE);
    for (std::size_t pixel = 0; pixel < bitmap.pixels.size() / CHANNELS; ++pixel) {
        const Vec2 point = Vec2(pixel % PATTERN_SIDE, pixel / PATTERN_SIDE) * (2.0F / (PATTERN_SIDE - 1)) - 1.0F;
        bitmap.pixels[pixel * CHANNELS + 3] = static_cast<std::uint8_t>(Clamp01(alphaAt(point)) * 255);
    }
    return bitmap;
}

float GlowAlpha(Vec2 point)
{
    return 1 - glm::smoothstep(0.15F, 1.0F, glm::length(point));
}

float PulseAlpha(Vec2 point)
{
    const float halfWidth = 0.86F + 0.14F * std::cos(point.x * PI);
    return 1 - glm::smoothstep(0.35F, 1.0F, std::abs(point.y) / halfWidth);
}

} // namespace

TextureAtlas& TextureAtlas::Current()
{
    return GameLocal<TextureAtlas>();
}

TextureAtlas::TextureAtlas() : _density(Screen::PixelsPerUnit()), _lastScreenSize(Screen::Size()) {}

TextureRegion TextureAtlas::RegionOf(const Sprite& sprite)
{
    return Rasterised(sprite, 0);
}

TextureRegion TextureAtlas::RegionOf(const Sprite& sprite, Vec2 drawnSize)
{
    const TextureRegion own = RegionOf(sprite);
    if (own.size.x <= 0 || !sprite.file.ends_with(".svg"))
        return own;

    const Vec2 stretch = glm::abs(drawnSize) / own.size;
    // Filtering copes with a sprite that is enlarged by a tenth, or reduced to a little over half.
    const int step = Truncate<int>(std::ceil(2 * std::log2(std::max(stretch.x, stretch.y)) - 0.25F));
    if (step == -1 || std::max(drawnSize.x, drawnSize.y) > LARGEST_ENLARGEMENT)
        return own;
    TextureRegion region = Rasterised(sprite, std::clamp(step, SMALLEST_SIZE_STEP, LARGEST_SIZE_STEP));
    region.size = own.size;
    return region;
}

TextureRegion TextureAtlas::Rasterised(const Sprite& sprite, int sizeStep)
{
    const auto [entry, isNew] = _sprites.try_emplace({&sprite, sizeStep});
    entry->second.usedSinceUpload = true;
    TextureRegion& region = entry->second.region;
    if (isNew && CurrentHost().pictures) {
        const float scale = _density * std::exp2(static_cast<float>(sizeStep) / 2);
        region = Add(CurrentHost().pictures->Decode(sprite.file, scale));
        if (sprite.file.ends_with(".svg"))
            region.size = glm::round(region.size / scale);
    }
    return region;
}

TextureRegion TextureAtlas::Add(const Bitmap& bitmap)
{
    if (bitmap.width <= 0 || bitmap.height <= 0)
        return {};

    const Placement place = Reserve(Pixels(bitmap.width, bitmap.height) + 2 * GUTTER);
    _pending.push_back({place, PremultipliedWithGutter(bitmap)});

    const Vec2 size(bitmap.width, bitmap.height);
    const Vec2 pageSize = _pages[static_cast<std::size_t>(place.page)].size;
    const Vec2 topLeft = place.corner + GUTTER;
    return {place.page, {(topLeft + Vec2(0, size.y)) / pageSize, (topLeft + Vec2(size.x, 0)) / pageSize}, size};
}

void TextureAtlas::Replace(const TextureRegion& region, const Bitmap& bitmap)
{
    if (region.page == TextureRegion::NO_PAGE || region.size != Vec2(bitmap.width, bitmap.height))
        return;
    const Vec2 pageSize = _pages[static_cast<std::size_t>(region.page)].size;
    const Pixels topLeft = glm::round(Vec2(region.uv.min.x, region.uv.max.y) * pageSize);
    _pending.push_back({{region.page, topLeft - GUTTER}, PremultipliedWithGutter(bitmap)});
}

TextureRegion TextureAtlas::Glow()
{
    if (!_glow)
        _glow = Add(WhitePattern(GlowAlpha));
    return *_glow;
}

TextureRegion TextureAtlas::Pulse()
{
    if (!_pulse)
        _pulse = Add(WhitePattern(PulseAlpha));
    return *_pulse;
}

void TextureAtlas::BeginFrame()
{
    const bool resized = std::exchange(_lastScreenSize, Screen::Size()) != Screen::Size();
    _framesAtScreenSize = resized ? 0 : std::min(_framesAtScreenSize + 1, FRAMES_TO_SETTLE);
    if (IsOverfull() || (_density != Screen::PixelsPerUnit() && _framesAtScreenSize == FRAMES_TO_SETTLE))
        StartOver();
}

void TextureAtlas::PrepareNext()
{
    while (_prepared < _preparations.size() && _pending.empty()) {
        _preparations[_prepared++]();
        _overflowPagesNeeded = _overflowPages;
    }
}

void TextureAtlas::Upload(IVideoDevice& device)
{
    for (; _pagesOnDevice < _pages.size(); ++_pagesOnDevice) {
        const Pixels size = _pages[_pagesOnDevice].size;
        device.CreatePage(static_cast<int>(_pagesOnDevice), size.x, size.y);
    }
    for (const auto& [place, bitmap] : _pending)
        device.FillPage(place.page, place.corner.x, place.corner.y, bitmap);
    _pending.clear();
    ReleaseUnseenBackdrops(device);
}

/// Far too large for a shared page, so it is alone on its own.
bool TextureAtlas::IsBackdrop(const TextureRegion& region) const
{
    if (region.page == TextureRegion::NO_PAGE)
        return false;
    const Pixels pixels = glm::abs(region.uv.Size()) * Vec2(_pages[static_cast<std::size_t>(region.page)].size);
    return AreaOf(pixels) * BACKDROPS_TO_A_PAGE > AreaOf(SharedPageSize());
}

void TextureAtlas::ReleaseUnseenBackdrops(IVideoDevice& device)
{
    for (auto entry = _sprites.begin(); entry != _sprites.end();) {
        auto& [region, used] = entry->second;
        if (std::exchange(used, false) || !IsBackdrop(region)) {
            ++entry;
            continue;
        }
        _pages[static_cast<std::size_t>(region.page)] = {};
        device.ReleasePage(region.page);
        entry = _sprites.erase(entry);
    }
}

std::optional<TextureAtlas::Pixels> TextureAtlas::Page::Reserve(Pixels room)
{
    const int columns = ColumnsFor(room.x);
    Pixels best(0, size.y);
    for (int column = 0; column * COLUMN_WIDTH + room.x <= size.x; ++column) {
        const auto first = skyline.begin() + column;
        if (*first >= best.y)
            continue;
        if (const int top = *std::max_element(first, first + columns); top < best.y)
            best = {column, top};
    }
    if (best.y + room.y > size.y)
        return std::nullopt;
    std::fill_n(skyline.begin() + best.x, columns, best.y + room.y);
    return Pixels(best.x * COLUMN_WIDTH, best.y);
}

/// A large picture gets a page of its own. On a shared one it would push glyphs and frames on to the next, and a screen
/// would change page with every label.
TextureAtlas::Placement TextureAtlas::Reserve(Pixels room)
{
    const Pixels shared = SharedPageSize();
    // The largest page is always the first, so that the device can keep its memory when the atlas starts over.
    if (_pages.empty())
        AddPage(shared);
    const bool needsOwnPage = room.x > shared.x || room.y + BLANK_SIDE > shared.y / OVERFLOW_DIVISOR ||
                              AreaOf(room) * LEAST_PICTURES > AreaOf(shared);
    for (std::size_t page = 0; page < _pages.size() && !needsOwnPage; ++page) {
        if (const std::optional<Pixels> corner = _pages[page].Reserve(room))
            return {static_cast<int>(page), *corner};
    }
    _overflowPages += needsOwnPage ? 0 : 1;
    AddPage(needsOwnPage ? room + Pixels(0, BLANK_SIDE) : Pixels(shared.x, shared.y / OVERFLOW_DIVISOR));
    return {static_cast<int>(_pages.size()) - 1, _pages.back().Reserve(room).value_or(Pixels(0))};
}

void TextureAtlas::AddPage(Pixels size)
{
    _pages.push_back({size, std::vector<int>(static_cast<std::size_t>(ColumnsFor(size.x)))});
    _pages.back().Reserve(Pixels(BLANK_SIDE));
    _pending.push_back({{static_cast<int>(_pages.size()) - 1, Pixels(0)}, WhiteSquare(BLANK_SIDE)});
}

TextureAtlas::Pixels TextureAtlas::SharedPageSize() const
{
    const int doubling = _density > 1.8F ? 2 : 1;
    return {SHARED_PAGE_WIDTH * doubling, _density > 1.25F ? SHARED_PAGE_WIDTH : SHARED_PAGE_WIDTH / 2};
}

/// A screen whose glyphs and frames lie on two pages takes a draw call for every label.
bool TextureAtlas::IsOverfull() const
{
    std::int64_t used = 0;
    for (const Page& page : _pages)
        used += AreaOf(page.size);
    const bool spilled = _overflowPages > _overflowPagesNeeded && _prepared == _preparations.size();
    return spilled || used > PAGE_BUDGET * AreaOf(SharedPageSize());
}

void TextureAtlas::StartOver()
{
    TextureAtlas fresh;
    fresh._generation = _generation + 1;
    // Without any to wait for, a screen that needs several pages would start the atlas over in every frame.
    fresh._overflowPagesNeeded = _preparations.empty() ? _overflowPages : 0;
    fresh._preparations = std::move(_preparations);
    *this = std::move(fresh);
}

} // namespace Engine
