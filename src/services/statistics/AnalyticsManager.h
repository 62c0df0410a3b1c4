#pragma once

#include "foundation/Prelude.h"
#include "foundation/core/Singleton.h"
#include "services/sdk/OutsideServices.h"

namespace Generic {

/// A direct line to analytics for ad-hoc events. The game's own reporting goes through `StatisticsToolManager`.
class AnalyticsManager : public Singleton<AnalyticsManager> {
public:
    void LogEvent(std::string_view name) const { _sdk.analytics->LogEvent(name); }

    void LogEvent(std::string_view name, std::string_view parameter, std::string_view value) const
    {
        _sdk.analytics->LogEvent(name, parameter, value);
    }

    void SetCurrentScreen(std::string_view screen) const { LogEvent("currentScreen", "name", screen); }

private:
    const OutsideServices& _sdk = GameLocal<OutsideServices>();
};

} // namespace Generic
