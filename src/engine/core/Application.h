#pragma once

#include "engine/core/Math.h"

#include <functional>
#include <string>

namespace Engine {

/// Whose rules the game follows.
enum class ERuntimePlatform { Android, Ios, Editor, Desktop };

enum class EReachability { NotReachable, CarrierData, LocalNetwork };

/// What the game may know and ask of the device it runs on.
namespace Application {

ERuntimePlatform Platform();
/// Android or the iPhone.
bool IsPhone();
bool IsDeveloperBuild();
/// The device's language, such as "es_ES".
const std::string& Locale();
EReachability Reachability();

/// Hands a web address to the browser. Anything but http and https is refused.
void OpenUrl(const std::string& url);

/// Asks the main loop to end after this frame.
void Quit();
bool IsQuitRequested();
/// What the game must settle before it closes, however it closes: by Quit, by its window, by a signal, or because
/// whoever drives it has stopped. Set once at start-up. It runs as the Runtime shuts down, before the settings are
/// stored for the last time, and not after a frame that failed.
void SetOnQuitting(std::function<void()> onQuitting);
/// Called by the Runtime.
void RunOnQuitting();

/// The rate to which the main loop paces itself; 60 unless set.
int TargetFrameRate();
void SetTargetFrameRate(int framesPerSecond);

bool IsCursorVisible();
void SetCursorVisible(bool visible);

} // namespace Application

/// The game's picture, without any bars around it.
namespace Screen {

/// In pixels. The size follows the window; its shape stays as it was at launch.
Vec2 Size();
/// The screen is 540 canvas units wide, whatever its size in pixels.
float PixelsPerUnit();
float DotsPerInch();

} // namespace Screen
} // namespace Engine
