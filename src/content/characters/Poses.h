#pragma once

#include "content/characters/FigureRig.h"

/// The figures' animations, as poses over time. Those that loop follow the game's clock rather than their state's, so
/// that a shot never restarts the stride.
namespace Content::Poses {

inline constexpr float RECOIL_SECONDS = 0.1F;
inline constexpr float FALL_SECONDS = 0.7F;
inline constexpr float GREETING_SECONDS = 1.1F;

/// In the run, with the gun levelled: standing, or running on the spot.
FigurePose Aim(bool running);
FigurePose Recoil(FigurePose pose, float seconds);
/// Knocked onto the back.
FigurePose Fall(float seconds);

/// In the lobby. Wider shoulders hold the hands further out.
FigurePose Wait(float shoulderWidth);
FigurePose ShowOff(float shoulderWidth);
/// A hop and a wave, which ends in ShowOff.
FigurePose Greet(float shoulderWidth, float seconds);
FigurePose Doze(float shoulderWidth);

} // namespace Content::Poses
