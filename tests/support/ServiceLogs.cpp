/*
 * Reads the logs that the local services write as one JSON object a line, and turns them into
 * short strings that tests can compare. Both readers share JsonLinesOf and keep the order of the
 * file.
 */
#include "support/ServiceLogs.h"

#include "services/ServiceConfig.h"

#include <nlohmann/json.hpp>

#include <fstream>

namespace ServiceLogs {
namespace {

// A log that does not exist yet gives an empty list, while a line that is not JSON throws.
std::vector<nlohmann::json> JsonLinesOf(const std::string& path)
{
    std::vector<nlohmann::json> lines;
    std::ifstream file(path);
    for (std::string line; std::getline(file, line);)
        lines.push_back(nlohmann::json::parse(line));
    return lines;
}

} // namespace

std::vector<std::string> Analytics(const std::string& dataFolder, std::string_view prefix)
{
    std::vector<std::string> events;
    for (const nlohmann::json& line : JsonLinesOf(dataFolder + "/analytics.jsonl")) {
        std::string event = line.at("event");
        // Parameters come in alphabetical order of their keys, and their values must be strings,
        // or get throws.
        for (const auto& parameter : line.at("parameters").items())
            event += ' ' + parameter.key() + '=' + parameter.value().get<std::string>();
        if (event.starts_with(prefix))
            events.push_back(event);
    }
    return events;
}

std::vector<std::string> Attribution(const std::string& dataFolder)
{
    std::vector<std::string> events;
    for (const nlohmann::json& line : JsonLinesOf(dataFolder + "/attribution.jsonl")) {
        for (const auto& [event, token] : ServiceConfig::Instance().attributionTokens) {
            // A token that the configuration does not list is left out of the result.
            if (line.at("token") == token)
                events.push_back(event);
        }
    }
    return events;
}

} // namespace ServiceLogs
