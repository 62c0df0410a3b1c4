/*
 * Resets and queries one character's save record.
 */
#include "foundation/save/Character.h"

#include <algorithm>

void Character::Init(ECharacter charSort)
{
    CharSort = static_cast<int>(charSort);
    UnlockedWeaponTidList.clear();
    LockFlag = true;
    // Must be set explicitly, as the field's default of 0 is not `NO_WEAPON`.
    EquipWeapon = NO_WEAPON;
}

bool Character::HasUnlockedWeapon(int weaponTid) const
{
    return std::ranges::find(UnlockedWeaponTidList, weaponTid) != UnlockedWeaponTidList.end();
}
