#pragma once

#include "engine/render/DrawFrame.h"

#include <cstdint>
#include <vector>

namespace Bench {

/// What one frame cost. Drawing counts until the picture is finished.
struct Frame {
    double logicMs = 0;
    double drawMs = 0;
    std::int64_t allocations = 0;
    Engine::FrameStats stats;
};

struct Measurements {
    /// From the splash's end to the lobby's first picture, every frame drawn.
    double loadMs = 0;
    std::vector<Frame> lobby;
    std::vector<Frame> run;
    /// Frames of the same kind of run, stepped without drawing.
    std::vector<Frame> undrawnRun;
};

/// Plays the lobby and the heaviest honest run: ChaCha with her last gun at both upgrade caps, three-way and speed-up
/// running, four dragons at their maximum, and the Extra mode's rows.
Measurements PlayHeaviestGame(int runFrames);

/// A frame that holds nothing but one blended picture over the whole screen.
double MeasureFillMs();

} // namespace Bench
