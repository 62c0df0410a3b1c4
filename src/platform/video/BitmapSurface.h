#pragma once

#include "engine/render/Bitmap.h"
#include "platform/Owned.h"

#include <SDL_surface.h>

namespace Platform {

using Surface = Owned<SDL_Surface, SDL_FreeSurface>;

/// A copy of the pixels; empty for null.
Engine::Bitmap BitmapOf(SDL_Surface* surface);
/// A view of the bitmap's pixels, which must outlive it.
Surface SurfaceOver(Engine::Bitmap& bitmap);

} // namespace Platform
