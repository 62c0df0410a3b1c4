#include "platform/video/DisplayLoss.h"

#include "engine/core/Log.h"
#include "platform/ErrorHandler.h"

#include <SDL_syswm.h>

namespace Platform {
namespace {

bool displayLost = false;

/// Xlib calls this, then the display's exit handler, once it finds the connection to the server broken; from then on
/// its calls on that display return at once.
int NoteDisplayLost(Display* /*display*/)
{
    if (!displayLost)
        Engine::Log::Report("the display was lost, so the game closes");
    displayLost = true;
    return 0;
}

void CarryOn(Display* /*display*/, void* /*userData*/) {}

} // namespace

void WatchDisplayOf(SDL_Window* window)
{
    SDL_SysWMinfo system{};
    SDL_VERSION(&system.version);
    if (SDL_GetWindowWMInfo(window, &system) != SDL_TRUE || system.subsystem != SDL_SYSWM_X11)
        return;

    SetErrorHandlerOf("libX11.so.6", "XSetIOErrorHandler", NoteDisplayLost);
    void* library = SDL_LoadObject("libX11.so.6");
    using SetExitHandler = void (*)(Display*, void (*)(Display*, void*), void*);
    if (void* set = library ? SDL_LoadFunction(library, "XSetIOErrorExitHandler") : nullptr)
        reinterpret_cast<SetExitHandler>(set)(system.info.x11.display, CarryOn, nullptr);
}

bool IsDisplayLost()
{
    return displayLost;
}

} // namespace Platform
