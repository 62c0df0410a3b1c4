#pragma once

#include "foundation/Enums.h"
#include "foundation/Prelude.h"
#include "foundation/tables/balance/BalanceLevel.h"

/// The run's view of one difficulty level. The rows of both balance tables are such levels, told apart by address.
using IBalanceTableAdapter = const BalanceLevel;

/// The levels of one run, in table order.
using LevelList = std::vector<IBalanceTableAdapter*>;

/// The `StartBlockCount` of the level that follows the opening rows.
inline constexpr int FIRST_LEVEL_START = -1;

/// How long the ground and the fog take to turn to a new level's colour.
inline constexpr float LEVEL_COLOR_SECONDS = 1;

/// The colour of a level's ground and fog.
inline Color ColorOf(IBalanceTableAdapter& level)
{
    return Color::FromBytes(level.BalanceColor_R32, level.BalanceColor_G32, level.BalanceColor_B32);
}
