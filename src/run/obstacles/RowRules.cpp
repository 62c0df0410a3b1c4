/*
 * Draws what follows a row and how hard its blocks are, from the current level where there is one
 * and from fixed values where there is none. A row asks DrawNextRow for its successor, StandardHP
 * for one base value and MakeReinForceIndexList for its weak blocks; AddRandomPropertyToStandardHP
 * then turns the base into the hit points of a single block. Nothing is remembered here between
 * calls.
 */
#include "run/obstacles/RowRules.h"

#include "foundation/GameFactor.h"
#include "foundation/Prelude.h"
#include "foundation/utility/Helper.h"

namespace RowRules {
namespace {

/// A row of this many blocks or more is large.
constexpr int BALANCE_FACTOR_FOR_CHILD_COUNT = 11;
/// Blocks for each weak block of a large row, without a level.
constexpr float BALANCE_FACTOR_FOR_RANDOM_INDEX = 3;

/// In percent of the standard hit points.
struct PercentRange {
    float min;
    float max;
};

constexpr PercentRange START_ROW_RANGE{8, 12};
constexpr PercentRange OPENING_RANGE{45, 55};
constexpr PercentRange WEAK_RANGE_WITHOUT_LEVEL{20, 35};
constexpr PercentRange RANGE_WITHOUT_LEVEL{70, 100};

EObstacle DrawKind(EObstacle first, EObstacle end)
{
    // The end itself is not drawn, and the kinds must be numbered without gaps.
    return static_cast<EObstacle>(Random::Range(static_cast<int>(first), static_cast<int>(end)));
}

/// A level that lists no usable pattern gets line rows, so that the run goes on.
EObstacle DrawPattern(const IBalanceTableAdapter* level)
{
    if (!level)
        return DrawKind(EObstacle::BlockType02, EObstacle::Count);
    const std::vector<int>& kinds = level->GenBlockList();
    if (kinds.empty())
        return EObstacle::Line;
    const auto index = static_cast<std::size_t>(Random::Range(0, static_cast<int>(kinds.size())));
    const auto kind = static_cast<EObstacle>(kinds[index]);
    // The numbers come from the level's list, so Block and values outside the enumeration are
    // caught here.
    const bool hasTemplate = kind >= EObstacle::Start && kind < EObstacle::Count && kind != EObstacle::Block;
    return hasTemplate ? kind : EObstacle::Line;
}

PercentRange DrawRange(const IBalanceTableAdapter& level, bool weak)
{
    // Rolled once per block, so basic and irregular blocks can stand in the same row.
    if (Generic::Helper::IsSuccessPercent(level.IrregularPercent())) {
        return weak ? PercentRange{level.Irregular_ReinforceRandomFlag_Min(), level.Irregular_ReinforceRandomFlag_Max()}
                    : PercentRange{level.Irregular_Min(), level.Irregular_Max()};
    }
    return weak ? PercentRange{level.Basic_ReinforceRandomFlag_Min(), level.Basic_ReinforceRandomFlag_Max()}
                : PercentRange{level.Basic_Min(), level.Basic_Max()};
}

PercentRange DrawRange(const BlockSituation& block)
{
    // A level outranks the opening, so the row that starts the first level already uses its
    // ranges. In opening rows the weak flag makes no difference.
    if (block.level)
        return DrawRange(*block.level, block.weak);
    if (block.opening)
        return block.startRow ? START_ROW_RANGE : OPENING_RANGE;
    return block.weak ? WEAK_RANGE_WITHOUT_LEVEL : RANGE_WITHOUT_LEVEL;
}

} // namespace

NextRow DrawNextRow(const IBalanceTableAdapter* level)
{
    const bool usesLines = !level || level->UseLine();
    // Draws among the kinds from Line up to but not including BlockType01, and only Line itself
    // gives a line row here. A level without lines goes straight to a pattern.
    if (usesLines && DrawKind(EObstacle::Line, EObstacle::BlockType01) == EObstacle::Line)
        return {EObstacle::Line, GameFactor::GenTimingForLine};
    return {DrawPattern(level), GameFactor::GenTimingForBlock};
}

float StandardHP(const Firepower& firepower)
{
    constexpr float LEAST_FACTOR = 0.1F;
    constexpr float RELIEF_PER_DAMAGE = 0.001F;

    const float seconds = firepower.distance / GameFactor::ObstacleSpeed;
    // Fractions are dropped: 2.5 seconds at 3 shots of 7 damage give 52.5, so 52.
    const int travel = Truncate<int>(seconds * firepower.shotsPerSecond * firepower.referenceDamage);
    const float relief = RELIEF_PER_DAMAGE * static_cast<float>(firepower.upgradeDamage);
    // More upgrade damage lowers the share, down to a tenth: from a decision value of 0.6, damage
    // 200 leaves 0.4, and 500 or more leaves 0.1.
    const float factor = std::max(LEAST_FACTOR, GameFactor::ObstacleDamageDecisionValue() - relief);
    return factor * static_cast<float>(travel) * firepower.characterFactor;
}

std::vector<int> MakeReinForceIndexList(int blockCount, const IBalanceTableAdapter* level)
{
    if (blockCount < BALANCE_FACTOR_FOR_CHILD_COUNT)
        return {Random::Range(0, blockCount)};

    const float blocksPerWeak = level ? level->WeakBlock_CalcFactor() : BALANCE_FACTOR_FOR_RANDOM_INDEX;
    // The cap keeps at least one block in a stretch. 14 blocks at 3 per weak one give 4 stretches
    // of 3, so indices 12 and 13 are never weak. A count of zero skips the loop and with it the
    // division.
    const int weakCount = std::min(Truncate<int>(static_cast<float>(blockCount) / blocksPerWeak), blockCount);
    std::vector<int> indices;
    for (int weak = 0; weak < weakCount; ++weak) {
        const int segment = blockCount / weakCount;
        indices.push_back(Random::Range(weak * segment, (weak + 1) * segment));
    }
    return indices;
}

float AddRandomPropertyToStandardHP(const BlockSituation& block, float standardHP)
{
    // Drawn anew for each block: with 200 standard points, blocks of an opening Start row get 16
    // to 24.
    const PercentRange range = DrawRange(block);
    return Random::Range(range.min, range.max) / Generic::Helper::MAX_PERCENT * standardHP;
}

} // namespace RowRules
