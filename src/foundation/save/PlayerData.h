#pragma once

#include "foundation/core/Singleton.h"
#include "foundation/save/UpgradeTrack.h"

#include <cstdint>
#include <optional>

class GameSaveLoadManager;

/// The player's scores and gun upgrades while the game runs. It mirrors the save and writes every lasting change back
/// at once. Scores stay within 0 and `GameFactor::MaxNum`.
class PlayerData : public Generic::Singleton<PlayerData> {
public:
    static constexpr int MAX_ATTACK_DAMAGE_LEVEL = DAMAGE_UPGRADE.MaxLevel;
    static constexpr int MAX_ATTACK_SPEED_LEVEL = SPEED_UPGRADE.MaxLevel;

    /// What a bought upgrade leads to.
    struct Upgrade {
        int Level;
        float NextCost;
    };

    /// Reads the scores and levels from the save. The current run's values stay.
    void Init();

    /// Clears the run's score and fruit.
    void InitGamePlayData();

    void AddScore(std::int64_t addAmount);
    void AddDragonFruit(int addAmout) { _currentDragonFruit += addAmout; }

    /// Banks the run's fruit, without clearing it.
    void UpdateDragonFruits() const;

    /// Raises the best score and banks the run's score, without clearing it: a second call banks it again.
    void UpdateGameScore();
    void SetAccumScore(std::int64_t newScore);

    float GetAttackDamageUpgradeCost() const { return DAMAGE_UPGRADE.PriceAt(_currentAttackDamageUpgradeLevel); }
    float GetAttackSpeedUpgradeCost() const { return SPEED_UPGRADE.PriceAt(_currentAttackSpeedUpgradeLevel); }

    /// Buys one level. Nothing, and no change, at the top level or without the points.
    std::optional<Upgrade> UpgradeAttackDamage();
    std::optional<Upgrade> UpgradeAttackSpeed();

    std::int64_t BestScore() const { return _bestScore; }
    std::int64_t AccumulateGameScore() const { return _accumulateGameScroe; } ///< The points: the game's currency.
    std::int64_t CurrentGameScore() const { return _currentGamescore; }
    int CurrentDragonFruit() const { return _currentDragonFruit; }
    int CurrentAttackDamageUpgradeLevel() const { return _currentAttackDamageUpgradeLevel; }
    int CurrentAttackSpeedUpgradeLevel() const { return _currentAttackSpeedUpgradeLevel; }

    float BasicAttackDamage() const { return DAMAGE_UPGRADE.ValueAt(_currentAttackDamageUpgradeLevel); }
    float FinalAttackDamage() const { return BasicAttackDamage(); }

    /// Shots a second.
    float BasicAttackSpeed() const { return SPEED_UPGRADE.ValueAt(_currentAttackSpeedUpgradeLevel); }
    float FinalAttackSpeed() const { return BasicAttackSpeed(); }

    /// The most muzzle flashes and shot sounds a second.
    float MaxFireEffectSpeed() const { return SPEED_UPGRADE.ValueAt(MAX_ATTACK_SPEED_LEVEL); }
    float MaxAttackSoundSpeed() const { return MaxFireEffectSpeed() * 1.2F; }

private:
    using SaveLevel = void (GameSaveLoadManager::*)(int level);

    std::optional<Upgrade> BuyLevel(const UpgradeTrack& track, int& level, SaveLevel saveLevel);
    void ReportBestScore() const;

    std::int64_t _bestScore = 0;
    std::int64_t _accumulateGameScroe = 0;
    std::int64_t _currentGamescore = 0;
    int _currentDragonFruit = 0;
    int _currentAttackDamageUpgradeLevel = 0;
    int _currentAttackSpeedUpgradeLevel = 0;
};
