#pragma once

#include "foundation/Enums.h"

#include <vector>

/// What the save holds about one playable character.
struct Character {
    static constexpr int NO_WEAPON = -1;

    int CharSort = 0;                       ///< The `ECharacter` number.
    std::vector<int> UnlockedWeaponTidList; ///< In order of purchase. The basic gun is never listed.
    bool LockFlag = false;
    int EquipWeapon = 0; ///< A gun's TID, or `NO_WEAPON` for the basic gun.

    /// Makes this the record of a character that is not owned yet.
    void Init(ECharacter charSort);

    bool HasUnlockedWeapon(int weaponTid) const;

    bool operator==(const Character&) const = default;
};
