#pragma once

#include "engine/core/Pinned.h"
#include "foundation/tables/balance/BalanceTable.h"
#include "foundation/tables/balance/Extra_BalanceTable.h"

#include <memory>
#include <vector>

/// The run's view of one difficulty level, whichever balance table it comes from; `BalanceLevel` explains the columns.
/// Each run makes its own, and levels are told apart by address.
class IBalanceTableAdapter : Engine::Pinned {
public:
    virtual ~IBalanceTableAdapter() = default;

    int TID() const { return Row().TID; }
    int StartBlockCount() const { return Row().StartBlockCount; }
    float Basic_Max() const { return Row().Basic_Max; }
    float Basic_Min() const { return Row().Basic_Min; }
    float Basic_ReinforceRandomFlag_Max() const { return Row().Basic_ReinforceRandomFlag_Max; }
    float Basic_ReinforceRandomFlag_Min() const { return Row().Basic_ReinforceRandomFlag_Min; }
    int IrregularPercent() const { return Row().IrregularPercent; }
    float Irregular_Max() const { return Row().Irregular_Max; }
    float Irregular_Min() const { return Row().Irregular_Min; }
    float Irregular_ReinforceRandomFlag_Max() const { return Row().Irregular_ReinforceRandomFlag_Max; }
    float Irregular_ReinforceRandomFlag_Min() const { return Row().Irregular_ReinforceRandomFlag_Min; }
    int BalanceColor_R32() const { return Row().BalanceColor_R32; }
    int BalanceColor_G32() const { return Row().BalanceColor_G32; }
    int BalanceColor_B32() const { return Row().BalanceColor_B32; }
    float WeakBlock_CalcFactor() const { return Row().WeakBlock_CalcFactor; }
    const std::vector<int>& GenBlockList() const { return Row().GenBlockList; }
    bool UseLine() const { return Row().UseLine; }

private:
    virtual const BalanceLevel& Row() const = 0;
};

/// The view of one row, which must outlive it.
template <class Table>
class LevelAdapter final : public IBalanceTableAdapter {
public:
    explicit LevelAdapter(const Table& row) : _row(row) {}

private:
    const BalanceLevel& Row() const override { return _row; }

    const Table& _row;
};

using BalanceTableAdapter = LevelAdapter<BalanceTable>;
using ExtraBalanceTableAdapter = LevelAdapter<Extra_BalanceTable>;

/// The levels of one run, in table order.
using LevelList = std::vector<std::unique_ptr<const IBalanceTableAdapter>>;

/// The `StartBlockCount` of the level that follows the opening rows.
inline constexpr int FIRST_LEVEL_START = -1;

/// How long the ground and the fog take to turn to a new level's colour.
inline constexpr float LEVEL_COLOR_SECONDS = 1;
