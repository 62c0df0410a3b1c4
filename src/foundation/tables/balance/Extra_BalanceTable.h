#pragma once

#include "foundation/tables/balance/BalanceLevel.h"
#include "foundation/tables/reading/TextTable.h"

/// One level of the Extra mode.
struct Extra_BalanceTable : BalanceLevel, TextTable<Extra_BalanceTable> {
    static constexpr std::string_view NAME = "Extra_BalanceTable";

    int Category = 0; ///< An Extra run plays the levels of one category.

    void Read(RowReader& row)
    {
        row.Read(TID, Category);
        ReadLevel(row);
    }
};
