#pragma once

#include "foundation/tables/reading/TextTable.h"

/// One level of a dragon's critical rate; the TID is the level, and level 0 has no row.
struct Dragon_CriticalRate : TextTable<Dragon_CriticalRate> {
    static constexpr std::string_view NAME = "Dragon_CriticalRate";

    int TID = 0;
    int Level = 0;
    float CriticalRate = 0; ///< Percent.

    void Read(RowReader& row) { row.Read(TID, Level, CriticalRate); }
};
