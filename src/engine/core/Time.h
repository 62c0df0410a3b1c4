#pragma once

#include <cstdint>

/// Frame time in seconds. Scaled time follows the time scale; unscaled time does not.
namespace Engine::Time {

/// The longest a frame may count for, so that a stall never skips a row.
inline constexpr float MAX_DELTA = 0.1F;
/// The frame time at the usual 60 frames a second.
inline constexpr float FRAME = 1.0F / 60;

float Delta();
float UnscaledDelta();
/// Seconds since the game started.
double Now();
double UnscaledNow();
std::int64_t FrameCount();

/// 1 in play, 0 while paused. A change counts from the next frame.
float Scale();
void SetScale(float scale);

/// Begins a frame. Called by the Runtime.
void Advance(float realSeconds);

} // namespace Engine::Time
