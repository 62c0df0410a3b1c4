#pragma once

#include "engine/core/Math.h"

namespace Generic::Helper {

inline constexpr int MAX_PERCENT = 100;

/// Whether a touch at that screen position lies on no widget, and so may act on the 3D scene.
bool IsValidTouch(Engine::Vec2 screenPosition);

/// Scales a distance in pixels so that the screen's width becomes `range`.
float GetScaledScreenX(float x, float range);

/// Draws a whole number from 0 to 99 and succeeds when it is below `percent`.
bool IsSuccessPercent(int percent);
bool IsSuccessPercent(float percent);

} // namespace Generic::Helper
