#pragma once

#include "engine/Runtime.h"
#include "engine/core/Time.h"

#include <gtest/gtest.h>

#include <optional>

/// A running engine with an empty scene, the shipped assets, no devices and a clock that the test sets.
class EngineTest : public testing::Test {
protected:
    EngineTest()
    {
        host.assetFolder = KORVANI_ASSET_FOLDER;
        host.clock = [this] { return now; };
        Restart();
    }

    /// Shuts the engine down and starts it again on `host`.
    void Restart()
    {
        runtime.reset();
        runtime.emplace(host);
    }

    void Step(int frames = 1)
    {
        for (int frame = 0; frame < frames; ++frame)
            runtime->Step(Engine::Time::FRAME);
    }

    void StepSeconds(float seconds) { Step(static_cast<int>(std::lround(seconds / Engine::Time::FRAME))); }

    Engine::LocalTime now = std::chrono::local_days(std::chrono::year(2026) / 3 / 7) + std::chrono::hours(9);
    Engine::Host host;
    std::optional<Engine::Runtime> runtime;
};
