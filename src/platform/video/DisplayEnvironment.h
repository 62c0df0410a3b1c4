#pragma once

#include <string>

namespace Platform {

/// What the process's environment says about the displays that it could reach. Empty means unset.
struct DisplayEnvironment {
    /// SDL_VIDEODRIVER, or the driver that the game chose in its place.
    std::string videoDriver;
    /// DISPLAY, for X11.
    std::string x11Display;
    /// WAYLAND_DISPLAY, and XDG_RUNTIME_DIR where its socket is unless it is a whole path.
    std::string waylandDisplay;
    std::string runtimeFolder;

    static DisplayEnvironment OfProcess();

    /// Wayland's library can find a socket to try: where WAYLAND_DISPLAY is unset, it tries its usual name.
    bool CanTryWayland() const;
    /// A message box has a display to appear on, and a person who may look at it: the driver is not one that shows
    /// nothing, as in tests, and DISPLAY or WAYLAND_DISPLAY names a display that can be reached.
    bool HasOnlooker() const;
};

} // namespace Platform
