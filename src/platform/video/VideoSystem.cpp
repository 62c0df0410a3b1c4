#include "platform/video/VideoSystem.h"

#include "platform/ErrorHandler.h"
#include "platform/video/DisplayEnvironment.h"
#include "platform/video/DisplayLoss.h"

#include <SDL.h>
#include <fmt/format.h>

#include <stdexcept>
#include <string>

namespace Platform {
namespace {

/// Where it finds no display, SDL carries on with a driver that shows nothing.
bool FellBackToNoDisplay()
{
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    const char* wanted = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    return (driver == "offscreen" || driver == "dummy") && (!wanted || driver != wanted);
}

int IgnoreXError(void* /*display*/, void* /*error*/)
{
    return 0;
}

std::string NoDisplayMessage(bool started)
{
    const DisplayEnvironment environment = DisplayEnvironment::OfProcess();
    if (environment.x11Display.empty() && !environment.waylandDisplay.empty() && !environment.CanTryWayland())
        return "cannot open a display: WAYLAND_DISPLAY is set, but not XDG_RUNTIME_DIR, where its socket would be";
    return fmt::format("cannot open a display ({}); check DISPLAY or WAYLAND_DISPLAY",
                       started ? "none was found" : SDL_GetError());
}

} // namespace

VideoSystem::VideoSystem(EOutput output)
{
    if (output == EOutput::Offscreen) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        // Nobody reads the events into which SDL would turn a signal.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    } else if (!DisplayEnvironment::OfProcess().CanTryWayland()) {
        // Wayland cannot be there, and its library would say so on stderr.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "x11,kmsdrm", SDL_HINT_DEFAULT);
    }
    // Where the GL driver is missing, Xlib would end the process before SDL could tell us.
    SetErrorHandlerOf("libX11.so.6", "XSetErrorHandler", IgnoreXError);
    EndOnDisplayLoss();
    const bool started = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    if (started && !FellBackToNoDisplay())
        return;

    const std::string message = NoDisplayMessage(started);
    if (started)
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    throw std::runtime_error(message);
}

VideoSystem::~VideoSystem()
{
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

} // namespace Platform
