/*
 * Keeps the frame clocks in one shared TimeState: Advance moves them on and the getters read what
 * it left, so they agree until the next call.
 */
#include "engine/core/Time.h"

#include "engine/core/GameLocal.h"

#include <algorithm>

namespace Engine::Time {
namespace {

struct TimeState {
    float scale = 1;
    float delta = 0;
    float unscaledDelta = 0;
    double now = 0;
    double unscaledNow = 0;
    std::int64_t frameCount = 0;
};

} // namespace

float Delta()
{
    return GameLocal<TimeState>().delta;
}

float UnscaledDelta()
{
    return GameLocal<TimeState>().unscaledDelta;
}

double Now()
{
    return GameLocal<TimeState>().now;
}

double UnscaledNow()
{
    return GameLocal<TimeState>().unscaledNow;
}

std::int64_t FrameCount()
{
    return GameLocal<TimeState>().frameCount;
}

float Scale()
{
    return GameLocal<TimeState>().scale;
}

void SetScale(float scale)
{
    GameLocal<TimeState>().scale = scale;
}

void Advance(float realSeconds)
{
    auto& time = GameLocal<TimeState>();
    // A stall of 0.25 seconds counts as 0.1 and a negative reading as 0, in unscaled time too.
    time.unscaledDelta = std::clamp(realSeconds, 0.0F, MAX_DELTA);
    // At scale 0 this halts now, while unscaledNow and frameCount go on.
    time.delta = time.unscaledDelta * time.scale;
    time.unscaledNow += time.unscaledDelta;
    time.now += time.delta;
    ++time.frameCount;
}

} // namespace Engine::Time
