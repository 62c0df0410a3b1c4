#pragma once

#include <chrono>
#include <cstdint>

namespace Engine {

/// 100 nanoseconds.
using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;
/// A wall-clock date and time without a zone, counted from 1970-01-01.
using LocalTime = std::chrono::local_time<Ticks>;

namespace Clock {

/// The device's local time. The player can set it forward or back.
LocalTime Now();

} // namespace Clock
} // namespace Engine
