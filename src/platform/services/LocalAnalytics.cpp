/*
 * Keeps the user's id and properties in memory and writes them out with each event as one line of
 * JSON. Both switches are atomic and the user's data has a mutex, so events may be logged from
 * several threads.
 */
#include "platform/services/LocalAnalytics.h"

#include "platform/services/Dispatcher.h"

#include <nlohmann/json.hpp>

namespace Platform {

LocalAnalytics::LocalAnalytics(Dispatcher& dispatcher, std::string logPath)
    : _dispatcher(dispatcher), _log(std::move(logPath))
{
}

void LocalAnalytics::CheckReadiness(std::function<void(bool available)> onResult)
{
    // The switch is read now, though the answer comes later on the other thread.
    _dispatcher.OnSdkThread([onResult = std::move(onResult), available = _working.load()] { onResult(available); });
}

void LocalAnalytics::SetUserProperty(std::string_view name, std::string_view value)
{
    const std::scoped_lock lock(_userMutex);
    _userProperties[std::string(name)] = value;
}

void LocalAnalytics::SetUserId(std::string_view id)
{
    const std::scoped_lock lock(_userMutex);
    _userId = id;
}

void LocalAnalytics::LogEvent(std::string_view name, std::string_view parameter, std::string_view value)
{
    Record(name, {{std::string(parameter), std::string(value)}});
}

void LocalAnalytics::Record(std::string_view name, const Values& parameters)
{
    // Collection starts switched off, so events are dropped until it is enabled. The id and
    // properties are kept even then.
    if (!_working || !_collecting)
        return;
    // Held until the line is written, so that an event's user data cannot change halfway.
    const std::scoped_lock lock(_userMutex);
    const nlohmann::ordered_json event{{"time", _dispatcher.Timestamp()},
                                       {"event", name},
                                       {"parameters", parameters},
                                       {"user", _userId},
                                       {"properties", _userProperties}};
    _log.Append(event.dump());
}

} // namespace Platform
