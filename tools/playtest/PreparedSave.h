#pragma once

#include "foundation/save/SaveData.h"

#include <functional>

/// Saves that begin a scenario where a player would be only after hours.
namespace Playtest {

using SaveEdit = std::function<void(SaveData& save)>;

/// Stores a fresh save, past the tutorial and changed by `edit`, for a driver that has not started yet.
void PrepareSave(const SaveEdit& edit);

/// Owns and equips a gun, and owns and selects its character.
void SelectGun(SaveData& save, int weaponTid);

/// Owns every dragon, with each stat at that level or its maximum.
void OwnAllDragons(SaveData& save, int statLevel);

} // namespace Playtest
