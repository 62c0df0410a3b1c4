#pragma once

#include "engine/core/Math.h"

/// Curves from progress 0..1 to a blend factor.
namespace Engine::Ease {

using Curve = float (*)(float progress);

inline float Linear(float progress)
{
    return progress;
}

inline float OutCubic(float progress)
{
    const float left = 1 - progress;
    return 1 - left * left * left;
}

inline float InOutSine(float progress)
{
    return (1 - std::cos(PI * progress)) * 0.5F;
}

/// Overshoots by a tenth, then settles.
inline float OutBack(float progress)
{
    constexpr float PULL = 1.70158F;
    const float left = progress - 1;
    return 1 + left * left * ((PULL + 1) * left + PULL);
}

/// Leaps to 1 and sinks back to 0: a bump that ends where it began.
inline float Punch(float progress)
{
    return progress >= 1 ? 0 : std::sin(PI * std::sqrt(progress));
}

} // namespace Engine::Ease
