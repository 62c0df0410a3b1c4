#pragma once

#include "engine/core/Pinned.h"

#include <cstdio>

namespace Platform {

/// Holds back what the process writes on stderr while it lives, for a step in which libraries would spell out over
/// many lines a failure that the game states in one. Release() passes it on; otherwise it is dropped, with whatever
/// other threads wrote meanwhile, so keep the step short.
class HeldBackStderr : Engine::Pinned {
public:
    HeldBackStderr();
    ~HeldBackStderr();

    /// Writes out what was held back, and lets everything after it through.
    void Release();

private:
    void Restore(bool passOn);

    std::FILE* _held = nullptr;
    int _stderr = -1;
};

} // namespace Platform
