#pragma once

#include "engine/core/Pinned.h"

#include <string_view>

namespace Sdk {

/// The service that ties installs and milestones to the campaigns that brought them. Any thread may call it.
class IAttributionSdk : Engine::Pinned {
public:
    virtual ~IAttributionSdk() = default;

    virtual bool IsEnabled() const = 0;
    /// Throws `std::exception` when the event could not be taken.
    virtual void TrackEvent(std::string_view token) = 0;
};

} // namespace Sdk
