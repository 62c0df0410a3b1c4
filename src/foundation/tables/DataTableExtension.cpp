/*
 * Derives answers from the loaded tables that a lookup by TID cannot give, such as the top level
 * of a stat, the sum of the roll weights or the price of an entry. The Extra levels are grouped by
 * category on the first query and kept in one shared `ExtraBalanceCategories`. The groups point
 * into the rows of `Extra_BalanceTable`, so that table has to be loaded first.
 */
#include "foundation/tables/DataTableExtension.h"

#include "engine/core/GameLocal.h"
#include "engine/core/Log.h"
#include "foundation/GameFactor.h"
#include "foundation/tables/Tables.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <map>

namespace {

// Takes the `Level` of the row with the highest TID, which is the top level as long as TID and
// `Level` rise together.
template <typename StatTable>
int TopLevelOfStat()
{
    const auto& rows = StatTable::dicTable();
    return rows.empty() ? 0 : std::ranges::max_element(rows, {}, &StatTable::TID)->Level;
}

struct ExtraBalanceCategories {
    std::map<int, std::vector<const Extra_BalanceTable*>> _categorizedExtraBalanceTableDic;
    std::vector<int> _extraBalanceCategoryList;
};

ExtraBalanceCategories& Categories()
{
    return Engine::GameLocal<ExtraBalanceCategories>();
}

} // namespace

namespace DataTableExtension {

bool IsFreeOwned(const Dragon& dragonTable)
{
    return dragonTable.EarnCondition == 0;
}

double GetPricePoint(const Dragon& dragonTable)
{
    return dragonTable.Price_Point;
}

int GetMaterialLevel(const Dragon& dragonTable, int matIndex)
{
    static constexpr std::array<int Dragon::*, GameFactor::DragonMaterialCount> SKIN_LEVELS{
        &Dragon::Skin1_Level, &Dragon::Skin2_Level, &Dragon::Skin3_Level, &Dragon::Skin4_Level, &Dragon::Skin5_Level,
        &Dragon::Skin6_Level, &Dragon::Skin7_Level, &Dragon::Skin8_Level, &Dragon::Skin9_Level, &Dragon::Skin10_Level};
    // A negative index becomes a huge number here, so one comparison covers both ends: -1 and 10
    // both read `Skin1_Level`.
    const auto skin = static_cast<std::size_t>(matIndex);
    return dragonTable.*SKIN_LEVELS[skin < SKIN_LEVELS.size() ? skin : 0];
}

int GetMaxLevel(EDragonStatus dragonStatus)
{
    switch (dragonStatus) {
    case EDragonStatus::Speed: return TopLevelOfStat<Dragon_AttackSpeed>();
    case EDragonStatus::Power: return TopLevelOfStat<Dragon_Power>();
    case EDragonStatus::Critical: return TopLevelOfStat<Dragon_CriticalRate>();
    default: return 0;
    }
}

int GetTotalLevelUpWeighting()
{
    int total = 0;
    for (const DragonLevelUpRate& rate : DragonLevelUpRate::dicTable())
        total += rate.Weighting;
    return total;
}

void CategorizeExtraBalacneTableOnce()
{
    // The two names bind in the order in which `ExtraBalanceCategories` declares its members.
    auto& [levelsOf, order] = Categories();
    // An empty list stands for "not grouped yet", so a call while the table has no rows groups
    // nothing and a later call tries again.
    if (!order.empty())
        return;
    for (const Extra_BalanceTable& level : Extra_BalanceTable::dicTable()) {
        // Has to be asked before the `[]` below, which creates the category's entry.
        if (!levelsOf.contains(level.Category))
            order.push_back(level.Category);
        levelsOf[level.Category].push_back(&level);
    }
}

const std::vector<int>& GetExtraBalanceCategoryList()
{
    CategorizeExtraBalacneTableOnce();
    return Categories()._extraBalanceCategoryList;
}

std::vector<const Extra_BalanceTable*> GetExtraBalanceTableList(int category)
{
    CategorizeExtraBalacneTableOnce();
    const auto& levelsOf = Categories()._categorizedExtraBalanceTableDic;
    const auto found = levelsOf.find(category);
    return found == levelsOf.end() ? std::vector<const Extra_BalanceTable*>() : found->second;
}

int GetAdmissionFruit(int currentAdmissionCount)
{
    if (currentAdmissionCount == 0)
        Engine::Log::Error("Current Admission count can't be zero!");

    int price = 0;
    // Keeps the last step that is not beyond the count: with steps from 1, 3 and 6, entry 4 costs
    // the price of step 3. A count below the first step gives 0.
    for (const ExtraStageAdmissionTable& step : ExtraStageAdmissionTable::dicTable()) {
        if (step.EnterCount > currentAdmissionCount)
            break;
        price = step.AdmissionFruit;
    }
    return price;
}

} // namespace DataTableExtension
