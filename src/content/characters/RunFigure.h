#pragma once

#include "foundation/Enums.h"
#include "foundation/Prelude.h"

namespace Content {

/// Makes `ship` look like the character: its model, standing on y = 0 and facing +z, with the hand tagged
/// "WeaponHand" (a gun in it has its muzzle at (0, 0.4, 0.6)), its shadow, and an Animator on `ship` itself.
/// ChaCha also gets "Sub/Fire_Point1", Aska "Sub/Fire_Point1" and "Sub2/Fire_Point2", and Lucia "SubGun/Fire_Point1"
/// and "SubGun/Fire_Point2". No animation moves or turns those points: they stay at height 0.4, facing +z.
void BuildRunFigure(SceneObject& ship, ECharacter character);

} // namespace Content
