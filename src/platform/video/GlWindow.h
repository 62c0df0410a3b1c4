#pragma once

#include "engine/core/Pinned.h"
#include "platform/Owned.h"

#include <SDL_video.h>
#include <glm/vec2.hpp>

namespace Platform {

/// A window whose OpenGL ES 3 context is current; it needs a VideoSystem. Throws std::runtime_error when either cannot
/// be made.
class GlWindow : Engine::Pinned {
public:
    GlWindow(glm::ivec2 size, Uint32 flags);

    SDL_Window* Handle() const { return _window.get(); }
    /// In the units of the pointer's events.
    glm::ivec2 Size() const;
    /// Greater than Size on a high-density display.
    glm::ivec2 PixelSize() const;

private:
    Owned<SDL_Window, SDL_DestroyWindow> _window;
    Owned<void, SDL_GL_DeleteContext> _context;
};

} // namespace Platform
