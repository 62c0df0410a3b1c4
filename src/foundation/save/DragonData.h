#pragma once

#include "foundation/Enums.h"
#include "foundation/tables/dragons/Dragon.h"

#include <array>
#include <chrono>
#include <cstdint>

/// What the save holds about one dragon.
struct DragonData {
    int dragonDBIndex = 0;          ///< The TID of its row.
    std::array<int, 3> status{};    ///< The stat levels by `EDragonStatus`, each from 0 to its table's maximum.
    std::int64_t dataInitTicks = 0; ///< The local clock when the record was made; 0 once the dragon is owned.
    bool unlock = false;

    /// Makes this the record of a dragon that is not owned. The free dragon's sleep starts now.
    void Init(int dbIndex);
    void Unlock();

    /// The level of one stat; 0 for what is no stat.
    int GetStatus(EDragonStatus dragonStatus) const;

    /// Changes a stat's level by `value`, keeping it within its table.
    void AddStatus(EDragonStatus dragonStatus, int value);

    /// The sum of the three stat levels.
    int GetLevel() const;
    /// Every stat stands at its table's maximum, so that a level-up could gain nothing.
    bool IsEveryStatMax() const;

    std::chrono::duration<double> GetElapsedTimeFromInitData() const;

    /// Whole seconds that the free dragon still sleeps; 0 for every other.
    int RemainTimeToWakeUp() const;
    bool IsTimeToWakeUp() const { return RemainTimeToWakeUp() <= 0; }

    /// Null for a record whose row has left the table. Such a record is kept, and everyone ignores it.
    const Dragon* Table() const { return Dragon::Get(dragonDBIndex); }

    bool operator==(const DragonData&) const = default;
};
