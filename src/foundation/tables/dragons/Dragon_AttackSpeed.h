#pragma once

#include "foundation/tables/reading/TextTable.h"

/// One level of a dragon's speed; the TID is the level, and level 0 has no row.
struct Dragon_AttackSpeed : TextTable<Dragon_AttackSpeed> {
    static constexpr std::string_view NAME = "Dragon_AttackSpeed";

    int TID = 0;
    int Level = 0;
    float AttackSpeed = 0; ///< Shots a second; also added to the speed of its bullets.

    void Read(RowReader& row) { row.Read(TID, Level, AttackSpeed); }
};
