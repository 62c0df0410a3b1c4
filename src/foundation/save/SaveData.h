#pragma once

#include "foundation/Enums.h"
#include "foundation/save/Character.h"
#include "foundation/save/DragonData.h"
#include "foundation/save/LevelUpRoll.h"
#include "foundation/save/RewardRecivedDataByZeltoLink.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct WeaponTable;

/// All of the player's progress. Anyone may read it; changes go through `GameSaveLoadManager`.
///
/// The field names are the members of the stored JSON. The values below are those that a member absent from the
/// stored text gets; a new game's values come from `Init`.
struct SaveData {
    /// The first gun on offer in each of the three lines of guns.
    /// @{
    static constexpr int FIRST_BUYABLE_WEAPON = 1002;
    static constexpr int FIRST_BUYABLE_WEAPON_OF_MINGKU = 1068;
    static constexpr int FIRST_BUYABLE_WEAPON_OF_LUCIA = 1079;
    /// @}

    bool NoAD = false;          ///< No banner and no ads between runs.
    bool ReviewRequest = false; ///< The review prompt has been answered.
    std::int64_t AccumScore = 0;
    std::int64_t MaxScore = 0;
    int AttackSpeedLevel = 0;
    int AttackDamageLevel = 0;
    bool SoundEffectEnableFlag = false;
    bool BGMEnableFlag = false;
    std::vector<Character> CharacterInfoList;
    int SavedCharacterShowIndexOffset = 0; ///< The carousel's position: the centre slot minus the selected index.
    bool LanguageChangedFlag = false;      ///< A language has been chosen.
    int SavedLanguageSort = 0;             ///< An `ELanguage` number.
    bool TutorialCompleteFlag = false;
    std::string LastFacebookReward; ///< "MM/dd/yyyy" of the last social-page reward; empty without one.

    // Each achievement is first earned (Enable), then confirmed by the game service (Process).
    bool FirstCharBuyArchivEnableFlag = false;
    bool FirstCharBuyArchivProcessFlag = false;
    bool LastCharBuyArchivEnableFlag = false;
    bool LastCharBuyArchivProcessFlag = false;
    bool AllUpgradeArchivEnableFlag = false;
    bool AllUpgradeBuyArchivProcessFlag = false;

    // The best-score milestones that have been reported.
    bool Send1MScoreEventFlag = false;
    bool Send10MScoreEventFlag = false;
    bool Send100MScoreEventFlag = false;
    bool Send1BScoreEventFlag = false;
    bool Send10BScoreEventFlag = false;
    bool Send100BScoreEventFlag = false;
    bool SendMaxScoreEventFlag = false;

    int CurrentBuyableWeaponTidForNormalChar = 0;
    int CurrentBuyableWeaponTidForMingku = 0;
    int CurrentBuyableWeaponTidForLucia = 0;
    int CurrentBuyableCharTid = 0;

    int DragonFruitCount = 0;
    std::int64_t LastFruitReceivedDays = 0; ///< A day number, as `DateTimeManager::Today` gives it.
    std::int64_t LastExtraModeDays = 0;     ///< Likewise.
    int DailyExtraModeTryCount = 0;         ///< Extra entries made on that day.
    ::RewardRecivedDataByZeltoLink RewardRecivedDataByZeltoLink;
    std::vector<DragonData> DragonDataList;
    std::optional<LevelUpRoll> WaitingLevelUpRoll; ///< Stored only while a roll waits.

    /// Makes this a new game. Only the stored language number stays.
    void Init();

    /// Adds the records that are missing, grants what is owned from the start and brings back into range whatever
    /// the game would use as an index, a key or an amount. True when anything changed.
    bool Validate();

    /// The first record of that character. After `Validate` each of the eight has one.
    Character* GetCharacter(ECharacter charSort);
    const Character* GetCharacter(ECharacter charSort) const;

    /// A basic gun always counts as owned.
    bool OwnsGun(const WeaponTable& gun) const;

    /// The next gun to buy in the line that the guns of `weaponOwner` belong to.
    int GetCurrentBuyableWeapon(ECharacter weaponOwner) const;
    void SetCurrentBuyableWeapon(ECharacter weaponOwner, int weaponTid);

    /// Whether a best-score milestone has been reported; false for any other key.
    bool IsScoreEventSent(EEventKey milestone) const;
    void SetScoreEventSent(EEventKey milestone);

    /// The record of that dragon, or null. The pointer is lost when the save is restored or reset.
    DragonData* GetDraonData(int dbIndex);
    const DragonData* GetDraonData(int dbIndex) const;

    bool HasDragon() const;

    /// Adds the gains of the level-up roll that waits to its dragon, within each stat's levels, and forgets the roll.
    /// True when any gain was not 0.
    bool KeepWaitingLevelUpRoll();

    /// The first free dragon that is not owned yet, or null.
    const DragonData* GetFirstSleepingDragon() const;

    /// Whether the daily fruit bonus is due.
    bool IsDragonFruitEnabled() const;

    /// The fruit count as shown: "999+" from 1000 on.
    std::string DragonFruitUIText() const;

    bool operator==(const SaveData&) const = default;
};
