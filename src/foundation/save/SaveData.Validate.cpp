#include "foundation/save/SaveData.h"

#include "foundation/GameFactor.h"
#include "foundation/save/UpgradeTrack.h"
#include "foundation/tables/Tables.h"
#include "foundation/utility/DateTimeManager.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <limits>
#include <set>

namespace {

constexpr std::array SAVED_CHARACTER_ORDER{ECharacter::Shering, ECharacter::MingMing, ECharacter::MingKu,
                                           ECharacter::MiMi,    ECharacter::Lucia,    ECharacter::ChaCha,
                                           ECharacter::Aska,    ECharacter::BoomShaka};

/// The end of the year 9999. No clock has made a record after it.
constexpr std::int64_t LAST_CALENDAR_TICK = 3'155'378'975'999'999'999;

/// Leaves room for the day's next entry to be counted.
constexpr int MOST_EXTRA_ENTRIES = std::numeric_limits<int>::max() / 2;

void AddMissingRecords(SaveData& save)
{
    for (const ECharacter character : SAVED_CHARACTER_ORDER) {
        if (!save.GetCharacter(character))
            save.CharacterInfoList.emplace_back().Init(character);
    }
    for (const Dragon& dragon : Dragon::dicTable()) {
        if (!save.GetDraonData(dragon.TID))
            save.DragonDataList.emplace_back().Init(dragon.TID);
    }
}

void GrantWhatIsOwnedFromTheStart(SaveData& save)
{
    save.NoAD = true;
    for (Character& character : save.CharacterInfoList) {
        const CharacterTable* row = CharacterTable::Get(character.CharSort);
        if (row && row->UnlockPrice < 0)
            character.LockFlag = false;
    }
    for (const WeaponTable& gun : WeaponTable::dicTable()) {
        Character* owner = save.GetCharacter(gun.Owner());
        if (owner && gun.PlatformPrice() < 0 && !owner->HasUnlockedWeapon(gun.TID))
            owner->UnlockedWeaponTidList.push_back(gun.TID);
    }
    for (DragonData& dragon : save.DragonDataList) {
        const Dragon* row = dragon.Table();
        if (row && !dragon.unlock && !DataTableExtension::IsFreeOwned(*row) && row->Price_Point <= 0)
            dragon.Unlock();
    }
}

/// Level 0 stays: it is what a save from before the upgrade existed loads with.
int RepairedUpgradeLevel(int level, const UpgradeTrack& track)
{
    return level < 0 ? 1 : std::min(level, track.MaxLevel);
}

void RepairAmounts(SaveData& save)
{
    save.AccumScore = std::clamp<std::int64_t>(save.AccumScore, 0, GameFactor::MaxNum);
    save.MaxScore = std::clamp<std::int64_t>(save.MaxScore, 0, GameFactor::MaxNum);
    save.AttackDamageLevel = RepairedUpgradeLevel(save.AttackDamageLevel, DAMAGE_UPGRADE);
    save.AttackSpeedLevel = RepairedUpgradeLevel(save.AttackSpeedLevel, SPEED_UPGRADE);
    save.DragonFruitCount = std::max(save.DragonFruitCount, 0);
    save.DailyExtraModeTryCount = std::clamp(save.DailyExtraModeTryCount, 0, MOST_EXTRA_ENTRIES);
}

void RepairLobbyChoices(SaveData& save)
{
    constexpr int FIRST_SELECTED = GameFactor::LobbyBaseCharSlotIndexNum;
    constexpr int LAST_SELECTED = FIRST_SELECTED - static_cast<int>(SAVED_CHARACTER_ORDER.size() - 1);
    save.SavedCharacterShowIndexOffset = std::clamp(save.SavedCharacterShowIndexOffset, LAST_SELECTED, FIRST_SELECTED);

    if (save.SavedLanguageSort < 0 || save.SavedLanguageSort >= static_cast<int>(ELanguage::Count)) {
        // English until the next start asks the device again.
        save.SavedLanguageSort = static_cast<int>(ELanguage::Eng);
        save.LanguageChangedFlag = false;
    }
}

void RepairRewardDates(SaveData& save)
{
    if (!DateTimeManager::MakeStringToDate(save.LastFacebookReward))
        save.LastFacebookReward.clear();

    RewardRecivedDataByZeltoLink& link = save.RewardRecivedDataByZeltoLink;
    if (!DateTimeManager::MakeStringToDateTime(link.RewardReciveDate))
        link.Init();
    link.RewardRecivedNum = std::clamp(link.RewardRecivedNum, 0, GameFactor::ZeltoGameLinkRewardCount);
}

/// A character whose equipped gun is not among its own would enter the run with none.
void RepairEquippedGuns(SaveData& save)
{
    for (Character& character : save.CharacterInfoList) {
        const WeaponTable* gun = WeaponTable::Get(character.EquipWeapon);
        if (!gun || gun->Weapon_BelongingCharacterLinkTid != character.CharSort || !save.OwnsGun(*gun))
            character.EquipWeapon = Character::NO_WEAPON;
    }
}

/// How far a line of guns has been bought.
struct LineProgress {
    int weaponTid;
    int characterTid = static_cast<int>(ECharacter::Shering);
};

/// The gun that buying a character opens; 0 while the character is not owned.
int GunOpenedByCharacter(const SaveData& save, ECharacter charSort)
{
    const Character* character = save.GetCharacter(charSort);
    for (const WeaponTable& gun : WeaponTable::dicTable()) {
        if (gun.Owner() == charSort && gun.PlatformPrice() == 0 && character && !character->LockFlag)
            return gun.NEXT_Unlock_TID;
    }
    return 0;
}

LineProgress RetraceLine(const SaveData& save, int firstWeaponTid)
{
    LineProgress progress{.weaponTid = firstWeaponTid};
    // Bounded, in case a table links its guns in a ring.
    for (std::size_t step = 0; step < WeaponTable::dicTable().size(); ++step) {
        const WeaponTable* gun = WeaponTable::Get(progress.weaponTid);
        if (!gun || !save.OwnsGun(*gun))
            break;

        int next = gun->NEXT_Unlock_TID;
        if (next < 0) {
            progress.characterTid = -next;
            next = GunOpenedByCharacter(save, static_cast<ECharacter>(-next));
        }
        if (next <= 0)
            break;
        progress.weaponTid = next;
    }
    return progress;
}

/// MingKu and Lucia each have a line of guns of their own; everyone else shares Shering's.
ECharacter LineOf(ECharacter weaponOwner)
{
    return weaponOwner == ECharacter::MingKu || weaponOwner == ECharacter::Lucia ? weaponOwner : ECharacter::Shering;
}

void RepairGunOffer(SaveData& save, ECharacter line, int firstWeaponTid)
{
    const WeaponTable* offer = WeaponTable::Get(save.GetCurrentBuyableWeapon(line));
    if (!offer || offer->PlatformPrice() == 0 || LineOf(offer->Owner()) != line)
        save.SetCurrentBuyableWeapon(line, RetraceLine(save, firstWeaponTid).weaponTid);
}

/// An offer of nothing that can be bought would close the shop for good; what the player owns tells where it belongs.
void RepairShopOffers(SaveData& save)
{
    RepairGunOffer(save, ECharacter::Shering, SaveData::FIRST_BUYABLE_WEAPON);
    RepairGunOffer(save, ECharacter::MingKu, SaveData::FIRST_BUYABLE_WEAPON_OF_MINGKU);
    RepairGunOffer(save, ECharacter::Lucia, SaveData::FIRST_BUYABLE_WEAPON_OF_LUCIA);
    if (!CharacterTable::Get(save.CurrentBuyableCharTid))
        save.CurrentBuyableCharTid = RetraceLine(save, SaveData::FIRST_BUYABLE_WEAPON).characterTid;
}

/// Only a dragon's first record is ever changed, but each would put a pet into the scene.
void DropRepeatedDragons(SaveData& save)
{
    std::set<int> seen;
    std::erase_if(save.DragonDataList, [&seen](const DragonData& dragon) {
        return dragon.Table() && !seen.insert(dragon.dragonDBIndex).second;
    });
}

void RepairDragons(SaveData& save)
{
    for (DragonData& dragon : save.DragonDataList) {
        if (!dragon.Table())
            continue;
        for (std::size_t stat = 0; stat < dragon.status.size(); ++stat) {
            const int maxLevel = DataTableExtension::GetMaxLevel(static_cast<EDragonStatus>(stat));
            dragon.status[stat] = std::clamp(dragon.status[stat], 0, maxLevel);
        }
        if (dragon.dataInitTicks < 0 || dragon.dataInitTicks > LAST_CALENDAR_TICK)
            dragon.dataInitTicks = 0;
    }
}

} // namespace

bool SaveData::OwnsGun(const WeaponTable& gun) const
{
    const Character* owner = GetCharacter(gun.Owner());
    return gun.PlatformPrice() == 0 || (owner && owner->HasUnlockedWeapon(gun.TID));
}

bool SaveData::Validate()
{
    const SaveData before = *this;
    DropRepeatedDragons(*this);
    AddMissingRecords(*this);
    GrantWhatIsOwnedFromTheStart(*this);
    RepairAmounts(*this);
    RepairLobbyChoices(*this);
    RepairRewardDates(*this);
    RepairEquippedGuns(*this);
    RepairShopOffers(*this);
    RepairDragons(*this);
    return *this != before;
}
