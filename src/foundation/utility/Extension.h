#pragma once

#include <functional>
#include <string>
#include <utility>

namespace Generic::Extension {

/// Calls an optional action if it is set. A copy is called, so the action may replace or clear itself.
template <typename... Parameters, typename... Arguments>
void SafeInvoke(const std::function<void(Parameters...)>& action, Arguments&&... arguments)
{
    if (const auto copy = action)
        copy(std::forward<Arguments>(arguments)...);
}

/// The digits grouped in threes by the separator of the device's locale: 1,234,567 in English, 1.234.567 in German.
/// Only this text follows the locale; every other number the game writes or reads does not.
std::string ToNumberString(int number);

} // namespace Generic::Extension
