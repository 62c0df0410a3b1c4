#pragma once

#include "platform/services/EventLog.h"
#include "services/sdk/IAnalyticsSdk.h"

#include <atomic>
#include <map>

namespace Platform {

class Dispatcher;

/// Analytics that stays on this machine: each event is a line of JSON in a log.
class LocalAnalytics : public Sdk::IAnalyticsSdk {
public:
    LocalAnalytics(Dispatcher& dispatcher, std::string logPath);

    /// While it does not work, the readiness check fails and events are lost.
    void SetWorking(bool working) { _working = working; }

    void CheckReadiness(std::function<void(bool available)> onResult) override;
    void SetCollectionEnabled(bool enabled) override { _collecting = enabled; }
    void SetUserProperty(std::string_view name, std::string_view value) override;
    void SetUserId(std::string_view id) override;
    void LogEvent(std::string_view name) override { Record(name, {}); }
    void LogEvent(std::string_view name, std::string_view parameter, std::string_view value) override;

private:
    using Values = std::map<std::string, std::string>;

    void Record(std::string_view name, const Values& parameters);

    Dispatcher& _dispatcher;
    EventLog _log;
    std::atomic<bool> _working = true;
    std::atomic<bool> _collecting = false;

    std::mutex _userMutex;
    std::string _userId;
    Values _userProperties;
};

} // namespace Platform
