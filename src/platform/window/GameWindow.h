#pragma once

#include "engine/Runtime.h"
#include "platform/video/GlRenderer.h"
#include "platform/video/GlWindow.h"
#include "platform/video/VideoSystem.h"
#include "platform/window/HangUpSignal.h"
#include "platform/window/Letterbox.h"

#include <SDL_events.h>

namespace Platform {

/// The window that the game is played in, and its main loop. The picture keeps the shape that it had at launch.
class GameWindow : Engine::Pinned {
public:
    /// Without a size it is 540x960, or as much of that as the display holds. Throws std::runtime_error, with one line
    /// for the player, where there is no display or no OpenGL ES 3.
    explicit GameWindow(std::optional<glm::ivec2> size);

    /// The picture without its bars, in pixels.
    Engine::Vec2 ScreenSize() const { return _letterbox.size; }
    float DotsPerInch() const;

    /// Plays until the game quits, the window is closed, or the process gets SIGTERM, SIGINT or SIGHUP. Where the
    /// display is lost meanwhile, the game settles as a quit would and the process ends (DisplayLoss.h).
    void Run(Engine::Runtime& runtime);

private:
    void PlayFrame(Engine::Runtime& runtime, float seconds);
    /// What can wait until the first frame is on the screen.
    void FinishOpening();
    void MatchDisplayRefresh() const;
    void FitPicture();
    bool IsVisible() const;

    void Handle(const SDL_Event& event, Engine::Runtime& runtime);
    void HandleWindow(const SDL_WindowEvent& event, Engine::Runtime& runtime);
    void HandleButton(const SDL_MouseButtonEvent& event);
    void HandleWheel(const SDL_MouseWheelEvent& event);
    Engine::Vec2 ToScreen(glm::ivec2 windowPoint) const;

    VideoSystem _system{VideoSystem::EOutput::Display};
    GlWindow _window;
    GlRenderer _renderer;
    const Engine::Vec2 _shape;
    Letterbox _letterbox;
    HangUpSignal _hangUp;
    bool _pointerDown = false;
};

} // namespace Platform
