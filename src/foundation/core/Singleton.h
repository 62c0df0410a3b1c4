#pragma once

#include "engine/core/GameLocal.h"
#include "engine/core/Pinned.h"

namespace Generic {

/// Base of a manager that has no presence in the scene: one for each game, made on first access. Main thread only.
template <typename T>
class Singleton : Engine::Pinned {
public:
    static T& Instance() { return Engine::GameLocal<T>(); }
};

} // namespace Generic
