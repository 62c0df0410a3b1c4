#pragma once

#include "foundation/Enums.h"

#include <span>
#include <string_view>
#include <vector>

namespace Content {

/// A row as the player sees it from above: five columns, the last line nearest. In each line
///
///     #    is a block that stands still,
///     > <  are blocks that slide right or left and back, side by side if several are written together,
///     -    is the way that they slide over,
///     .    is free ground.
///
/// Three empty lines give a player time to change lanes; two are a test of reflexes.
struct RowPattern {
    EObstacle kind;
    /// The mean speed of its sliding blocks, in units a second. Above 2 a push would crush the ship.
    float slideSpeed;
    std::vector<std::string_view> lines;
};

/// Every kind that has a template. Among the fixed and among the moving ones, a higher number is harder.
std::span<const RowPattern> RowPatterns();

} // namespace Content
