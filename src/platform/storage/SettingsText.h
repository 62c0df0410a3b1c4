#pragma once

#include "engine/resources/ISettingsStore.h"

#include <optional>
#include <string>
#include <string_view>

/// The text of the settings file: one JSON object of integers and strings, a setting a line.
namespace Platform::SettingsText {

std::string Write(const Engine::SettingsMap& settings);

/// Nothing for any other text, a cut-off or empty file included.
std::optional<Engine::SettingsMap> Parse(std::string_view text);

} // namespace Platform::SettingsText
