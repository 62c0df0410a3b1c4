#pragma once

#include "foundation/tables/reading/TextTable.h"

/// One pet dragon. One that is neither free nor priced in points is owned from the start.
struct Dragon : TextTable<Dragon> {
    static constexpr std::string_view NAME = "Dragon";

    int TID = 0;
    std::string DragonName;         ///< Unused.
    std::string ModelPrefabPath;    ///< Template name under "Dragon/".
    int EarnCondition = 0;          ///< 0: the free dragon, won by waiting.
    double Price_Point = 0;         ///< Above 0: it is bought with points.
    std::string LobbyPositionName;  ///< Unused.
    std::string ShotNormalPrefab;   ///< Template name under "Obj/Bullet/".
    std::string ShotCriticalPrefab; ///< Likewise.
    int Skin1_Level = 0;            ///< The total level from which each skin is worn.
    int Skin2_Level = 0;
    int Skin3_Level = 0;
    int Skin4_Level = 0;
    int Skin5_Level = 0;
    int Skin6_Level = 0;
    int Skin7_Level = 0;
    int Skin8_Level = 0;
    int Skin9_Level = 0;
    int Skin10_Level = 0;

    void Read(RowReader& row)
    {
        row.Read(TID, DragonName, ModelPrefabPath);
        row.Skip(3);
        row.Read(EarnCondition);
        row.Skip(2);
        row.Read(Price_Point, LobbyPositionName, ShotNormalPrefab, ShotCriticalPrefab, Skin1_Level, Skin2_Level,
                 Skin3_Level, Skin4_Level, Skin5_Level, Skin6_Level, Skin7_Level, Skin8_Level, Skin9_Level,
                 Skin10_Level);
    }
};
