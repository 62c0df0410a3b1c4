#include "platform/video/GlWindow.h"

#include "platform/video/HeldBackStderr.h"

#include <stdexcept>
#include <string>

namespace Platform {

GlWindow::GlWindow(glm::ivec2 size, Uint32 flags)
{
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    // The renderer has a depth buffer of its own.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

    // Where the GL driver is missing, Mesa describes each place that it looked in, and the one line below says enough.
    HeldBackStderr drivers;
    _window.reset(SDL_CreateWindow("Korvani", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                                   flags | SDL_WINDOW_OPENGL));
    if (_window)
        _context.reset(SDL_GL_CreateContext(_window.get()));
    if (!_context)
        throw std::runtime_error(std::string("cannot open a window with OpenGL ES 3: ") + SDL_GetError());
    drivers.Release();
}

glm::ivec2 GlWindow::Size() const
{
    glm::ivec2 size(0);
    SDL_GetWindowSize(Handle(), &size.x, &size.y);
    return size;
}

glm::ivec2 GlWindow::PixelSize() const
{
    glm::ivec2 size(0);
    SDL_GL_GetDrawableSize(Handle(), &size.x, &size.y);
    return size;
}

} // namespace Platform
