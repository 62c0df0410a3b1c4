#pragma once

#include "foundation/save/SaveData.h"
#include "foundation/tables/WeaponTable.h"

#include <vector>

namespace Balance {

/// One thing that points buy.
struct Purchase {
    enum class EKind { Power, Speed, Gun, Dragon };

    EKind kind;
    /// The level reached, or the TID of the gun or dragon. A character counts as its basic gun.
    int id;
    double price;

    std::string Name() const;
    /// Owns it, and equips a gun, without paying.
    void Grant(SaveData& save) const;
};

/// The chain of guns and characters that starts at that gun.
std::vector<Purchase> GunLineFrom(int weaponTid);

/// The shared line, the dragons and both upgrades, in the order in which a sensible player buys them: the cheapest
/// first, but an upgrade, which brings less, only when it costs at most half as much as the next gun.
std::vector<Purchase> ShoppingList();

const WeaponTable& BasicGunOf(ECharacter character);

} // namespace Balance
