#pragma once

#include "engine/core/Pinned.h"

#include <signal.h>

namespace Platform {

/// While it lives, SIGHUP, which a closed terminal sends to the game that it started, is noted instead of ending the
/// process on the spot, so that the game can close as it does on the SIGTERM and SIGINT that SDL turns into a quit.
/// Where SIGHUP was ignored at launch (under nohup, say), it stays ignored.
class HangUpSignal : Engine::Pinned {
public:
    HangUpSignal();
    ~HangUpSignal();

    /// SIGHUP has come since.
    static bool HasCome();

private:
    struct sigaction _previous {};
};

} // namespace Platform
