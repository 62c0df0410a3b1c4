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

/// The digits grouped in threes: 1,234,567.
std::string ToNumberString(int number);

} // namespace Generic::Extension
