#include "foundation/tables/DataTableExtension.h"

#include "engine/core/Log.h"
#include "foundation/GameFactor.h"
#include "foundation/tables/Tables.h"

#include <algorithm>
#include <array>
#include <cstddef>

namespace {

template <typename StatTable>
int TopLevelOfStat()
{
    const auto& rows = StatTable::dicTable();
    return rows.empty() ? 0 : std::ranges::max_element(rows, {}, &StatTable::TID)->Level;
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

std::vector<int> GetExtraBalanceCategoryList()
{
    std::vector<int> categories;
    for (const Extra_BalanceTable& level : Extra_BalanceTable::dicTable()) {
        if (std::ranges::find(categories, level.Category) == categories.end())
            categories.push_back(level.Category);
    }
    return categories;
}

std::vector<const Extra_BalanceTable*> GetExtraBalanceTableList(int category)
{
    std::vector<const Extra_BalanceTable*> levels;
    for (const Extra_BalanceTable& level : Extra_BalanceTable::dicTable()) {
        if (level.Category == category)
            levels.push_back(&level);
    }
    return levels;
}

int GetAdmissionFruit(int currentAdmissionCount)
{
    if (currentAdmissionCount == 0)
        Engine::Log::Error("Current Admission count can't be zero!");

    int price = 0;
    for (const ExtraStageAdmissionTable& step : ExtraStageAdmissionTable::dicTable()) {
        if (step.EnterCount > currentAdmissionCount)
            break;
        price = step.AdmissionFruit;
    }
    return price;
}

} // namespace DataTableExtension
