#pragma once

#include <fmt/core.h>

#include <string_view>

/// The debug log, on stderr. It is on until the game switches it off; while off, nothing is even formatted.
namespace Engine::Log {

void SetEnabled(bool enabled);

void Write(std::string_view level, fmt::string_view format, fmt::format_args args);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args)
{
    Write("info", format, fmt::make_format_args(args...));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args)
{
    Write("warning", format, fmt::make_format_args(args...));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args)
{
    Write("error", format, fmt::make_format_args(args...));
}

/// One line on stderr that the player must be able to see, whether or not the log is on. Any thread may log.
void Report(std::string_view message);

} // namespace Engine::Log
