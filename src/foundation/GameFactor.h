#pragma once

#include "foundation/tables/Constant.h"

#include <cstdint>

/// The tuning that is built into the game rather than read from a table. Times are in seconds.
namespace GameFactor {

inline constexpr int UnitSize = 1; ///< One block's width.
inline constexpr float ItemSize = UnitSize;
inline constexpr float ObstacleSpeed = 4 * UnitSize; ///< Units a second, in the Normal mode.

inline constexpr int LobbyBaseCharSlotIndexNum = 3; ///< The carousel's centre slot, and a fresh save's offset.

inline constexpr float LinkRewardMin = 1'000'000; ///< The least that a sister-game or social-page visit pays.
inline constexpr int ZeltoGameLinkLimitMinutes = 60;
inline constexpr int ZeltoGameLinkRewardCount = 3;
inline constexpr int FacebookRewardLimitDays = 3;

inline constexpr int OriginBattleShipAttackDamage = 50;          ///< At damage level 1.
inline constexpr float OriginBattleShipMakingBulletSpeed = 6.5F; ///< Shots a second at speed level 1.

inline constexpr float PowerUpItemDMGIncreaseValue = 4;
inline constexpr float PowerUpItemEffectTime = 5;
inline constexpr float PowerUpItemBulletSizeIncreaseValue = 1.5F;
inline constexpr float SpeedUpItemBulletSpeedIncreaseValue = 2;
inline constexpr float SpeedUpItemEffectTime = 5;
inline constexpr float PowerUpAndSpeedUpItemEffectTime = 5;
inline constexpr float ThreeWayItemEffectTime = 5;

/// The fraction of the view's height at which a row of each kind decides the next row.
/// @{
inline constexpr float GenTimingForStart = 0.2F;
inline constexpr float GenTimingForLine = 0.65F;
inline constexpr float GenTimingForBlock = 0.3F;
/// @}

inline constexpr float ContinueDecisionTime = 10;
inline constexpr std::int64_t MaxNum = 1'000'000'000'000'000; ///< The cap of every score.

inline constexpr int DragonBaseStatus = 1;          ///< Each stat's level when a dragon becomes owned.
inline constexpr int DragonMaterialCount = 10;      ///< Skins of a dragon.
inline constexpr int DragonFruitCountUILimit = 999; ///< The largest fruit count shown as a number.
inline constexpr float CriticalWeighing = 1.25F;    ///< Damage factor of a dragon's critical shot.

inline constexpr int ConstantTableDBIndex = 1;

/// The factor of every row's hit points: 0.55 unless the developer panel has changed it.
float ObstacleDamageDecisionValue();
void SetObstacleDamageDecisionValue(float value);

/// The tuning row of the constant table; null before the tables are loaded.
const Constant* ConstantTable();

} // namespace GameFactor
