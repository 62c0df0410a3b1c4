/*
 * Answers the game's questions about its device and keeps what the game asks of the main loop.
 * Facts such as platform, locale and screen size are read from the current host on each call, so a
 * changed host shows at once. Wishes such as quitting, frame rate and cursor are only recorded
 * here, for others to read.
 */
#include "engine/core/Application.h"

#include "engine/core/GameLocal.h"
#include "engine/core/Host.h"
#include "engine/core/Log.h"

#include <utility>

namespace Engine {
namespace {

// Held as a game local, so the next game starts from these defaults.
struct ApplicationWishes {
    bool quit = false;
    std::function<void()> onQuitting;
    bool cursorVisible = true;
    int frameRate = 60;
};

} // namespace

ERuntimePlatform Application::Platform()
{
    return CurrentHost().platform;
}

bool Application::IsPhone()
{
    return Platform() == ERuntimePlatform::Android || Platform() == ERuntimePlatform::Ios;
}

bool Application::IsDeveloperBuild()
{
    return CurrentHost().developerBuild;
}

const std::string& Application::Locale()
{
    return CurrentHost().locale;
}

EReachability Application::Reachability()
{
    return CurrentHost().reachability();
}

void Application::OpenUrl(const std::string& url)
{
    // The prefix must match in lower case; other addresses are reported and dropped.
    if (url.starts_with("https://") || url.starts_with("http://"))
        CurrentHost().openUrl(url);
    else
        Log::Report(fmt::format("refusing to open \"{}\": not a web address", url));
}

void Application::Quit()
{
    GameLocal<ApplicationWishes>().quit = true;
}

bool Application::IsQuitRequested()
{
    return GameLocal<ApplicationWishes>().quit;
}

void Application::SetOnQuitting(std::function<void()> onQuitting)
{
    GameLocal<ApplicationWishes>().onQuitting = std::move(onQuitting);
}

void Application::RunOnQuitting()
{
    // Runs a copy, so the callback may replace itself through SetOnQuitting while running. It
    // stays registered: each further call runs it again, so it must bear repetition.
    if (const std::function<void()> onQuitting = GameLocal<ApplicationWishes>().onQuitting)
        onQuitting();
}

int Application::TargetFrameRate()
{
    return GameLocal<ApplicationWishes>().frameRate;
}

void Application::SetTargetFrameRate(int framesPerSecond)
{
    GameLocal<ApplicationWishes>().frameRate = framesPerSecond;
}

bool Application::IsCursorVisible()
{
    return GameLocal<ApplicationWishes>().cursorVisible;
}

void Application::SetCursorVisible(bool visible)
{
    GameLocal<ApplicationWishes>().cursorVisible = visible;
}

Vec2 Screen::Size()
{
    return CurrentHost().screenSize;
}

float Screen::PixelsPerUnit()
{
    constexpr float CANVAS_WIDTH = 540;
    // Only the width counts: 1080 pixels across give 2 pixels per unit, whatever the height.
    return Size().x / CANVAS_WIDTH;
}

float Screen::DotsPerInch()
{
    return CurrentHost().dotsPerInch;
}

LocalTime Clock::Now()
{
    // Asks the host's clock anew each time, so two calls in one frame may differ.
    return CurrentHost().clock();
}

} // namespace Engine
