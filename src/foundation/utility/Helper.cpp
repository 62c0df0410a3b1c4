/*
 * Tells whether a touch misses the widgets, scales distances to the screen's width, and draws
 * chances given in percent.
 */
#include "foundation/utility/Helper.h"

#include "engine/ui/EventSystem.h"
#include "foundation/Prelude.h"

namespace Generic::Helper {

bool IsValidTouch(Vec2 screenPosition)
{
    return EventSystem::Raycast(screenPosition) == nullptr;
}

float GetScaledScreenX(float x, float range)
{
    return x * range / Screen::Size().x;
}

bool IsSuccessPercent(int percent)
{
    return IsSuccessPercent(static_cast<float>(percent));
}

bool IsSuccessPercent(float percent)
{
    // With draws from 0 to 99, a chance of 100 always succeeds and 0 never does. A fraction acts
    // as the next whole number: 0.5 succeeds on a draw of 0 alone, as 1 does.
    return static_cast<float>(Random::Range(0, MAX_PERCENT)) < percent;
}

} // namespace Generic::Helper
