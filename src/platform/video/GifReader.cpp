/*
 * Decodes an animation one frame per call, painting each image onto a single bitmap that lasts
 * between calls. ReadFrame walks the file's records up to the next image; ReadExtension picks up
 * the delay and clear colour that precede it, and PaintImage draws its rows. When no frame can be
 * read, Next opens the file again, which is what makes the animation loop.
 */
#include "platform/video/GifReader.h"

#include "engine/core/Log.h"

#include <gif_lib.h>

namespace Platform {
namespace {

constexpr std::size_t GIF_BYTES_PER_PIXEL = 4;
constexpr float SECONDS_PER_GIF_TICK = 0.01F;

} // namespace

void GifReader::Close::operator()(GifFileType* gif) const
{
    DGifCloseFile(gif, nullptr);
}

std::optional<Engine::AnimationFrame> GifReader::Next()
{
    // The file is reopened at most once a call, so one that yields no frame at all ends in a
    // report and not in an endless loop.
    if ((_gif && ReadFrame()) || (Open() && ReadFrame()))
        return _frame;
    Engine::Log::Report("cannot read the animation " + _file);
    return std::nullopt;
}

bool GifReader::Open()
{
    _gif.reset(DGifOpenFileName(_file.c_str(), nullptr));
    if (!_gif)
        return false;
    const std::size_t bytes = GIF_BYTES_PER_PIXEL * _gif->SWidth * _gif->SHeight;
    // The zeroed pixels wipe what the previous round left behind.
    _frame = {.bitmap = {_gif->SWidth, _gif->SHeight, std::vector<std::uint8_t>(bytes)}};
    return true;
}

/// False at the end of the file too.
bool GifReader::ReadFrame()
{
    // The clear colour of the frame before must not carry over to one that names none.
    _clearIndex = NO_TRANSPARENT_COLOR;
    GifRecordType record = UNDEFINED_RECORD_TYPE;
    while (DGifGetRecordType(_gif.get(), &record) == GIF_OK) {
        if (record == IMAGE_DESC_RECORD_TYPE)
            return DGifGetImageDesc(_gif.get()) == GIF_OK && PaintImage();
        if (record != EXTENSION_RECORD_TYPE || !ReadExtension())
            break;
    }
    return false;
}

bool GifReader::ReadExtension()
{
    int kind = 0;
    GifByteType* block = nullptr;
    if (DGifGetExtension(_gif.get(), &kind, &block) != GIF_OK)
        return false;

    GraphicsControlBlock control{};
    // The block's first byte is its length, and the data follows it.
    if (kind == GRAPHICS_EXT_FUNC_CODE && block && DGifExtensionToGCB(block[0], block + 1, &control) == GIF_OK) {
        _clearIndex = control.TransparentColor;
        // A delay of 7 makes 0.07 seconds. A delay of 0 leaves the duration as it was.
        if (control.DelayTime > 0)
            _frame.seconds = static_cast<float>(control.DelayTime) * SECONDS_PER_GIF_TICK;
    }
    // The remaining blocks must be read through, or the next record would be looked for in the
    // middle of this extension.
    while (block) {
        if (DGifGetExtensionNext(_gif.get(), &block) != GIF_OK)
            return false;
    }
    return true;
}

bool GifReader::PaintImage()
{
    const GifImageDesc& image = _gif->Image;
    const ColorMapObject* palette = image.ColorMap ? image.ColorMap : _gif->SColorMap;
    Engine::Bitmap& bitmap = _frame.bitmap;
    // Keeps the writes below inside the bitmap, and an image with neither its own palette nor a
    // shared one is refused.
    if (!palette || image.Interlace || image.Left + image.Width > bitmap.width ||
        image.Top + image.Height > bitmap.height)
        return false;

    std::vector<GifPixelType> row(static_cast<std::size_t>(image.Width));
    for (int y = image.Top; y < image.Top + image.Height; ++y) {
        if (DGifGetLine(_gif.get(), row.data(), image.Width) != GIF_OK)
            return false;
        const std::size_t first = static_cast<std::size_t>(y) * bitmap.width + image.Left;
        std::uint8_t* pixel = bitmap.pixels.data() + first * GIF_BYTES_PER_PIXEL;
        for (const GifPixelType index : row) {
            // Pixels of the clear colour, or with an index outside the palette, keep what the
            // earlier frames painted. A _clearIndex of -1 matches no index, as these are unsigned.
            if (index != _clearIndex && index < palette->ColorCount) {
                const GifColorType color = palette->Colors[index];
                std::ranges::copy(std::array<std::uint8_t, 4>{color.Red, color.Green, color.Blue, UINT8_MAX}, pixel);
            }
            pixel += GIF_BYTES_PER_PIXEL;
        }
    }
    return true;
}

} // namespace Platform
