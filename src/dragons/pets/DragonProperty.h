#pragma once

#include "foundation/save/DragonData.h"

/// What one dragon's saved levels amount to. Everything is read anew on each call, so it follows a replaced save.
struct DragonProperty {
    /// The TID of a row of the dragon table.
    int DragonDBIndex = 0;

    /// Do not keep it: it is lost when the save is replaced.
    DragonData& Data() const;
    const Dragon& Table() const { return *Dragon::Get(DragonDBIndex); }

    /// Shots a second.
    float AttackSpeed() const;
    float BulletSpeed() const;
    /// A share of the ship's present bullet damage.
    int AttackDamage() const;
    float CriticalPercent() const;
    /// Seconds between shots.
    float BulletMakingTime() const;

    /// The lobby shows the owned dragons, and the free one before that too.
    bool IsVisiable() const;
    bool IsOnwed() const { return Data().unlock; }
};
