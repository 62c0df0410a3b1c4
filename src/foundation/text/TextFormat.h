#pragma once

#include <array>
#include <concepts>
#include <span>
#include <string>
#include <string_view>

/// A float in its shortest form with at most seven significant digits: 6.5, 31, 0.1, 1.234568E+07.
std::string FloatText(float value);

/// Replaces "{0}", "{1}"... by the arguments, and "{{" and "}}" by single braces. It never fails, since format texts
/// come from translators: a placeholder without an argument and a stray brace stay as they are.
std::string FillPlaceholders(std::string_view format, std::span<const std::string> arguments);

/// How `FormatText` writes each kind of argument.
/// @{
inline std::string ArgumentText(std::string_view text)
{
    return std::string(text);
}

inline std::string ArgumentText(std::same_as<float> auto number)
{
    return FloatText(number);
}

inline std::string ArgumentText(std::integral auto number)
{
    return std::to_string(number);
}
/// @}

/// `FillPlaceholders` for texts, integers and floats: `FormatText(texts.GetGameText("ui_Ask_Buy"), name, price)`.
template <typename... Arguments>
std::string FormatText(std::string_view format, const Arguments&... arguments)
{
    const std::array<std::string, sizeof...(Arguments)> texts{ArgumentText(arguments)...};
    return FillPlaceholders(format, texts);
}
