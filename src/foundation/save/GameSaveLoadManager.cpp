/*
 * Holds the player's progress in memory as one record and keeps it in the settings as one JSON
 * text. A record read from the settings, from their backup or from a given string passes through
 * `BringUpToDate` before it is played; a new one comes from `SavedData.Init`. The changing methods
 * mostly set their fields first and call `Save` last, so that one write carries the whole change.
 * `Init` has to run before them, since a `Save` before it would put an empty record over the
 * stored one.
 */
#include "foundation/save/GameSaveLoadManager.h"

#include "foundation/GameFactor.h"
#include "foundation/GameHooks.h"
#include "foundation/Prelude.h"
#include "foundation/save/SaveDataJson.h"
#include "foundation/tables/DataTableExtension.h"
#include "foundation/utility/DateTimeManager.h"
#include "foundation/utility/Extension.h"

#include <fmt/format.h>

#include <algorithm>
#include <limits>
#include <string>
#include <variant>

using Generic::Extension::SafeInvoke;

namespace {

/// Throws `SaveDataJson::FormatError` when the setting is absent or holds no record.
SaveData ReadRecord(const SettingValue* stored)
{
    // `std::get_if` gives null for a null pointer as well as for another type, so an absent
    // setting and a number both end in the throw below.
    const std::string* text = std::get_if<std::string>(stored);
    if (!text)
        throw SaveDataJson::FormatError(stored ? "it is a number, not text" : "there is none");
    return SaveDataJson::Read(*text);
}

// A number becomes its digits, so that a setting of the wrong type can be set aside as text too.
std::string TextOf(const SettingValue& value)
{
    const std::string* text = std::get_if<std::string>(&value);
    return text ? *text : std::to_string(std::get<int>(value));
}

} // namespace

void GameSaveLoadManager::Init()
{
    SavedData = {};
    const SettingValue* stored = Settings::Find(SAVE_KEY);
    if (!stored) {
        // An absent setting means a new player: the backup is not asked, and nothing is written
        // yet.
        SavedData.Init();
        return;
    }

    try {
        SavedData = ReadRecord(stored);
        // Writes only when the repair or a waiting roll changed something, so an ordinary start
        // leaves the settings alone.
        if (BringUpToDate())
            Save();
    } catch (const SaveDataJson::FormatError& error) {
        // Has to come before `LoadBackupRecord`, whose `Save` writes over the unreadable value.
        Settings::SetString(UNREADABLE_SAVE_KEY, TextOf(*stored));
        LoadBackupRecord(error.what());
    }
}

/// The backup's record is stored at once, and the backup kept beside it, so that it is on the disk twice.
void GameSaveLoadManager::LoadBackupRecord(std::string_view fault)
{
    const SettingValue* backup = Settings::FindInBackup(SAVE_KEY);
    try {
        SavedData = ReadRecord(backup);
    } catch (const SaveDataJson::FormatError& backupError) {
        // `backup` tells the two failures apart: one that is there but does not read, and none at
        // all.
        const std::string backupFault =
            backup ? fmt::format("nor can the one in the settings backup ({})", backupError.what())
                   : "and the settings backup has none";
        Log::Report(fmt::format("the saved game cannot be read ({}), {}; a new game starts, and the unreadable text "
                                "is kept in the setting \"{}\"",
                                fault, backupFault, UNREADABLE_SAVE_KEY));
        // Without a `Save` here the unreadable value stays under `SAVE_KEY` until the first
        // change, and a restart before that comes this way again.
        SavedData.Init();
        return;
    }

    Log::Report(
        fmt::format("the saved game cannot be read ({}), so the one in the settings backup is played; the unreadable "
                    "text is kept in the setting \"{}\"",
                    fault, UNREADABLE_SAVE_KEY));
    // The result does not matter here, because the record is written below in either case.
    BringUpToDate();
    Settings::SpareBackup();
    Save();
}

/// A roll left waiting was paid for, and is kept as a quit would have kept it.
bool GameSaveLoadManager::BringUpToDate()
{
    // `Validate` goes first, so that the roll's gains meet dragons with a record and with levels
    // in range. Both results are taken before they are joined: a plain `||` of the two calls would
    // leave the roll waiting whenever something had been repaired.
    const bool repaired = SavedData.Validate();
    const bool rolled = SavedData.KeepWaitingLevelUpRoll();
    return repaired || rolled;
}

void GameSaveLoadManager::Save() const
{
    Settings::SetString(SAVE_KEY, GetSaveDataStringFromSaveData());
}

std::string GameSaveLoadManager::GetSaveDataStringFromSaveData() const
{
    return SaveDataJson::Write(SavedData);
}

