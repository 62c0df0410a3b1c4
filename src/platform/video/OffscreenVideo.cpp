/*
 * Draws into a hidden window and reads the result back as a bitmap or a PNG file. Page and draw
 * calls go straight to the renderer, which needs the context that the window makes current. So the
 * window is created first and, as members are destroyed in reverse, outlives the renderer.
 */
#include "platform/video/OffscreenVideo.h"

#include "platform/video/BitmapSurface.h"
#include "platform/video/GlRenderer.h"
#include "platform/video/GlWindow.h"

#include <SDL_image.h>

#include <stdexcept>

namespace Platform {

OffscreenVideo::OffscreenVideo(Engine::Vec2 size)
    : _window(std::make_unique<GlWindow>(size, SDL_WINDOW_HIDDEN)), _renderer(std::make_unique<GlRenderer>())
{
    _renderer->SetViewport(glm::ivec2(0), size);
    _renderer->WarmUp();
}

// Defined here, where GlWindow and GlRenderer are complete types, which unique_ptr needs in order
// to delete them.
OffscreenVideo::~OffscreenVideo() = default;

void OffscreenVideo::CreatePage(int page, int width, int height)
{
    _renderer->CreatePage(page, width, height);
}

void OffscreenVideo::ReleasePage(int page)
{
    _renderer->ReleasePage(page);
}

void OffscreenVideo::FillPage(int page, int x, int y, const Engine::Bitmap& bitmap)
{
    _renderer->FillPage(page, x, y, bitmap);
}

void OffscreenVideo::Draw(const Engine::DrawList& list)
{
    _renderer->Draw(list);
    glFinish();
}

Engine::Bitmap OffscreenVideo::ReadPixels() const
{
    const glm::ivec2 size = _window->PixelSize();
    const std::size_t rowBytes = static_cast<std::size_t>(size.x) * 4;
    Engine::Bitmap bitmap{size.x, size.y, std::vector<std::uint8_t>(rowBytes * static_cast<std::size_t>(size.y))};
    // GL counts rows from the bottom.
    std::uint8_t* row = bitmap.pixels.data();
    // For a height of 3 this reads rows 2, 1 and 0, so the bitmap starts with the top one.
    for (int y = size.y - 1; y >= 0; --y, row += rowBytes)
        glReadPixels(0, y, size.x, 1, GL_RGBA, GL_UNSIGNED_BYTE, row);
    return bitmap;
}

void OffscreenVideo::SavePng(const std::string& file) const
{
    Engine::Bitmap bitmap = ReadPixels();
    if (IMG_SavePNG(SurfaceOver(bitmap).get(), file.c_str()) != 0)
        throw std::runtime_error("cannot write " + file + ": " + SDL_GetError());
}

} // namespace Platform
