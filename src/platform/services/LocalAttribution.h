#pragma once

#include "platform/services/EventLog.h"
#include "services/sdk/IAttributionSdk.h"

namespace Platform {

class Dispatcher;

/// Attribution that stays on this machine: each event is a line of JSON in a log.
class LocalAttribution : public Sdk::IAttributionSdk {
public:
    LocalAttribution(const Dispatcher& dispatcher, std::string logPath);

    bool IsEnabled() const override { return true; }
    void TrackEvent(std::string_view token) override;

private:
    const Dispatcher& _dispatcher;
    EventLog _log;
};

} // namespace Platform
