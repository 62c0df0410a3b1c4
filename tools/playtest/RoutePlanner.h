#pragma once

#include "run/obstacles/Footprint.h"

#include <vector>

namespace Playtest {

/// The fastest that a thumb drags the ship, in units a second.
inline constexpr float HAND_SPEED = 9;

/// A block as a player judges it.
struct SeenBlock {
    float x = 0;
    /// Sideways, in units a second.
    float velocity = 0;
    float hp = 0;
    /// Where it can go: the whole field, until it has been seen to turn.
    Span range{0.5F - FIELD_EDGE, FIELD_EDGE - 0.5F};
};

/// Blocks that stand side by side.
struct SeenLine {
    /// Seconds until it reaches the ship, which is negative once it has, and until it has passed.
    float arrival = 0;
    float departure = 0;
    std::vector<SeenBlock> blocks;
};

struct Route {
    /// Where to be when the first line arrives.
    float x = 0;
    /// Nothing of that line is in the way there.
    bool isOpen = true;
};

/// The way through the lines, nearest first, that a hand can follow and that needs the least shooting.
Route PlanRoute(const std::vector<SeenLine>& lines, float shipX, float shipSize);

} // namespace Playtest
