/*
 * Turns the tables of guns, characters, dragons and upgrades into purchases with prices, and sorts
 * them into a buying order. A purchase holds a kind, a number and a price; its name and its effect
 * on a save are worked out from the number when asked for.
 */
#include "balance/ShoppingList.h"

#include "foundation/save/UpgradeTrack.h"
#include "foundation/tables/CharacterTable.h"
#include "playtest/PreparedSave.h"

#include <algorithm>
#include <fmt/format.h>

namespace Balance {
namespace {

using EKind = Purchase::EKind;

// A price belongs to the step up from a level, so with a MaxLevel of 3 the list gains level 2 at
// PriceAt(1) and level 3 at PriceAt(2).
void AddLevels(std::vector<Purchase>& list, EKind kind, const UpgradeTrack& track)
{
    for (int level = 1; level < track.MaxLevel; ++level)
        list.push_back({.kind = kind, .id = level + 1, .price = track.PriceAt(level)});
}

double FeltPrice(const Purchase& purchase)
{
    const bool isUpgrade = purchase.kind == EKind::Power || purchase.kind == EKind::Speed;
    return isUpgrade ? 2 * purchase.price : purchase.price;
}

} // namespace

std::string Purchase::Name() const
{
    switch (kind) {
    case EKind::Power: return fmt::format("power {}", id);
    case EKind::Speed: return fmt::format("speed {}", id);
    case EKind::Gun: return WeaponTable::Get(id)->Weapon_UI_Name;
    case EKind::Dragon: return Dragon::Get(id)->DragonName;
    }
    return {};
}

// Upgrade levels are set, not added to, so those of one track have to be granted in rising order.
void Purchase::Grant(SaveData& save) const
{
    switch (kind) {
    case EKind::Power: save.AttackDamageLevel = id; break;
    case EKind::Speed: save.AttackSpeedLevel = id; break;
    case EKind::Gun: Playtest::SelectGun(save, id); break;
    case EKind::Dragon: save.GetDraonData(id)->Unlock(); break;
    }
}

// The character must own a gun whose platform price is zero.
const WeaponTable& BasicGunOf(ECharacter character)
{
    return *std::ranges::find_if(WeaponTable::dicTable(), [character](const WeaponTable& gun) {
        return gun.Owner() == character && gun.PlatformPrice() == 0;
    });
}

std::vector<Purchase> GunLineFrom(int weaponTid)
{
    std::vector<Purchase> line;
    // A positive link is a gun's TID, a negative one a character's number with its sign turned,
    // and zero ends the line. A link of -2 adds character 2 at the character's price but under the
    // TID of its basic gun, whose own link leads on.
    for (int next = weaponTid; next != 0;) {
        const bool isCharacter = next < 0;
        const WeaponTable& gun = isCharacter ? BasicGunOf(static_cast<ECharacter>(-next)) : *WeaponTable::Get(next);
        const double price = isCharacter ? CharacterTable::Get(-next)->PlatformPrice() : gun.PlatformPrice();
        line.push_back({.kind = EKind::Gun, .id = gun.TID, .price = price});
        next = gun.NEXT_Unlock_TID;
    }
    return line;
}

std::vector<Purchase> ShoppingList()
{
    std::vector<Purchase> list = GunLineFrom(SaveData::FIRST_BUYABLE_WEAPON);
    AddLevels(list, EKind::Power, DAMAGE_UPGRADE);
    AddLevels(list, EKind::Speed, SPEED_UPGRADE);
    for (const Dragon& dragon : Dragon::dicTable()) {
        if (dragon.Price_Point > 0)
            list.push_back({.kind = EKind::Dragon, .id = dragon.TID, .price = dragon.Price_Point});
    }
    // Stable, so levels of one track that cost the same stay in rising order.
    std::ranges::stable_sort(list, {}, FeltPrice);
    return list;
}

} // namespace Balance
