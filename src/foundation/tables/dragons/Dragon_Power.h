#pragma once

#include "foundation/tables/reading/TextTable.h"

/// One level of a dragon's power; the TID is the level, and level 0 has no row.
struct Dragon_Power : TextTable<Dragon_Power> {
    static constexpr std::string_view NAME = "Dragon_Power";

    int TID = 0;
    int Level = 0;
    float AttackPowerWeighting = 0; ///< Factor on the ship's bullet damage.

    void Read(RowReader& row) { row.Read(TID, Level, AttackPowerWeighting); }
};
