/*
 * Holds the player's progress and answers questions about it for the rest of the game. Record
 * lookups share one linear search that hands out pointers into the save's own vectors. The two
 * enum-to-member mappings serve both the getter and the setter of a value, so the pair cannot
 * drift apart. Init replaces the whole record and then relies on Validate to fill the lists it has
 * just emptied.
 */
#include "foundation/save/SaveData.h"

#include "foundation/GameFactor.h"
#include "foundation/tables/DataTableExtension.h"
#include "foundation/utility/DateTimeManager.h"
#include "foundation/utility/Extension.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstddef>
#include <utility>

namespace {

/// The first record whose `field` is `key`, or null; as constant as the list is.
template <typename List, typename Field>
auto* FindSavedRecord(List& records, Field field, int key)
{
    // With duplicate records only the first is reached. The result points into the list itself, so
    // growing or replacing the list invalidates it.
    const auto found = std::ranges::find(records, key, field);
    return found == records.end() ? nullptr : &*found;
}

// Returns a pointer to member rather than a value, so one mapping works for reading and writing.
// Any character other than Lucia and MingKu shares the default line.
int SaveData::*BuyableWeaponField(ECharacter weaponOwner)
{
    switch (weaponOwner) {
    case ECharacter::Lucia: return &SaveData::CurrentBuyableWeaponTidForLucia;
    case ECharacter::MingKu: return &SaveData::CurrentBuyableWeaponTidForMingku;
    default: return &SaveData::CurrentBuyableWeaponTidForNormalChar;
    }
}

// Null for a key that is no score milestone; both callers test for that before they dereference.
bool SaveData::*ScoreEventField(EEventKey milestone)
{
    switch (milestone) {
    case EEventKey::ScoreArchive1M: return &SaveData::Send1MScoreEventFlag;
    case EEventKey::ScoreArchive10M: return &SaveData::Send10MScoreEventFlag;
    case EEventKey::ScoreArchive100M: return &SaveData::Send100MScoreEventFlag;
    case EEventKey::ScoreArchive1B: return &SaveData::Send1BScoreEventFlag;
    case EEventKey::ScoreArchive10B: return &SaveData::Send10BScoreEventFlag;
    case EEventKey::ScoreArchive100B: return &SaveData::Send100BScoreEventFlag;
    case EEventKey::ScoreArchive1T: return &SaveData::SendMaxScoreEventFlag;
    default: return nullptr;
    }
}

} // namespace

// Members not named here fall back to the defaults in the header, so the lists become empty and
// the scores 0. The right-hand SavedLanguageSort still reads the old value, because the new record
// is complete before it is assigned.
void SaveData::Init()
{
    *this = {.AttackSpeedLevel = 1,
             .AttackDamageLevel = 1,
             .SoundEffectEnableFlag = true,
             .BGMEnableFlag = true,
             .SavedCharacterShowIndexOffset = GameFactor::LobbyBaseCharSlotIndexNum,
             .SavedLanguageSort = SavedLanguageSort,
             .CurrentBuyableWeaponTidForNormalChar = FIRST_BUYABLE_WEAPON,
             .CurrentBuyableWeaponTidForMingku = FIRST_BUYABLE_WEAPON_OF_MINGKU,
             .CurrentBuyableWeaponTidForLucia = FIRST_BUYABLE_WEAPON_OF_LUCIA,
             .CurrentBuyableCharTid = static_cast<int>(ECharacter::Shering)};
    // Has to follow the assignment, which has just emptied the character and dragon lists.
    Validate();
}

Character* SaveData::GetCharacter(ECharacter charSort)
{
    return FindSavedRecord(CharacterInfoList, &Character::CharSort, static_cast<int>(charSort));
}

const Character* SaveData::GetCharacter(ECharacter charSort) const
{
    return FindSavedRecord(CharacterInfoList, &Character::CharSort, static_cast<int>(charSort));
}

int SaveData::GetCurrentBuyableWeapon(ECharacter weaponOwner) const
{
    return this->*BuyableWeaponField(weaponOwner);
}

void SaveData::SetCurrentBuyableWeapon(ECharacter weaponOwner, int weaponTid)
{
    this->*BuyableWeaponField(weaponOwner) = weaponTid;
}

bool SaveData::IsScoreEventSent(EEventKey milestone) const
{
    const auto flag = ScoreEventField(milestone);
    return flag && this->*flag;
}

void SaveData::SetScoreEventSent(EEventKey milestone)
{
    if (const auto flag = ScoreEventField(milestone))
        this->*flag = true;
}

DragonData* SaveData::GetDraonData(int dbIndex)
{
    return FindSavedRecord(DragonDataList, &DragonData::dragonDBIndex, dbIndex);
}

const DragonData* SaveData::GetDraonData(int dbIndex) const
{
    return FindSavedRecord(DragonDataList, &DragonData::dragonDBIndex, dbIndex);
}

bool SaveData::HasDragon() const
{
    // An unlocked record whose Table() is null does not count.
    return std::ranges::any_of(DragonDataList,
                               [](const DragonData& dragon) { return dragon.unlock && dragon.Table(); });
}

bool SaveData::KeepWaitingLevelUpRoll()
{
    // The roll is cleared before anything else, so it is used up even when its dragon has no
    // record, and a second call returns false.
    const std::optional<LevelUpRoll> roll = std::exchange(WaitingLevelUpRoll, std::nullopt);
    DragonData* dragon = roll ? GetDraonData(roll->dragonDBIndex) : nullptr;
    if (!dragon)
        return false;
    bool hasGained = false;
    for (std::size_t stat = 0; stat < roll->gains.size(); ++stat) {
        // The position in gains is the EDragonStatus number: a 2 at index 1 adds 2 to status 1.
        if (roll->gains[stat] != 0) {
            dragon->AddStatus(static_cast<EDragonStatus>(stat), roll->gains[stat]);
            hasGained = true;
        }
    }
    return hasGained;
}

const DragonData* SaveData::GetFirstSleepingDragon() const
{
    const auto found = std::ranges::find_if(DragonDataList, [](const DragonData& dragon) {
        const Dragon* row = dragon.Table();
        return row && DataTableExtension::IsFreeOwned(*row) && !dragon.unlock;
    });
    return found == DragonDataList.end() ? nullptr : &*found;
}

bool SaveData::IsDragonFruitEnabled() const
{
    // Compares whole days: fruit received on day 100 is due again from day 101. If the stored day
    // lies ahead of today, nothing is due until that day has passed.
    return HasDragon() && LastFruitReceivedDays < DateTimeManager::Today();
}

std::string SaveData::DragonFruitUIText() const
{
    if (DragonFruitCount > GameFactor::DragonFruitCountUILimit)
        return fmt::format("{0}+", GameFactor::DragonFruitCountUILimit);
    return Generic::Extension::ToNumberString(DragonFruitCount);
}
