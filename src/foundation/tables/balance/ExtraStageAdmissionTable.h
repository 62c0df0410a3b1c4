#pragma once

#include "foundation/tables/reading/TextTable.h"

/// One step of the Extra mode's entry price; the rows ascend by `EnterCount`.
struct ExtraStageAdmissionTable : TextTable<ExtraStageAdmissionTable> {
    static constexpr std::string_view NAME = "ExtraStageAdmissionTable";

    int TID = 0;
    int EnterCount = 0; ///< The day's entry, counted from 1, from which this price applies.
    int AdmissionFruit = 0;

    void Read(RowReader& row) { row.Read(TID, EnterCount, AdmissionFruit); }
};
