#pragma once

#include "foundation/Enums.h"
#include "foundation/tables/balance/Extra_BalanceTable.h"
#include "foundation/tables/dragons/Dragon.h"

#include <vector>

/// Queries that search or combine the loaded tables.
namespace DataTableExtension {

/// Whether this is the dragon that is won by waiting.
bool IsFreeOwned(const Dragon& dragonTable);
double GetPricePoint(const Dragon& dragonTable);

/// The total level from which skin `matIndex` (0 to 9) is worn; any other index reads the first skin.
int GetMaterialLevel(const Dragon& dragonTable, int matIndex);

/// The highest level of a stat; 0 for what is no stat.
int GetMaxLevel(EDragonStatus dragonStatus);
int GetTotalLevelUpWeighting();

/// Groups the Extra mode's levels for the two queries below, which also call it. The groups last as long as the game,
/// so the table must not be loaded anew afterwards.
void CategorizeExtraBalacneTableOnce();

/// The Extra mode's categories, in the order of their first rows.
const std::vector<int>& GetExtraBalanceCategoryList();

/// A category's levels in file order; empty for an unknown category.
std::vector<const Extra_BalanceTable*> GetExtraBalanceTableList(int category);

/// The fruit price of the day's n-th Extra entry, counted from 1.
int GetAdmissionFruit(int currentAdmissionCount);

} // namespace DataTableExtension
