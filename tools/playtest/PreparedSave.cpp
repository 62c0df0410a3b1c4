/*
 * Writes a save to start from, without running the game. PrepareSave loads the tables, resets the
 * save, lets the caller's edit change it and stores it; the other two functions are such edits.
 */
#include "playtest/PreparedSave.h"

#include "foundation/GameFactor.h"
#include "foundation/Prelude.h"
#include "foundation/save/GameSaveLoadManager.h"
#include "foundation/tables/GameDataGenerator.h"
#include "foundation/tables/WeaponTable.h"

namespace Playtest {

void PrepareSave(const SaveEdit& edit)
{
    Log::SetEnabled(false);
    if (!GameDataGenerator::Initialize(Resources::LoadText))
        throw std::runtime_error("cannot prepare a save without the tables");
    GameSaveLoadManager& manager = GameSaveLoadManager::Instance();
    manager.SavedData.Init();
    manager.SavedData.TutorialCompleteFlag = true;
    // Runs while the tables are loaded, because SelectGun looks up weapon rows.
    edit(manager.SavedData);
    manager.Save();
    GameDataGenerator::Unload();
}

void SelectGun(SaveData& save, int weaponTid)
{
    const WeaponTable& gun = *WeaponTable::Get(weaponTid);
    Character& owner = *save.GetCharacter(gun.Owner());
    owner.LockFlag = false;
    owner.EquipWeapon = weaponTid;
    // A gun without a price is not entered in the list, and one already there is not entered
    // twice.
    if (gun.PlatformPrice() != 0 && !owner.HasUnlockedWeapon(weaponTid))
        owner.UnlockedWeaponTidList.push_back(weaponTid);

    // The weapon table lists the characters' guns in the carousel's order.
    std::vector<ECharacter> carousel;
    for (const WeaponTable& row : WeaponTable::dicTable()) {
        if (row.PlatformPrice() == 0)
            carousel.push_back(row.Owner());
    }
    const auto place = static_cast<int>(std::ranges::find(carousel, gun.Owner()) - carousel.begin());
    // The offset falls by one for each place: the third character in the carousel has place 2 and
    // gets the base slot minus 2.
    save.SavedCharacterShowIndexOffset = GameFactor::LobbyBaseCharSlotIndexNum - place;
}

void OwnAllDragons(SaveData& save, int statLevel)
{
    for (DragonData& dragon : save.DragonDataList) {
        dragon.Unlock();
        // AddStatus is given the difference: from 3 to level 10 it is 7.
        for (const EDragonStatus stat : {EDragonStatus::Speed, EDragonStatus::Power, EDragonStatus::Critical})
            dragon.AddStatus(stat, statLevel - dragon.GetStatus(stat));
    }
}

} // namespace Playtest
