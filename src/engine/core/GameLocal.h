#pragma once

#include <memory>
#include <utility>

namespace Engine {

/// Runs `release` when the game shuts down, after its scene is gone; the last registered runs first.
void AtShutdown(void (*release)());

/// Runs and forgets everything registered with AtShutdown. Called by the Runtime.
void ReleaseGameLocals();

/// The running game's one T, made on first use and destroyed at shutdown. Main thread only.
///
/// Only the shutdown destroys it, never the process's exit handlers: a library may call exit() while the game runs,
/// and the exit handlers would destroy the locals in no useful order, while the scene's objects still point into them.
template <class T>
T& GameLocal()
{
    static T* instance = nullptr;
    if (!instance) [[unlikely]] {
        instance = std::make_unique<T>().release();
        AtShutdown([] { std::unique_ptr<T>(std::exchange(instance, nullptr)).reset(); });
    }
    return *instance;
}

} // namespace Engine
