#pragma once

#include "foundation/Prelude.h"

/// Asks for 60 frames a second when it starts.
class FrameRate : public Component {
private:
    static constexpr int FRAMES_PER_SECOND = 60;

    void Start() override { Application::SetTargetFrameRate(FRAMES_PER_SECOND); }
};
