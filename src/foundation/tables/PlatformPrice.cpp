/*
 * Chooses between the two price columns of a gun or a character: `Ios` reads the `_IOS` column,
 * and every other platform the plain one.
 */
#include "engine/core/Application.h"
#include "foundation/tables/CharacterTable.h"
#include "foundation/tables/WeaponTable.h"

namespace {

bool PaysIPhonePrices()
{
    return Engine::Application::Platform() == Engine::ERuntimePlatform::Ios;
}

} // namespace

double WeaponTable::PlatformPrice() const
{
    return PaysIPhonePrices() ? Weapon_Unlock_Point_IOS : Weapon_Unlock_Point;
}

double CharacterTable::PlatformPrice() const
{
    return PaysIPhonePrices() ? UnlockPrice_IOS : UnlockPrice;
}
