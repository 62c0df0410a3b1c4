#pragma once

#include "foundation/Enums.h"
#include "foundation/Prelude.h"

/// The equipped gun as the run uses it. Its shop cell owns it; the lobby character and the ship point to it.
struct WeaponData {
    int WeaponTid = 0;
    /// Added to the shots a second and to the bullets' speed.
    float AttackSpeed = 0;
    const Sprite* IconSprite = nullptr;
    /// The resource path of the ship's bullets.
    std::string bulletPrefab;
    EFireEffect FireEffect = EFireEffect::FireEffect1;
    std::string EffectSoundKey;
    /// Multiplies the damage.
    float BasicAttackCoefficient = 1;
    /// Multiplies the blocks' hit points, and raises the kill bonus.
    float ObstacleConstructReferenceCoefficient = 1;
};
