#pragma once

#include "foundation/tables/reading/TextTable.h"

/// One outcome of a stat's level-up roll.
struct DragonLevelUpRate : TextTable<DragonLevelUpRate> {
    static constexpr std::string_view NAME = "DragonLevelUpRate";

    int TID = 0;
    int Step = 0;      ///< Levels gained.
    int Weighting = 0; ///< Relative chance.

    void Read(RowReader& row) { row.Read(TID, Step, Weighting); }
};