bool GameSaveLoadManager::SetSaveDataFromString(std::string_view inputJson,
                                                const std::function<void()>& saveEndRoutineForIos)
{
    try {
        // A throw from `Read` comes before the assignment, so the record in play stays whole.
        SavedData = SaveDataJson::Read(inputJson);
    } catch (const SaveDataJson::FormatError& error) {
        Log::Error("스트링으로부터 세이브 데이터 복구 실패 : {}", error.what());
        return false;
    }
    BringUpToDate();
    // The hooks run between repair and write: they see the repaired record, and what they change
    // in it is stored with it. `PlayerData` holds copies of the scores and levels, which stay old
    // until its `Init` runs again.
    SafeInvoke(GameHooks::Instance().SaveRestored);
    SafeInvoke(saveEndRoutineForIos);
    Save();
    return true;
}

void GameSaveLoadManager::ResetSave()
{
    SavedData.Init();
    // The consent lies in settings of its own, outside the record, so a new record alone would not
    // withdraw it.
    Settings::SetInt("zelto_term_is_read", 0);
    Settings::SetInt("zelto_term_disable_night_push", 0);
    Save();
}

void GameSaveLoadManager::SetBGMEnableFlag(bool value)
{
    SavedData.BGMEnableFlag = value;
    Save();
}

void GameSaveLoadManager::SetSoundEffectEnableFlag(bool value)
{
    SavedData.SoundEffectEnableFlag = value;
    Save();
}

void GameSaveLoadManager::SaveMaxScore(std::int64_t maxScore)
{
    SavedData.MaxScore = maxScore;
    Save();
}

void GameSaveLoadManager::SaveAccumScore(std::int64_t accumScore)
{
    SavedData.AccumScore = accumScore;
    Save();
}

void GameSaveLoadManager::SaveAtaackDamageLevel(int newLevel)
{
    SavedData.AttackDamageLevel = newLevel;
    Save();
}

void GameSaveLoadManager::SaveAttackSpeedLevel(int newLevel)
{
    SavedData.AttackSpeedLevel = newLevel;
    Save();
}

void GameSaveLoadManager::SaveReviewRequest(bool reviewRequest)
{
    SavedData.ReviewRequest = reviewRequest;
    Save();
}

void GameSaveLoadManager::SaveCharacterShowIndex(int savedCharacterShowIndexOffset)
{
    SavedData.SavedCharacterShowIndexOffset = savedCharacterShowIndexOffset;
    Save();
}

void GameSaveLoadManager::SaveLanguageSort(ELanguage languageSort)
{
    // Flag and number belong together: `Validate` clears the flag when it has to replace a number
    // outside the enum.
    SavedData.LanguageChangedFlag = true;
    SavedData.SavedLanguageSort = static_cast<int>(languageSort);
    Save();
}

void GameSaveLoadManager::MakeTutorialCompleteFlagTrue()
{
    SavedData.TutorialCompleteFlag = true;
    Save();
}

void GameSaveLoadManager::SaveLastFacebookReward(const std::string& date)
{
    SavedData.LastFacebookReward = date;
    Save();
}

bool GameSaveLoadManager::IsUnlockedCharacter(ECharacter charSort) const
{
    // A character without a record counts as locked.
    const Character* character = SavedData.GetCharacter(charSort);
    return character && !character->LockFlag;
}

void GameSaveLoadManager::UnlockCharacter(ECharacter charSort)
{
    if (Character* character = SavedData.GetCharacter(charSort))
        character->LockFlag = false;
    Save();
}

void GameSaveLoadManager::PurchaseWeapon(ECharacter charSort, int weaponTid)
{
    if (Character* character = SavedData.GetCharacter(charSort))
        character->UnlockedWeaponTidList.push_back(weaponTid);
    Save();
}

void GameSaveLoadManager::EquipWeapon(ECharacter charSort, int weaponTid)
{
    // Ownership is not checked here. The gun has to be bought first, or `Validate` takes it off
    // again at the next load.
    if (Character* character = SavedData.GetCharacter(charSort))
        character->EquipWeapon = weaponTid;
    Save();
}

void GameSaveLoadManager::UpdateCurrentBuyableWeapon(int newBuyableWeaponTid, ECharacter weaponOwner)
{
    SavedData.SetCurrentBuyableWeapon(weaponOwner, newBuyableWeaponTid);
    Save();
}

void GameSaveLoadManager::UpdateCurrentBuyableChar(int newBuyableCharTid)
{
    SavedData.CurrentBuyableCharTid = newBuyableCharTid;
    Save();
}

void GameSaveLoadManager::SetArchivmentEnableFlag(EAchievment archivementSort)
{
    switch (archivementSort) {
    case EAchievment::FirstCharBuy: SavedData.FirstCharBuyArchivEnableFlag = true; break;
    case EAchievment::LastCharBuy: SavedData.LastCharBuyArchivEnableFlag = true; break;
    case EAchievment::AllUpgrade: SavedData.AllUpgradeArchivEnableFlag = true; break;
    case EAchievment::None: break;
    }
}

void GameSaveLoadManager::SetArchivmentProcessFlag(EAchievment archivementSort)
{
    switch (archivementSort) {
    case EAchievment::FirstCharBuy: SavedData.FirstCharBuyArchivProcessFlag = true; break;
    case EAchievment::LastCharBuy: SavedData.LastCharBuyArchivProcessFlag = true; break;
    case EAchievment::AllUpgrade: SavedData.AllUpgradeBuyArchivProcessFlag = true; break;
    case EAchievment::None: break;
    }
}

