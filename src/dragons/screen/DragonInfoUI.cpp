/*
 * Draws the gains of a level-up and plays them on three stat rows. ChangeDragon binds the panel to
 * a dragon, Roll draws and saves the gains before the rows animate, and ConfirmRolliong ends the
 * animation and has the save keep the waiting roll. The rows are not told the new levels: they
 * read them from the save.
 */
#include "dragons/screen/DragonInfoUI.h"

#include "dragons/screen/DragonInfoCell.h"
#include "foundation/save/GameSaveLoadManager.h"
#include "foundation/tables/DataTableExtension.h"
#include "foundation/tables/dragons/DragonLevelUpRate.h"
#include "foundation/utility/Helper.h"

namespace {

/// The chance of each stat other than the one that is sure to gain.
constexpr int EXTRA_GAIN_PERCENT = 30;

} // namespace

// The order must follow `EDragonStatus`, because a position in this list is cast to a status and
// also indexes the gains.
DragonInfoUI::DragonInfoUI(const Wiring& wiring)
    : _dragonInfoCellList{wiring.speedInfoCell, wiring.powerInfoCell, wiring.criticalInfoCell}
{
}

void DragonInfoUI::Initialize()
{
    for (std::size_t stat = 0; stat < STAT_COUNT; ++stat) {
        const auto status = static_cast<EDragonStatus>(stat);
        _dragonInfoCellList[stat]->Intialize("FEATURED_TEXT_SHOOTING", GetStatusStrID(status), status);
    }
}

std::string_view DragonInfoUI::GetStatusStrID(EDragonStatus dragonStatus)
{
    switch (dragonStatus) {
    case EDragonStatus::Speed: return "FEATURED_TEXT_SPEED";
    case EDragonStatus::Power: return "FEATURED_TEXT_POWER";
    case EDragonStatus::Critical: return "FEATURED_TEXT_CRITICAL";
    default: return {};
    }
}

void DragonInfoUI::ChangeDragon(const DragonProperty* dragonProperty)
{
    _dragon.reset();
    // Gains left from the previous dragon would otherwise make this one's level texts play on the
    // next confirmation.
    _upStatsValues = {};
    Object().SetActive(dragonProperty != nullptr);
    if (dragonProperty) {
        _dragon = *dragonProperty;
        UpdateUI(dragonProperty->Data());
    }
}

void DragonInfoUI::UpdateUI(const DragonData& dragonData)
{
    for (DragonInfoCell* cell : _dragonInfoCellList) {
        cell->SetDragonData(dragonData);
        cell->RefreshUI();
    }
}

void DragonInfoUI::Roll(const std::function<void()>& onFinish)
{
    _upStatsValues = DrawGains();
    // Saved before the rows start, so the result is already settled while they still roll.
    if (_dragon) {
        GameSaveLoadManager::Instance().SaveWaitingLevelUpRoll(
            {.dragonDBIndex = _dragon->DragonDBIndex, .gains = _upStatsValues});
    }
    // Every row rolls, even for a gain of 0, but only the last carries the callback, so it runs
    // once for the whole roll.
    for (std::size_t stat = 0; stat < STAT_COUNT; ++stat)
        _dragonInfoCellList[stat]->Roll(_upStatsValues[stat], stat + 1 == STAT_COUNT ? onFinish : nullptr);
}

DragonInfoUI::Gains DragonInfoUI::DrawGains()
{
    Gains gains{};
    const auto sureStat = static_cast<std::size_t>(Random::Range(0, static_cast<int>(STAT_COUNT)));
    for (std::size_t stat = 0; stat < STAT_COUNT; ++stat) {
        if (stat == sureStat || Generic::Helper::IsSuccessPercent(EXTRA_GAIN_PERCENT))
            gains[stat] = GetUpStateValue();
    }
    return gains;
}

int DragonInfoUI::GetUpStateValue()
{
    return GetUpStateValue(Random::Range(0, DataTableExtension::GetTotalLevelUpWeighting()));
}

int DragonInfoUI::GetUpStateValue(int draw)
{
    int weightSoFar = 0;
    for (const DragonLevelUpRate& rate : DragonLevelUpRate::dicTable()) {
        weightSoFar += rate.Weighting;
        // Each row covers as many draws as its weight. With weights 50, 30 and 20, draw 49 falls
        // to the first row, 50 to the second and 99 to the third.
        if (weightSoFar > draw)
            return rate.Step;
    }
    return 0;
}

void DragonInfoUI::ConfirmRolliong()
{
    // Taking the gains out leaves zeros, so a second confirmation plays no level text.
    const Gains gains = std::exchange(_upStatsValues, {});
    for (std::size_t stat = 0; stat < STAT_COUNT; ++stat)
        _dragonInfoCellList[stat]->EndRoll(_dragon && gains[stat] != 0);
    GameSaveLoadManager::Instance().KeepWaitingLevelUpRoll();
}
