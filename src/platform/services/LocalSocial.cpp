#include "platform/services/LocalSocial.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "platform/services/Dispatcher.h"

#include <utility>

namespace Platform {

void LocalSocial::Initialize(std::function<void()> onInitialized, std::function<void(bool isGameShown)> onHideGame)
{
    _onHideGame = std::move(onHideGame);
    _dispatcher.Later([this, onInitialized = std::move(onInitialized)] {
        _initialized = true;
        if (onInitialized)
            onInitialized();
    });
}

void LocalSocial::ActivateApp()
{
    Engine::Log::Info("The game has been activated.");
}

void LocalSocial::OnFocus(bool hasFocus)
{
    // A game that stands still for a question of its own is left alone: being shown again would set it going.
    const bool hidden = !hasFocus && (_reportedHidden || Engine::Time::Scale() > 0);
    if (std::exchange(_reportedHidden, hidden) != hidden && _onHideGame)
        _onHideGame(!hidden);
}

} // namespace Platform
