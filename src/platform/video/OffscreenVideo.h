#pragma once

#include "engine/core/Math.h"
#include "engine/render/IVideoDevice.h"
#include "platform/video/VideoSystem.h"

#include <memory>
#include <string>

namespace Platform {

class GlRenderer;
class GlWindow;

/// The game's own renderer without a display, for screenshots, tests and the benchmark: pass it to Engine::DrawFrame.
/// Keep one for the whole game. Throws std::runtime_error where there is no OpenGL ES 3.
class OffscreenVideo final : public Engine::IVideoDevice {
public:
    /// `size` is the screen's, in pixels.
    explicit OffscreenVideo(Engine::Vec2 size);
    ~OffscreenVideo() override;

    void CreatePage(int page, int width, int height) override;
    void ReleasePage(int page) override;
    void FillPage(int page, int x, int y, const Engine::Bitmap& bitmap) override;
    /// Returns once the frame is finished.
    void Draw(const Engine::DrawList& list) override;

    /// The last frame drawn.
    Engine::Bitmap ReadPixels() const;
    /// Throws std::runtime_error when the file cannot be written.
    void SavePng(const std::string& file) const;

private:
    VideoSystem _system{VideoSystem::EOutput::Offscreen};
    std::unique_ptr<GlWindow> _window;
    std::unique_ptr<GlRenderer> _renderer;
};

} // namespace Platform
