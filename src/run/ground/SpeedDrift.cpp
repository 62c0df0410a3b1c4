/*
 * Glides the added speed from the last target to the current one while counting down the wait for
 * the next. When the wait is over, a new target and wait are drawn, and the following call starts
 * that glide.
 */
#include "run/ground/SpeedDrift.h"

#include "foundation/GameFactor.h"
#include "foundation/Prelude.h"

void SpeedDrift::Reset()
{
    *this = {};
    // The assignment above zeroes the timer, so without this draw the very next Advance would pick
    // a target.
    DrawInterval();
}

void SpeedDrift::Advance(float seconds)
{
    constexpr float GLIDE_SECONDS = 2;
    _speedDriftTimer -= seconds;
    _speedChangingTime += seconds;
    // One second into a glide the ratio is 0.5, midway between both targets.
    _speedDrift = Lerp(_prevSpeedDrift, _targetSpeedDrift, _speedChangingTime / GLIDE_SECONDS);
    if (_speedDriftTimer > 0)
        return;

    const Constant& tuning = *GameFactor::ConstantTable();
    _prevSpeedDrift = _targetSpeedDrift;
    _targetSpeedDrift = Random::Range(tuning.ExtraScroll_Speed_Min, tuning.ExtraScroll_Speed_Max);
    _speedChangingTime = 0;
    DrawInterval();
}

void SpeedDrift::DrawInterval()
{
    const Constant& tuning = *GameFactor::ConstantTable();
    const int seconds = Random::Range(tuning.ExtraScroll_IntervalTime_Min, tuning.ExtraScroll_IntervalTime_Max);
    _speedDriftTimer = static_cast<float>(seconds);
}
