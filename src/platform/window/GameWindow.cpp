/*
 * Opens the window, feeds SDL's events to the game and runs the loop that steps and draws it.
 * PlayFrame is one turn: events first, then the runtime's step, then the picture and the swap. Run
 * plays one frame before FinishOpening does the remaining setup, and only then starts the pacer.
 * FitPicture keeps _letterbox in line with the window's pixel size; ScreenSize and ToScreen read
 * it, so a resize must update it before they are used.
 */
#include "platform/window/GameWindow.h"

#include "engine/core/Input.h"
#include "engine/core/Time.h"
#include "engine/render/DrawFrame.h"
#include "engine/resources/Resources.h"
#include "platform/video/BitmapSurface.h"
#include "platform/video/DisplayLoss.h"
#include "platform/video/PictureDecoder.h"
#include "platform/window/FramePacer.h"

#include <SDL.h>

#include <thread>
#include <utility>

using namespace Engine;

namespace Platform {
namespace {

constexpr int SMALLEST_WINDOW_SIDE = 90;

// The usual size wherever the desktop holds it or its bounds are unknown. Otherwise the same shape
// shrunk: with 540x960 usual and 1920x900 usable, the room is 1804x846, and Fit gives 476x846.
glm::ivec2 DefaultWindowSize()
{
    constexpr float ROOM_BESIDE_TITLE_BAR = 0.94F;
    const glm::ivec2 usual = Host().screenSize;
    SDL_Rect desktop{};
    if (SDL_GetDisplayUsableBounds(0, &desktop) != 0 || (desktop.w >= usual.x && desktop.h >= usual.y))
        return usual;
    return Letterbox::Fit(usual, Vec2(desktop.w, desktop.h) * ROOM_BESIDE_TITLE_BAR).size;
}

} // namespace

GameWindow::GameWindow(std::optional<glm::ivec2> size)
    : _window(size ? *size : DefaultWindowSize(), SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI),
      _shape(GameSizeFor(_window.PixelSize()))
{
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_StopTextInput();
    FitPicture();
}

float GameWindow::DotsPerInch() const
{
    float dots = 0;
    const bool known = SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(_window.Handle()), &dots, nullptr, nullptr) == 0;
    return known && dots > 0 ? dots : Host().dotsPerInch;
}

void GameWindow::Run(Runtime& runtime)
{
    const SettleOnDisplayLoss settle([&runtime] { runtime.Settle(); });
    PlayFrame(runtime, Time::FRAME);
    FinishOpening();

    // Started only now, so that the time spent on opening is not counted against the first paced
    // frame.
    FramePacer pacer(FramePacer::Clock::now());
    while (!Application::IsQuitRequested()) {
        const FramePacer::Frame frame = pacer.Next(FramePacer::Clock::now(), Application::TargetFrameRate());
        std::this_thread::sleep_until(frame.start);
        PlayFrame(runtime, frame.seconds);
    }
}

void GameWindow::PlayFrame(Runtime& runtime, float seconds)
{
    for (SDL_Event event; SDL_PollEvent(&event) != 0;)
        Handle(event, runtime);
    if (HangUpSignal::HasCome())
        Application::Quit();
    runtime.Step(seconds);

    SDL_ShowCursor(Application::IsCursorVisible() ? SDL_ENABLE : SDL_DISABLE);
    // A minimised or hidden window is still stepped; only the drawing and the swap are left out,
    // and the pacer's sleep alone keeps the beat.
    if (IsVisible()) {
        DrawFrame(_renderer);
        SDL_GL_SwapWindow(_window.Handle());
    }
}

void GameWindow::FinishOpening()
{
    constexpr float ICON_SCALE = 0.5F;
    Bitmap icon = PictureDecoder().Decode(Resources::FileOf("Icon/korvani.svg"), ICON_SCALE);
    if (!icon.pixels.empty())
        SDL_SetWindowIcon(_window.Handle(), SurfaceOver(icon).get());
    SDL_SetWindowMinimumSize(_window.Handle(), SMALLEST_WINDOW_SIDE, SMALLEST_WINDOW_SIDE);
    MatchDisplayRefresh();
    _renderer.WarmUp();
}

