/*
 * Writes each token with the frame's time to a log, and reports failure by throwing.
 */
#include "platform/services/LocalAttribution.h"

#include "platform/services/Dispatcher.h"

#include <nlohmann/json.hpp>

namespace Platform {

LocalAttribution::LocalAttribution(const Dispatcher& dispatcher, std::string logPath)
    : _dispatcher(dispatcher), _log(std::move(logPath))
{
}

void LocalAttribution::TrackEvent(std::string_view token)
{
    if (token.empty())
        throw std::invalid_argument("the event has no token");
    // `Append` returns false both when a full log cannot be moved aside and when writing fails.
    if (!_log.Append(nlohmann::ordered_json{{"time", _dispatcher.Timestamp()}, {"token", token}}.dump()))
        throw std::runtime_error("the attribution log cannot be written");
}

} // namespace Platform
