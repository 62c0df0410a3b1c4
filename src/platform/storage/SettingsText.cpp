/*
 * Writes settings as a JSON object and reads them back, taking a text only as a whole: one value
 * that is neither a string nor an integer within `int` makes Parse give nothing.
 */
#include "platform/storage/SettingsText.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <utility>
#include <variant>

namespace Platform::SettingsText {
namespace {

bool IsSettingInteger(const nlohmann::json& value)
{
    // Read as signed, 18446744073709551615 would turn into -1 and pass, so unsigned values are
    // checked in their own type.
    if (value.is_number_unsigned())
        return std::in_range<int>(value.get<std::uint64_t>());
    return value.is_number_integer() && std::in_range<int>(value.get<std::int64_t>());
}

} // namespace

std::string Write(const Engine::SettingsMap& settings)
{
    nlohmann::json json = nlohmann::json::object();
    for (const auto& [key, value] : settings)
        json[key] = std::visit([](const auto& held) { return nlohmann::json(held); }, value);

    constexpr int INDENT = 2;
    // Bytes that are not valid UTF-8 are replaced; the default handler would throw, and nothing
    // would be written.
    return json.dump(INDENT, ' ', false, nlohmann::json::error_handler_t::replace) + '\n';
}

std::optional<Engine::SettingsMap> Parse(std::string_view text)
{
    const nlohmann::json json = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
    // Text that does not parse gives a discarded value, which is not an object either.
    if (!json.is_object())
        return std::nullopt;

    Engine::SettingsMap settings;
    for (const auto& [key, value] : json.items()) {
        if (value.is_string())
            settings.emplace(key, value.get<std::string>());
        else if (IsSettingInteger(value))
            settings.emplace(key, value.get<int>());
        else
            return std::nullopt;
    }
    return settings;
}

} // namespace Platform::SettingsText
