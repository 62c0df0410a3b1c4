/*
 * Reads the TID itself and leaves the columns from `StartBlockCount` on to `ReadLevel`, so their
 * order matters.
 */
#pragma once

#include "foundation/tables/balance/BalanceLevel.h"
#include "foundation/tables/reading/TextTable.h"

/// One level of the Normal mode.
struct BalanceTable : BalanceLevel, TextTable<BalanceTable> {
    static constexpr std::string_view NAME = "BalanceTable";

    void Read(RowReader& row)
    {
        row.Read(TID);
        ReadLevel(row);
    }
};
