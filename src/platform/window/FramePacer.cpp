#include "platform/window/FramePacer.h"

#include <algorithm>

namespace Platform {

FramePacer::Frame FramePacer::Next(Clock::time_point now, int framesPerSecond)
{
    // Enough for a display that refreshes a little slower than the game and holds each frame back.
    constexpr float FORGIVEN_PERIODS = 1.1F;
    using Seconds = std::chrono::duration<float>;

    const float period = 1.0F / static_cast<float>(std::max(framesPerSecond, 1));
    const float taken = Seconds(now - _lastStart).count();
    _lastStart = std::max(now, _lastStart + std::chrono::round<Clock::duration>(Seconds(period)));
    return {_lastStart, taken <= period * FORGIVEN_PERIODS ? period : taken};
}

} // namespace Platform
