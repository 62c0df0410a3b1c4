#pragma once

#include "engine/core/Pinned.h"

#include <functional>

namespace Sdk {

/// The social network. It is called on the main thread and answers there.
class ISocialSdk : Engine::Pinned {
public:
    virtual ~ISocialSdk() = default;

    virtual bool IsInitialized() const = 0;
    /// `onHideGame` is told whenever the game is hidden or shown again.
    virtual void Initialize(std::function<void()> onInitialized, std::function<void(bool isGameShown)> onHideGame) = 0;
    /// Reports that the game has been launched.
    virtual void ActivateApp() = 0;
};

} // namespace Sdk
