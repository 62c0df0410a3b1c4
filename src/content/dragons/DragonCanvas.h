#pragma once

#include "foundation/Prelude.h"

namespace Content {

/// "DragonUI": the dragon screen's counters, stat rows and buttons.
void BuildDragonCanvas();

/// Gives the carousel's fruit a card that says what it is for, where a dragon has its stat rows.
void AddDragonFruitHint(SceneObject& fruitEntry);

} // namespace Content
