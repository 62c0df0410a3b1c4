#pragma once

#include "foundation/tables/reading/RowReader.h"

#include <vector>

/// One difficulty level: the columns that the Normal and the Extra balance table share. Hit-point ranges are percents
/// of the standard hit points, and the `ReinforceRandomFlag` ones are those of a row's weak blocks.
struct BalanceLevel {
    int TID = 0;             ///< Also the multiplier of the all-clear bonus.
    int StartBlockCount = 0; ///< The row count at which the level starts; -1 marks the first level.
    float Basic_Max = 0;
    float Basic_Min = 0;
    float Basic_ReinforceRandomFlag_Max = 0;
    float Basic_ReinforceRandomFlag_Min = 0;
    int IrregularPercent = 0; ///< The chance that a block uses the irregular ranges instead.
    float Irregular_Max = 0;
    float Irregular_Min = 0;
    float Irregular_ReinforceRandomFlag_Max = 0;
    float Irregular_ReinforceRandomFlag_Min = 0;
    int BalanceColor_R32 = 0; ///< The ground's colour, 0 to 255.
    int BalanceColor_G32 = 0;
    int BalanceColor_B32 = 0;
    float WeakBlock_CalcFactor = 0; ///< Blocks for each weak block, in large rows.
    std::vector<int> GenBlockList;  ///< The `EObstacle` numbers from which block rows are drawn.
    bool UseLine = false;           ///< Line rows, which bring the pick-ups, alternate with block rows.

protected:
    /// Reads the columns from `StartBlockCount` on.
    void ReadLevel(RowReader& row)
    {
        row.Read(StartBlockCount, Basic_Max, Basic_Min, Basic_ReinforceRandomFlag_Max, Basic_ReinforceRandomFlag_Min,
                 IrregularPercent, Irregular_Max, Irregular_Min, Irregular_ReinforceRandomFlag_Max,
                 Irregular_ReinforceRandomFlag_Min, BalanceColor_R32, BalanceColor_G32, BalanceColor_B32,
                 WeakBlock_CalcFactor, GenBlockList, UseLine);
    }
};
