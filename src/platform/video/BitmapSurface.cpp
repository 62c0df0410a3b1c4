/*
 * Carries pixels between SDL surfaces and the engine's bitmaps. BitmapOf wraps its new bitmap with
 * SurfaceOver and blits into that, so SDL converts the source's format to RGBA bytes.
 */
#include "platform/video/BitmapSurface.h"

namespace Platform {
namespace {

constexpr int BYTES_PER_PIXEL = 4;

} // namespace

Engine::Bitmap BitmapOf(SDL_Surface* surface)
{
    if (!surface)
        return {};
    const std::size_t bytes = static_cast<std::size_t>(surface->w) * surface->h * BYTES_PER_PIXEL;
    Engine::Bitmap bitmap{surface->w, surface->h, std::vector<std::uint8_t>(bytes)};
    // Otherwise a source with alpha would be blended with the blank bitmap. The mode stays changed
    // on the caller's surface.
    SDL_SetSurfaceBlendMode(surface, SDL_BLENDMODE_NONE);
    SDL_BlitSurface(surface, nullptr, SurfaceOver(bitmap).get(), nullptr);
    return bitmap;
}

Surface SurfaceOver(Engine::Bitmap& bitmap)
{
    return Surface(SDL_CreateRGBSurfaceWithFormatFrom(bitmap.pixels.data(), bitmap.width, bitmap.height,
                                                      BYTES_PER_PIXEL * 8, bitmap.width * BYTES_PER_PIXEL,
                                                      SDL_PIXELFORMAT_RGBA32));
}

} // namespace Platform
