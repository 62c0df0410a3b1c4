#pragma once

#include "foundation/Prelude.h"

namespace Content {

/// The game service's two screens. Each fills a canvas with rows that are still to be won.
/// @{
void BuildLeaderboard(SceneObject& canvas);
void BuildAchievements(SceneObject& canvas);
/// @}

} // namespace Content
