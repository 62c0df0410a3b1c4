#pragma once

#include "foundation/Enums.h"
#include "foundation/Prelude.h"

namespace Content {

/// Makes `model` the character as the lobby shows it, facing +z: the figure with its "WeaponHand", the "Locker" with
/// "Open", "Lock" and "IconBuyMark", and an Animator with the bools "Selected" and "Lock".
void BuildLobbyFigure(SceneObject& model, ECharacter character);

} // namespace Content
