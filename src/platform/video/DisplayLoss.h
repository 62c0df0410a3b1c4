#pragma once

#include <SDL_video.h>

namespace Platform {

/// Turns the loss of the window's X server (it ended, or the session that it served did) into a flag for the main loop,
/// which then closes the game as any quit would. Left to itself, Xlib would end the process with exit() from inside
/// whatever call found the connection broken. One line on stderr says that the display was lost.
///
/// Where libX11 is older than 1.7 and cannot be asked to carry on, it still exits after that line. Nothing happens for
/// a window that is not on an X server. Main thread only.
void WatchDisplayOf(SDL_Window* window);

/// The display has been lost: nothing can be shown any more.
bool IsDisplayLost();

} // namespace Platform
