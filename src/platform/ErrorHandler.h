#pragma once

#include <SDL_loadso.h>

namespace Platform {

/// Hands `handler` to the function named `setter` of a library that SDL may or may not use; nothing happens where it is
/// not installed. The library stays loaded, to keep the handler.
template <class Handler>
void SetErrorHandlerOf(const char* library, const char* setter, Handler* handler)
{
    void* loaded = SDL_LoadObject(library);
    if (void* set = loaded ? SDL_LoadFunction(loaded, setter) : nullptr)
        reinterpret_cast<void (*)(Handler*)>(set)(handler);
}

} // namespace Platform
