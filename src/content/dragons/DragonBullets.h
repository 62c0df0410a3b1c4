#pragma once

#include "content/dragons/DragonBreed.h"

namespace Content {

/// "Obj/Bullet/<Name>_Normal" and "Obj/Bullet/<Name>_Critical". The breed must outlive the game.
void RegisterDragonBullets(const DragonBreed& breed);

} // namespace Content
