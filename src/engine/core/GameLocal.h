#pragma once

#include <memory>

namespace Engine {

/// Runs `release` when the game shuts down, after its scene is gone; the last registered runs first.
void AtShutdown(void (*release)());

/// Runs and forgets everything registered with AtShutdown. Called by the Runtime.
void ReleaseGameLocals();

/// The running game's one T, made on first use and destroyed at shutdown. Main thread only.
template <class T>
T& GameLocal()
{
    static std::unique_ptr<T> instance;
    if (!instance) [[unlikely]] {
        instance = std::make_unique<T>();
        AtShutdown([] { instance.reset(); });
    }
    return *instance;
}

} // namespace Engine
