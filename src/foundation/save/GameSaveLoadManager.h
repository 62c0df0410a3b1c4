#pragma once

#include "foundation/Enums.h"
#include "foundation/core/Singleton.h"
#include "foundation/save/SaveData.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

/// Owns the save record and keeps it in the persistent settings. Every change writes the whole record, unless its
/// comment says otherwise.
class GameSaveLoadManager : public Generic::Singleton<GameSaveLoadManager> {
public:
    static constexpr std::string_view SAVE_KEY = "KorvaniSave";

    /// Where a stored value that does not read as a record is kept as text, so that it can still be rescued by hand.
    static constexpr std::string_view UNREADABLE_SAVE_KEY = "KorvaniSave_Unreadable";

    SaveData SavedData;

    /// Loads the record, or the backup's when the record does not read, or starts a new one, which the first change
    /// stores. A level-up roll that the last game left waiting is kept, as its player would have kept it. Needs the
    /// tables.
    void Init();
    void Save() const;
    void UpdateSaveDataInRegist() const { Save(); }

    std::string GetSaveDataStringFromSaveData() const;

    /// Replaces the record from its JSON text, keeping a level-up roll that waits in it, and has the game read it
    /// again. False, with nothing changed, when the text is no record.
    bool SetSaveDataFromString(std::string_view inputJson, const std::function<void()>& saveEndRoutineForIos = {});

    /// Starts a new game and withdraws the consent to the terms. The running game keeps its state until it restarts.
    void ResetSave();

    void SetBGMEnableFlag(bool value);
    void SetSoundEffectEnableFlag(bool value);
    void SaveMaxScore(std::int64_t maxScore);
    void SaveAccumScore(std::int64_t accumScore);
    void SaveAtaackDamageLevel(int newLevel);
    void SaveAttackSpeedLevel(int newLevel);
    void SaveReviewRequest(bool reviewRequest);
    void SaveCharacterShowIndex(int savedCharacterShowIndexOffset);
    void SaveLanguageSort(ELanguage languageSort);
    void MakeTutorialCompleteFlagTrue();
    void SaveLastFacebookReward(const std::string& date);

    bool IsUnlockedCharacter(ECharacter charSort) const;
    void UnlockCharacter(ECharacter charSort);

    /// Lists the gun as owned, without checking whether it already is.
    void PurchaseWeapon(ECharacter charSort, int weaponTid);
    void EquipWeapon(ECharacter charSort, int weaponTid);
    void UpdateCurrentBuyableWeapon(int newBuyableWeaponTid, ECharacter weaponOwner);
    void UpdateCurrentBuyableChar(int newBuyableCharTid);

    /// These two change the record in memory only; the next write stores them.
    void SetArchivmentEnableFlag(EAchievment archivementSort);
    void SetArchivmentProcessFlag(EAchievment archivementSort);
    void SetSendScoreEventFlagTrue(EEventKey eventKey);

    /// A negative count takes fruit away, down to 0.
    void AddDragonFruit(int count);

    /// Pays the daily bonus if it is due.
    void ReceiveDailyFruit();

    /// Owning the free dragon also starts the daily bonus, from tomorrow on.
    void UnlockDragon(int dragonDBIndex);

    /// A level-up roll that has been paid for, or its re-roll. Paid in the same frame, it reaches the disk in one
    /// write with its payment.
    void SaveWaitingLevelUpRoll(const LevelUpRoll& roll);
    /// Adds the waiting roll's gains to its dragon and forgets the roll; writes unless every gain is 0.
    void KeepWaitingLevelUpRoll();

    void InitRewardReciveDateByZeltoGameLink();
    void UpdateRewardReciveDateByZeltoGameLink(const std::string& date);

    /// The fruit price of the next Extra entry.
    int GetExtraModeFruitCount() const;
    bool IsExtraModeEnabled() const;

    /// Pays for one Extra entry; nothing changes when the fruit does not suffice.
    void ApplyExtraModeAdmission();
    void ApplyGameStart(EGameMode gameMode);

private:
    void LoadBackupRecord(std::string_view fault);
    /// What a record read from text goes through before it is played. True when it is to be written back.
    bool BringUpToDate();
    int ExtraEntryNumberOn(std::int64_t day) const;
};
