/*
 * Builds the level list for a game mode and switches levels as the line count rises. The colours
 * must be entered for the same list before a level can start. Starting one sets the current level,
 * records it in the statistics and passes its colour to the background and to the active rows.
 */
#include "run/obstacles/ObstacleController.h"
#include "devtools/DataViwerUI.h"
#include "devtools/TestUI.h"
#include "foundation/tables/DataTableExtension.h"
#include "foundation/tables/balance/BalanceTable.h"
#include "foundation/utility/DevVsService.h"
#include "run/flow/GameController.h"
#include "run/ground/Background.h"
#include "services/statistics/StatisticsToolManager.h"

namespace {

LevelList NormalLevels()
{
    LevelList levels;
    for (const BalanceTable& level : BalanceTable::dicTable())
        levels.push_back(std::make_unique<BalanceTableAdapter>(level));
    return levels;
}

/// The levels of one category, chosen by chance or by the developer panel.
LevelList DrawExtraLevels()
{
    const std::vector<int>& categories = DataTableExtension::GetExtraBalanceCategoryList();
    // Without categories there is nothing to index, and the run gets an empty list in which no
    // level is ever found.
    if (categories.empty())
        return {};
    int category = categories[static_cast<std::size_t>(Random::Range(0, static_cast<int>(categories.size())))];
    DevVsService::Do([&category] {
        // The panel's choice replaces the random draw made above.
        if (TestUI::CurrentBalanceCategory() != TestUI::InvalidBalanceCategory)
            category = TestUI::CurrentBalanceCategory();
        // The category is copied, since the text function can be called after this local is gone.
        DataViwerUI::AddTextFunc([category] { return fmt::format("Balance Category : {}", category); });
    });
    LevelList levels;
    for (const Extra_BalanceTable* level : DataTableExtension::GetExtraBalanceTableList(category))
        levels.push_back(std::make_unique<ExtraBalanceTableAdapter>(*level));
    return levels;
}

} // namespace

float ObstacleController::BalanceCofactor() const
{
    // The neutral 1 keeps the all-clear bonus from dropping to zero before the first level.
    return _currentBalanceTable ? static_cast<float>(_currentBalanceTable->TID()) : 1;
}

void ObstacleController::SetLineCount(int count)
{
    _lineCount = count;
    // The count must equal a level's StartBlockCount: a level set to 50 starts at 50, and a jump
    // from 49 to 51 would miss it.
    if (TryStartLevel(count))
        GameController::Instance().BackGround().MakeUpdateLailEnable();
}

void ObstacleController::SetInitLineNum(int count)
{
    _initLineNum = count;
    // Without opening rows, the level marked FIRST_LEVEL_START begins right away.
    if (count <= 0) {
        _phase = EPhase::Levels;
        TryStartLevel(FIRST_LEVEL_START);
    }
}

LevelList ObstacleController::MakeBalanceEnumerable(EGameMode gameMode)
{
    switch (gameMode) {
    case EGameMode::Normal: return NormalLevels();
    case EGameMode::Extra: return DrawExtraLevels();
    default: return {};
    }
}

void ObstacleController::InitLevelColorDic(const LevelList& levels)
{
    // The keys are addresses of one run's adapters, so entries from an earlier run would point to
    // levels that may no longer exist.
    LevelColorDic.clear();
    for (const auto& level : levels) {
        LevelColorDic[level.get()] =
            Color::FromBytes(level->BalanceColor_R32(), level->BalanceColor_G32(), level->BalanceColor_B32());
    }
}

bool ObstacleController::TryStartLevel(int startBlockCount)
{
    // If two levels share a start count, the first in the list wins.
    const auto level =
        std::ranges::find(_currentBalanceEnumerable, startBlockCount, &IBalanceTableAdapter::StartBlockCount);
    if (level == _currentBalanceEnumerable.end())
        return false;
    // Comes first, because the colour lookup and the fog update below both read the current level.
    SetCurrentBalanceTable(**level);
    GameController::Instance().BackGround().SetColor(LevelColorDic.at(_currentBalanceTable));
    UpdateCurrentObstacleFog();
    return true;
}

void ObstacleController::SetCurrentBalanceTable(const IBalanceTableAdapter& level)
{
    // The list owns the level, so this pointer is valid only while the list keeps it.
    _currentBalanceTable = &level;
    StatisticsToolManager& statistics = StatisticsToolManager::Instance();
    // The statistic holds the highest level reached, so a lower one leaves it alone.
    if (statistics.GetPlayStatistics(EEventKey::ReachDifficulty) < level.TID())
        statistics.UpdatePlayStatistics(EEventKey::ReachDifficulty, level.TID(), false);
}

void ObstacleController::UpdateCurrentObstacleFog()
{
    // Rows still in the pool are skipped; their blocks read the level's colour when they are
    // activated.
    for (ObstacleRoot* row : ObstacleRootListForActivatedObstacle)
        row->ChangeObstacleFogColor(LevelColorDic.at(_currentBalanceTable));
}
