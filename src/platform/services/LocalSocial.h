#pragma once

#include "services/sdk/ISocialSdk.h"

namespace Platform {

class Dispatcher;

/// The social network's stand-in. The game counts as hidden while its window does not have the focus.
class LocalSocial : public Sdk::ISocialSdk {
public:
    explicit LocalSocial(Dispatcher& dispatcher) : _dispatcher(dispatcher) {}

    bool IsInitialized() const override { return _initialized; }
    void Initialize(std::function<void()> onInitialized, std::function<void(bool isGameShown)> onHideGame) override;
    void ActivateApp() override;

    void OnFocus(bool hasFocus);

private:
    Dispatcher& _dispatcher;
    std::function<void(bool isGameShown)> _onHideGame;
    bool _initialized = false;
    bool _reportedHidden = false;
};

} // namespace Platform
