#pragma once

#include "engine/core/Math.h"

/// The one pointer (a finger or the mouse) and the back key, as they stand in this frame.
namespace Engine::Input {

/// In screen pixels from the bottom left.
Vec2 PointerPosition();
/// True in the frame of the press.
bool PointerPressed();
/// True from the frame of the press until the frame before the release.
bool PointerHeld();
/// True in the frame of the release.
bool PointerReleased();
/// Fingers on the screen. A pointer that is held, or was released this frame, counts as one.
int TouchCount();
/// While off, fingers after the first are not counted.
void SetMultiTouchEnabled(bool enabled);

/// How far the mouse wheel, or scrolling on a touchpad, turned this frame, in notches: y is positive away from the
/// user, x to the right, and a touchpad gives fractions. The pointer's position says where.
Vec2 WheelTravel();

/// The back key was released this frame and nobody has acted on it yet.
bool BackReleased();
/// As BackReleased, and claims the release, so that nobody else acts on it.
bool TakeBack();

/// The device's side. Events wait for the next frame, and a frame takes at most one press or release, so that even
/// the quickest tap is seen as both.
void FeedPointer(Vec2 position, bool down);
void FeedExtraFingers(int count);
/// Adds up until the next frame.
void FeedWheel(Vec2 notches);
void FeedBack();

/// Takes in the waiting events. Called by the Runtime.
void BeginFrame();

} // namespace Engine::Input
