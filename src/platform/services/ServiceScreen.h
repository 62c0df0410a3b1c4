#pragma once

#include "engine/scene/SceneObject.h"

#include <functional>

namespace Platform {

/// One of the services' screens while it lies over the game. Its close button and the back key close it.
class ServiceScreen : public Engine::Component {
public:
    /// Builds the template at `path`, one of `Sdk::ServiceScreens`.
    static ServiceScreen& Open(std::string_view path, std::function<void()> onClosed = {});

    explicit ServiceScreen(std::function<void()> onClosed) : _onClosed(std::move(onClosed)) {}

    void Close();

private:
    void OnInput() override;

    std::function<void()> _onClosed;
};

} // namespace Platform
