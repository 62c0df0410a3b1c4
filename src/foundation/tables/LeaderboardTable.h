/*
 * Reads a leaderboard row of three columns, the number first and then the iOS and Android
 * identifiers, kept as text.
 */
#pragma once

#include "foundation/tables/reading/TextTable.h"

/// A leaderboard's identifiers with the game services.
struct LeaderboardTable : TextTable<LeaderboardTable> {
    static constexpr std::string_view NAME = "LeaderboardTable";

    int TID = 0;
    std::string iOSLeaderboardID;
    std::string AndroidLeaderboardID;

    void Read(RowReader& row) { row.Read(TID, iOSLeaderboardID, AndroidLeaderboardID); }
};
