#pragma once

#include "foundation/Enums.h"
#include "run/obstacles/IBalanceTableAdapter.h"

/// The draws that make up a row. `level` is null while no level is current.
namespace RowRules {

struct NextRow {
    EObstacle kind;
    /// The fraction of the field's depth that the present row must come down to first.
    float timing;
};

/// What follows a row once the opening rows are over.
NextRow DrawNextRow(const IBalanceTableAdapter* level);

/// The hit points that the ship's gun can take off a block on its way down, eased by a factor.
struct Firepower {
    /// From the row to the ship, in units.
    float distance;
    float shotsPerSecond;
    float referenceDamage;
    int upgradeDamage;
    float characterFactor;
};
float StandardHP(const Firepower& firepower);

/// The indices of the weak blocks: one in a small row, one for each stretch of a large row.
std::vector<int> MakeReinForceIndexList(int blockCount, const IBalanceTableAdapter* level);

struct BlockSituation {
    const IBalanceTableAdapter* level = nullptr;
    bool opening = false;
    bool startRow = false;
    bool weak = false;
};
/// One block's hit points.
float AddRandomPropertyToStandardHP(const BlockSituation& block, float standardHP);

} // namespace RowRules
