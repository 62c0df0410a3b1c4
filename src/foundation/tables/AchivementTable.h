#pragma once

#include "foundation/tables/reading/TextTable.h"

/// An achievement's identifiers with the game services; the TID is its `EAchievment` number plus one.
struct AchivementTable : TextTable<AchivementTable> {
    static constexpr std::string_view NAME = "AchivementTable";

    int TID = 0;
    std::string iOSAchivementID;
    std::string AndroidAchivementID;

    void Read(RowReader& row) { row.Read(TID, iOSAchivementID, AndroidAchivementID); }
};
