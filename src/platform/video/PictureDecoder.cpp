#include "platform/video/PictureDecoder.h"

#include "engine/core/Log.h"
#include "platform/video/BitmapSurface.h"

#include <SDL_image.h>

#include <charconv>
#include <cmath>

namespace Platform {
namespace {

void ReportUnreadablePicture(const std::string& file)
{
    Engine::Log::Report(fmt::format("cannot read the picture {}: {}", file, SDL_GetError()));
}

/// The root element's width or height; 0 when it states none, which leaves the picture at its own size.
float SvgLength(std::string_view svg, std::string_view attribute)
{
    const std::string_view root = svg.substr(std::min(svg.find("<svg"), svg.size()));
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
    const Owned<SDL_RWops, SDL_RWclose> stream(SDL_RWFromConstMem(text.get(), static_cast<int>(size)));
    return stream ? Surface(IMG_LoadSizedSVG_RW(stream.get(), pixels("width"), pixels("height"))) : nullptr;
}

} // namespace

Engine::Bitmap PictureDecoder::Decode(const std::string& file, float scale)
{
    const Surface surface = file.ends_with(".svg") ? LoadSvg(file, scale) : Surface(IMG_Load(file.c_str()));
    if (!surface)
        ReportUnreadablePicture(file);
    return BitmapOf(surface.get());
}

Engine::AnimatedBitmap PictureDecoder::DecodeAnimation(const std::string& file)
{
    const Owned<IMG_Animation, IMG_FreeAnimation> source(IMG_LoadAnimation(file.c_str()));
    if (!source || source->count == 0) {
        ReportUnreadablePicture(file);
        return {};
    }
    Engine::AnimatedBitmap animation;
    for (int frame = 0; frame < source->count; ++frame)
        animation.frames.push_back(BitmapOf(source->frames[frame]));
    if (source->delays[0] > 0)
        animation.secondsPerFrame = static_cast<float>(source->delays[0]) / 1000;
    return animation;
}

} // namespace Platform
