#pragma once

namespace Engine {

class IVideoDevice;

struct FrameStats {
    int drawCalls = 0;
    int triangles = 0;
};

/// Draws the scene as it stands: what the main camera sees, then the canvases. It changes nothing in the game.
FrameStats DrawFrame(IVideoDevice& device);

} // namespace Engine
