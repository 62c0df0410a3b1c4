#pragma once

#include "foundation/Enums.h"
#include "foundation/GameFactor.h"

#include <limits>

/// The rules of one of the two gun upgrades. Its formulas are single precision, in exactly the order written.
struct UpgradeTrack {
    int MaxLevel;
    float FirstValue;
    float ValuePerLevel;
    float PriceFactor;
    float PriceCap;
    EEventKey Statistic;

    constexpr float ValueAt(int level) const { return static_cast<float>(level - 1) * ValuePerLevel + FirstValue; }

    /// The price of going from `level` to the next.
    float PriceAt(int level) const;
};

/// What one level adds.
inline constexpr float ATTACK_DAMAGE_DIFF = 4;
inline constexpr float ATTACK_SPEED_DIFF = 0.5F;

/// Bullet damage.
inline constexpr UpgradeTrack DAMAGE_UPGRADE{.MaxLevel = 150,
                                             .FirstValue = GameFactor::OriginBattleShipAttackDamage,
                                             .ValuePerLevel = ATTACK_DAMAGE_DIFF,
                                             .PriceFactor = 3.5F,
                                             .PriceCap = 9.5e14F,
                                             .Statistic = EEventKey::UpgradePower};

/// Shots a second.
inline constexpr UpgradeTrack SPEED_UPGRADE{.MaxLevel = 50,
                                            .FirstValue = GameFactor::OriginBattleShipMakingBulletSpeed,
                                            .ValuePerLevel = ATTACK_SPEED_DIFF,
                                            .PriceFactor = 3,
                                            .PriceCap = std::numeric_limits<float>::infinity(),
                                            .Statistic = EEventKey::UpgradeSpeed};
