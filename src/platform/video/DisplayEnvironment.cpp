/*
 * Takes the display settings of the process into plain strings, then judges from those strings
 * alone which displays can be reached.
 */
#include "platform/video/DisplayEnvironment.h"

#include <SDL_hints.h>
#include <SDL_stdinc.h>

namespace Platform {
namespace {

std::string Variable(const char* name)
{
    const char* value = SDL_getenv(name);
    return value ? value : "";
}

} // namespace

DisplayEnvironment DisplayEnvironment::OfProcess()
{
    const char* driver = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    return {.videoDriver = driver ? driver : "",
            .x11Display = Variable("DISPLAY"),
            .waylandDisplay = Variable("WAYLAND_DISPLAY"),
            .runtimeFolder = Variable("XDG_RUNTIME_DIR")};
}

bool DisplayEnvironment::CanTryWayland() const
{
    // A whole path names the socket by itself; any other name is looked up in the runtime folder.
    return !runtimeFolder.empty() || waylandDisplay.starts_with('/');
}

bool DisplayEnvironment::HasOnlooker() const
{
    if (videoDriver == "offscreen" || videoDriver == "dummy")
        return false;
    // A WAYLAND_DISPLAY of "wayland-0" without a runtime folder does not count.
    return !x11Display.empty() || (!waylandDisplay.empty() && CanTryWayland());
}

} // namespace Platform
