#pragma once

#include "engine/core/Pinned.h"

#include <functional>
#include <string_view>

namespace Sdk {

/// The analytics service. Except for the readiness check, any thread may call it.
class IAnalyticsSdk : Engine::Pinned {
public:
    /// The name of a user property that the service defines.
    static constexpr std::string_view SIGN_UP_METHOD = "sign_up_method";

    virtual ~IAnalyticsSdk() = default;

    /// The answer may arrive on any thread.
    virtual void CheckReadiness(std::function<void(bool available)> onResult) = 0;
    /// Events are dropped until collection is switched on.
    virtual void SetCollectionEnabled(bool enabled) = 0;
    virtual void SetUserProperty(std::string_view name, std::string_view value) = 0;
    virtual void SetUserId(std::string_view id) = 0;
    virtual void LogEvent(std::string_view name) = 0;
    virtual void LogEvent(std::string_view name, std::string_view parameter, std::string_view value) = 0;
};

} // namespace Sdk
