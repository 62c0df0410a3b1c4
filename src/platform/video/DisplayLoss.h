#pragma once

#include "engine/core/Pinned.h"

#include <functional>

namespace Platform {

/// Ends the game when its X server goes away (it ended, or the session that it served did). Left to itself, Xlib would
/// end the process with exit() from inside whatever call found the connection broken, while the GL driver may still be
/// drawing for a window that is gone. Instead one line on stderr says that the display was lost, the game settles as a
/// quit does where one is being played, and the process ends at once with status 1, running nothing more of the
/// libraries that used the display. The video system installs it; main thread only.
void EndOnDisplayLoss();

/// While it lives, the loss of the display first runs `settle`.
class SettleOnDisplayLoss : Engine::Pinned {
public:
    explicit SettleOnDisplayLoss(std::function<void()> settle);
    ~SettleOnDisplayLoss();

private:
    std::function<void()> _settle;
};

} // namespace Platform
