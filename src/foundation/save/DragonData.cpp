/*
 * Carries a dragon's save record from waiting to owned. `Init` stamps the current time, from which
 * `RemainTimeToWakeUp` counts down. `Unlock` clears the stamp and puts every stat at the base
 * level, and `AddStatus` then moves them between 0 and the table's maximum.
 */
#include "foundation/save/DragonData.h"

#include "foundation/GameFactor.h"
#include "foundation/Prelude.h"
#include "foundation/tables/DataTableExtension.h"
#include "foundation/utility/DateTimeManager.h"

#include <algorithm>
#include <cstddef>
#include <numeric>

namespace {

bool IsDragonStat(EDragonStatus dragonStatus)
{
    // Excluding both ends keeps the value usable as an index into `status`.
    return dragonStatus > EDragonStatus::None && dragonStatus < EDragonStatus::Count;
}

} // namespace

void DragonData::Init(int dbIndex)
{
    *this = {.dragonDBIndex = dbIndex, .dataInitTicks = DateTimeManager::NowTicks()};
}

void DragonData::Unlock()
{
    unlock = true;
    dataInitTicks = 0;
    status.fill(GameFactor::DragonBaseStatus);
}

int DragonData::GetStatus(EDragonStatus dragonStatus) const
{
    return IsDragonStat(dragonStatus) ? status[static_cast<std::size_t>(dragonStatus)] : 0;
}

void DragonData::AddStatus(EDragonStatus dragonStatus, int value)
{
    if (!IsDragonStat(dragonStatus))
        return;
    int& level = status[static_cast<std::size_t>(dragonStatus)];
    Log::Info("Dragon AddStatus({0}) : {1} + {2}", NameOf(dragonStatus), level, value);
    // The sum is taken in 64 bits so that it cannot overflow before the clamp. With a maximum of
    // 10, 9 + 3 gives 10 and 2 - 5 gives 0.
    level = static_cast<int>(
        std::clamp<std::int64_t>(std::int64_t{level} + value, 0, DataTableExtension::GetMaxLevel(dragonStatus)));
}

int DragonData::GetLevel() const
{
    return std::accumulate(status.begin(), status.end(), 0);
}

bool DragonData::IsEveryStatMax() const
{
    for (std::size_t stat = 0; stat < status.size(); ++stat) {
        if (status[stat] < DataTableExtension::GetMaxLevel(static_cast<EDragonStatus>(stat)))
            return false;
    }
    return true;
}

std::chrono::duration<double> DragonData::GetElapsedTimeFromInitData() const
{
    return Ticks(DateTimeManager::NowTicks() - dataInitTicks);
}

int DragonData::RemainTimeToWakeUp() const
{
    const Dragon* row = Table();
    if (!row || !DataTableExtension::IsFreeOwned(*row))
        return 0;
    const auto remaining = std::chrono::hours(GameFactor::ConstantTable()->UnlockTime) - GetElapsedTimeFromInitData();
    // In whole seconds: with a 24-hour wait and 23.5 hours gone, 1800. Past the deadline the
    // difference is negative and becomes 0.
    return std::max(Truncate<int>(remaining.count()), 0);
}
