#pragma once

#include <chrono>

namespace Platform {

/// Keeps frames on an even beat. While they keep up, each counts for exactly one period, so the jitter of the machine's
/// timers never shows as motion; one that falls behind counts for as long as it took, and nothing races to catch up.
class FramePacer {
public:
    using Clock = std::chrono::steady_clock;

    struct Frame {
        /// Sleep until then.
        Clock::time_point start;
        float seconds;
    };

    explicit FramePacer(Clock::time_point now) : _lastStart(now) {}

    /// `now` is when the last frame's work was done.
    Frame Next(Clock::time_point now, int framesPerSecond);

private:
    Clock::time_point _lastStart;
};

} // namespace Platform
