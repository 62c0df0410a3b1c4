#pragma once

#include "foundation/tables/reading/TextTable.h"

/// Global tuning, read through `GameFactor::ConstantTable`. Every `_MIN` and `_MAX` pair includes both ends.
struct Constant : TextTable<Constant> {
    static constexpr std::string_view NAME = "Constant";

    int TID = 0;
    std::string FruitModelPrefabPath;     ///< Unused.
    int UnlockTime = 0;                   ///< Hours that the free dragon sleeps.
    int FruitCost_DragonLevelUp = 0;      ///< Fruit paid for one level-up roll.
    int Max_Reroll = 0;                   ///< Re-rolls allowed for each roll.
    int DailyFruitBundle = 0;             ///< Fruit of the daily bonus.
    float DragonShotMoveSpd = 0;          ///< Units a second.
    float CharacterShotMoveSpd = 0;       ///< Units a second.
    int ExtraScroll_IntervalTime_Min = 0; ///< Seconds between two changes of the Extra mode's scroll speed.
    int ExtraScroll_IntervalTime_Max = 0;
    float ExtraScroll_Speed_Min = 0; ///< The size of such a change.
    float ExtraScroll_Speed_Max = 0;
    int Extra_Fruit_BaseGenPercent_MIN = 0; ///< The chance, at first, that a pick-up is a fruit.
    int Extra_Fruit_BaseGenPercent_MAX = 0;
    int Extra_Fruit_SubtractGenPercent_MIN = 0; ///< What each fruit takes off that chance.
    int Extra_Fruit_SubtractGenPercent_MAX = 0;
    int Extra_Fruit_LimitGenPercent_MIN = 0; ///< The floor of that chance.
    int Extra_Fruit_LimitGenPercent_MAX = 0;
    int Extra_ResultADBonusFruid_MIN = 0; ///< Fruit for the result screen's video.
    int Extra_ResultADBonusFruid_MAX = 0;

    void Read(RowReader& row)
    {
        float spareFactor = 0;
        int spareCount = 0;
        row.Read(TID, FruitModelPrefabPath, spareFactor, spareFactor, UnlockTime, spareCount, FruitCost_DragonLevelUp,
                 Max_Reroll, DailyFruitBundle, DragonShotMoveSpd, CharacterShotMoveSpd, ExtraScroll_IntervalTime_Min,
                 ExtraScroll_IntervalTime_Max, ExtraScroll_Speed_Min, ExtraScroll_Speed_Max,
                 Extra_Fruit_BaseGenPercent_MIN, Extra_Fruit_BaseGenPercent_MAX, Extra_Fruit_SubtractGenPercent_MIN,
                 Extra_Fruit_SubtractGenPercent_MAX, Extra_Fruit_LimitGenPercent_MIN, Extra_Fruit_LimitGenPercent_MAX,
                 Extra_ResultADBonusFruid_MIN, Extra_ResultADBonusFruid_MAX);
    }
};
