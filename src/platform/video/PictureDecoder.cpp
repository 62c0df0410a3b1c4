/*
 * Loads picture files into bitmaps and opens animations through GifReader. An SVG is drawn at its
 * stated size times the scale, while other formats keep their own size and ignore the scale. A
 * failed load is reported, and its null surface is still passed to BitmapOf.
 */
#include "platform/video/PictureDecoder.h"

#include "engine/core/Log.h"
#include "platform/video/BitmapSurface.h"
#include "platform/video/GifReader.h"

#include <SDL_image.h>

#include <charconv>
#include <cmath>

namespace Platform {
namespace {

/// The root element's width or height; 0 when it states none, which leaves the picture at its own size.
float SvgLength(std::string_view svg, std::string_view attribute)
{
    // Text without the tag makes find return npos, which min cuts to the size so that substr
    // yields nothing instead of throwing.
    const std::string_view root = svg.substr(std::min(svg.find("<svg"), svg.size()));
    // The leading space keeps width from matching inside stroke-width.
    const std::string opening = fmt::format(" {}=\"", attribute);
    const std::size_t start = root.substr(0, root.find('>')).find(opening);
    float length = 0;
    if (start != std::string_view::npos)
        std::from_chars(root.data() + start + opening.size(), root.data() + root.size(), length);
    return length;
}

Surface LoadSvg(const std::string& file, float scale)
{
    std::size_t size = 0;
    SDL_RWops* source = SDL_RWFromFile(file.c_str(), "rb");
    const Owned<char, SDL_free> text(source ? static_cast<char*>(SDL_LoadFile_RW(source, &size, SDL_TRUE)) : nullptr);
    if (!text)
        return nullptr;
    const auto pixels = [&](std::string_view attribute) {
        return static_cast<int>(std::lround(SvgLength({text.get(), size}, attribute) * scale));
    };
    // The stream reads from text without copying it, so text is declared first and outlives it.
    const Owned<SDL_RWops, SDL_RWclose> stream(SDL_RWFromConstMem(text.get(), static_cast<int>(size)));
    return stream ? Surface(IMG_LoadSizedSVG_RW(stream.get(), pixels("width"), pixels("height"))) : nullptr;
}

} // namespace

Engine::Bitmap PictureDecoder::Decode(const std::string& file, float scale)
{
    const Surface surface = file.ends_with(".svg") ? LoadSvg(file, scale) : Surface(IMG_Load(file.c_str()));
    if (!surface)
        Engine::Log::Report(fmt::format("cannot read the picture {}: {}", file, SDL_GetError()));
    return BitmapOf(surface.get());
}

std::unique_ptr<Engine::IAnimationReader> PictureDecoder::OpenAnimation(const std::string& file)
{
    return std::make_unique<GifReader>(file);
}

} // namespace Platform
