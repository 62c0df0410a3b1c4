#pragma once

#include "engine/core/Pinned.h"

namespace Platform {

/// SDL's video system, for as long as it lives. Throws std::runtime_error when there is no display to be had.
class VideoSystem : Engine::Pinned {
public:
    enum class EOutput { Display, Offscreen };

    explicit VideoSystem(EOutput output);
    ~VideoSystem();
};

} // namespace Platform