/// Waiting for the display avoids tearing, but on one whose rate is no multiple of the game's it would make frames
/// uneven.
void GameWindow::MatchDisplayRefresh() const
{
    SDL_DisplayMode mode{};
    // If this fails, the rate stays 0 and counts as out of step. For a target of 60, rates of 59,
    // 60 and 120 leave 0, 1 and 1 and are in step, while 144 leaves 25.
    SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(_window.Handle()), &mode);
    // A display of 59.94 Hz may give its rate as 59.
    const bool inStep =
        mode.refresh_rate > 0 && (mode.refresh_rate + 1) % std::max(Application::TargetFrameRate(), 1) <= 1;
    constexpr int WAIT_UNLESS_LATE = -1;
    // Some drivers refuse adaptive waiting, so plain waiting is the next choice; a display out of
    // step gets no waiting, which leaves the timing to the pacer.
    if (!inStep || SDL_GL_SetSwapInterval(WAIT_UNLESS_LATE) != 0)
        SDL_GL_SetSwapInterval(inStep ? 1 : 0);
}

void GameWindow::FitPicture()
{
    _letterbox = Letterbox::Fit(_shape, _window.PixelSize());
    _renderer.SetViewport(_letterbox.corner, _letterbox.size);
}

bool GameWindow::IsVisible() const
{
    return (SDL_GetWindowFlags(_window.Handle()) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) == 0;
}

/// SDL reports the first finger as the mouse too, and SIGTERM and SIGINT as a request to quit.
void GameWindow::Handle(const SDL_Event& event, Runtime& runtime)
{
    switch (event.type) {
    case SDL_QUIT: Application::Quit(); break;
    case SDL_WINDOWEVENT: HandleWindow(event.window, runtime); break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: HandleButton(event.button); break;
    case SDL_MOUSEMOTION: Input::FeedPointer(ToScreen({event.motion.x, event.motion.y}), _pointerDown); break;
    case SDL_MOUSEWHEEL: HandleWheel(event.wheel); break;
    case SDL_FINGERDOWN:
    case SDL_FINGERUP: Input::FeedExtraFingers(std::max(SDL_GetNumTouchFingers(event.tfinger.touchId) - 1, 0)); break;
    case SDL_KEYUP:
        if (event.key.keysym.sym == SDLK_ESCAPE || event.key.keysym.sym == SDLK_AC_BACK)
            Input::FeedBack();
        break;
    default: break;
    }
}

void GameWindow::HandleWindow(const SDL_WindowEvent& event, Runtime& runtime)
{
    switch (event.event) {
    case SDL_WINDOWEVENT_SIZE_CHANGED:
        // Must come before ScreenSize, which returns the letterbox size that this sets.
        FitPicture();
        runtime.SetScreenSize(ScreenSize());
        break;
    case SDL_WINDOWEVENT_DISPLAY_CHANGED: MatchDisplayRefresh(); break;
    case SDL_WINDOWEVENT_FOCUS_GAINED: runtime.SetFocus(true); break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
        // The button's release would go to whoever has the focus now.
        if (std::exchange(_pointerDown, false))
            Input::FeedPointer(Input::PointerPosition(), false);
        runtime.SetFocus(false);
        break;
    default: break;
    }
}

void GameWindow::HandleButton(const SDL_MouseButtonEvent& event)
{
    if (event.button != SDL_BUTTON_LEFT)
        return;
    const Vec2 point = ToScreen({event.x, event.y});
    // A press on a bar beside the picture does not count as one, and a release clears the flag
    // wherever it happens.
    _pointerDown = event.state == SDL_PRESSED && Rect{Vec2(0), ScreenSize()}.Contains(point);
    Input::FeedPointer(point, _pointerDown);
}

/// A touchpad scrolls in fractions of a notch. Where the user has chosen natural scrolling, the amounts come already
/// turned round, as they want them.
void GameWindow::HandleWheel(const SDL_MouseWheelEvent& event)
{
    // The pointer may not have moved since the window opened under it.
    glm::ivec2 pointer(0);
    SDL_GetMouseState(&pointer.x, &pointer.y);
    Input::FeedPointer(ToScreen(pointer), _pointerDown);
    Input::FeedWheel({event.preciseX, event.preciseY});
}

Vec2 GameWindow::ToScreen(glm::ivec2 windowPoint) const
{
    // The half aims at the middle of a window unit. In a window of 540x960 units with 1080x1920
    // pixels and no bars, (0, 0) becomes (1, 1919), since y is turned to count from the bottom as
    // the letterbox does.
    const Vec2 share = (Vec2(windowPoint) + 0.5F) / Vec2(_window.Size());
    return Vec2(share.x, 1 - share.y) * Vec2(_window.PixelSize()) - Vec2(_letterbox.corner);
}

} // namespace Platform