void GameSaveLoadManager::SetSendScoreEventFlagTrue(EEventKey eventKey)
{
    SavedData.SetScoreEventSent(eventKey);
    Save();
}

void GameSaveLoadManager::AddDragonFruit(int count)
{
    // Added in 64 bits, because two ints could overflow. A count of 3 with -10 gives -7 and is
    // stored as 0; a sum above the largest int is stored as that int.
    const std::int64_t sum = std::int64_t{SavedData.DragonFruitCount} + count;
    SavedData.DragonFruitCount = static_cast<int>(std::clamp<std::int64_t>(sum, 0, std::numeric_limits<int>::max()));
    Save();
}

void GameSaveLoadManager::ReceiveDailyFruit()
{
    if (!SavedData.IsDragonFruitEnabled())
        return;
    // Set before `AddDragonFruit`, whose `Save` then stores the day and the fruit together. The
    // other way round, a quit between them could pay the bonus twice.
    SavedData.LastFruitReceivedDays = DateTimeManager::Today();
    AddDragonFruit(GameFactor::ConstantTable()->DailyFruitBundle);
}

void GameSaveLoadManager::UnlockDragon(int dragonDBIndex)
{
    DragonData* dragon = SavedData.GetDraonData(dragonDBIndex);
    if (!dragon || !dragon->Table())
        return;
    // Going on would set the free dragon's bonus day to today again and so put off a bonus that is
    // due.
    if (dragon->unlock) {
        Log::Warning("this dragon of DB index{0} is already unlocked.", dragonDBIndex);
        return;
    }

    dragon->Unlock();
    if (DataTableExtension::IsFreeOwned(*dragon->Table()))
        SavedData.LastFruitReceivedDays = DateTimeManager::Today();
    Save();
}

void GameSaveLoadManager::SaveWaitingLevelUpRoll(const LevelUpRoll& roll)
{
    // Replaces a roll that still waits, whose gains are then lost; for a re-roll that is what is
    // wanted.
    SavedData.WaitingLevelUpRoll = roll;
    Save();
}

void GameSaveLoadManager::KeepWaitingLevelUpRoll()
{
    if (SavedData.KeepWaitingLevelUpRoll())
        Save();
}

void GameSaveLoadManager::InitRewardReciveDateByZeltoGameLink()
{
    SavedData.RewardRecivedDataByZeltoLink.Init();
    Save();
}

void GameSaveLoadManager::UpdateRewardReciveDateByZeltoGameLink(const std::string& date)
{
    // The count goes up whatever the date, so on a new day `InitRewardReciveDateByZeltoGameLink`
    // has to set it back to 0 first.
    SavedData.RewardRecivedDataByZeltoLink.SetRewardDateAddingCount(date);
    Save();
}

int GameSaveLoadManager::GetExtraModeFruitCount() const
{
    return DataTableExtension::GetAdmissionFruit(ExtraEntryNumberOn(DateTimeManager::Today()));
}

bool GameSaveLoadManager::IsExtraModeEnabled() const
{
    // Only a forecast: `ApplyExtraModeAdmission` reads the clock and checks the fruit again, and
    // the price may have changed at midnight.
    return SavedData.DragonFruitCount >= GetExtraModeFruitCount();
}

void GameSaveLoadManager::ApplyExtraModeAdmission()
{
    // One reading of the clock, so that midnight cannot fall between the price and the count.
    const std::int64_t today = DateTimeManager::Today();
    // Has to be worked out before `LastExtraModeDays` is set. With 4 entries yesterday this gives
    // 1; once the day was today it would give 5.
    const int entryNumber = ExtraEntryNumberOn(today);
    const int price = DataTableExtension::GetAdmissionFruit(entryNumber);
    if (SavedData.DragonFruitCount < price) {
        Log::Error("Not enough dragon fruits count : {0}", SavedData.DragonFruitCount);
        return;
    }

    // Day and count go in first, so that the write in `AddDragonFruit` stores them with the
    // payment.
    SavedData.LastExtraModeDays = today;
    SavedData.DailyExtraModeTryCount = entryNumber;
    AddDragonFruit(-price);
}

void GameSaveLoadManager::ApplyGameStart(EGameMode gameMode)
{
    // Other modes cost nothing and write nothing. A refused entry is logged but not returned, so a
    // caller has to ask `IsExtraModeEnabled` beforehand.
    if (gameMode == EGameMode::Extra)
        ApplyExtraModeAdmission();
}

int GameSaveLoadManager::ExtraEntryNumberOn(std::int64_t day) const
{
    // After 2 entries today the next is number 3; on any other day the old count is ignored and
    // the next is number 1.
    return day == SavedData.LastExtraModeDays ? SavedData.DailyExtraModeTryCount + 1 : 1;
}
