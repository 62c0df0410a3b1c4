#pragma once

#include "content/models/MeshBuilder.h"

namespace Content {

/// Guns come in one line for each character, in the carousel's order, with consecutive TIDs.
inline constexpr int FIRST_GUN_TID = 1001;
inline constexpr int GUNS_PER_LINE = 11;
inline constexpr int GUN_COUNT = 8 * GUNS_PER_LINE;

/// Every gun has its grip at the origin, points along +z and has its "Fire_Point" here.
inline const Vec3 GUN_FIRE_POINT{0, 0.08F, 0.6F};

/// Throws std::out_of_range for a TID that no line holds.
MeshBuilder GunModel(int tid);

/// Registers "Obj/Weapon/Gun_<TID>" for every gun.
void RegisterGunTemplates();

} // namespace Content
