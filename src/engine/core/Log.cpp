#include "engine/core/Log.h"

#include <atomic>
#include <cstdio>

namespace Engine::Log {
namespace {

std::atomic<bool> logEnabled = true;

/// A closed or full stderr must not stop the game, so the result is dropped.
void PrintLine(std::string_view prefix, std::string_view message)
{
    static_cast<void>(std::fputs(fmt::format("{}: {}\n", prefix, message).c_str(), stderr));
}

} // namespace

void SetEnabled(bool enabled)
{
    logEnabled = enabled;
}

void Write(std::string_view level, fmt::string_view format, fmt::format_args args)
{
    if (logEnabled)
        PrintLine(level, fmt::vformat(format, args));
}

void Report(std::string_view message)
{
    PrintLine("korvani", message);
}

} // namespace Engine::Log
