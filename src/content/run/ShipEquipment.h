#pragma once

#include "foundation/Enums.h"
#include "foundation/Prelude.h"

namespace Content {

/// The main and three-way beams of a character that shines them; nothing for the others. The ship's figure stands.
void AddBeams(SceneObject& ship, ECharacter character);

/// What the ship wears while each timed pick-up lasts.
void AddItemAuras(SceneObject& ship);

} // namespace Content
