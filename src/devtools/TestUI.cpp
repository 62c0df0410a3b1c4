/*
 * Handlers for cheats, all static, so they work on shared state and need no panel instance. Most
 * go to the save through GameSaveLoadManager, and those that edit its data directly decide for
 * themselves whether to write it out. The choice of Extra balance is kept apart from the save, in
 * a GameLocal index that starts at none.
 */
#include "devtools/TestUI.h"

#include "devtools/HUDFPS.h"
#include "engine/ui/Text.h"
#include "foundation/GameFactor.h"
#include "foundation/TagAndLayerInfo.h"
#include "foundation/save/GameSaveLoadManager.h"
#include "foundation/save/PlayerData.h"
#include "foundation/tables/DataTableExtension.h"
#include "foundation/utility/DateTimeManager.h"
#include "run/flow/GameController.h"

namespace {

constexpr std::int64_t ONE_BILLION = 1'000'000'000;
constexpr std::array DRAGON_STATS{EDragonStatus::Speed, EDragonStatus::Power, EDragonStatus::Critical};

struct BalanceChoice {
    int index = TestUI::InvalidBalanceCategory;
};

GameSaveLoadManager& Saves()
{
    return GameSaveLoadManager::Instance();
}

} // namespace

int TestUI::CurrBalanceCategoryIndex()
{
    return GameLocal<BalanceChoice>().index;
}

int TestUI::CurrentBalanceCategory()
{
    const int index = CurrBalanceCategoryIndex();
    if (index == InvalidBalanceCategory)
        return InvalidBalanceCategory;
    // The index is a place in the list, while the result is the category stored there; `at` throws
    // if the list no longer reaches that far.
    return DataTableExtension::GetExtraBalanceCategoryList().at(static_cast<std::size_t>(index));
}

void TestUI::ChangeExtraModeBalance(Text& text)
{
    int& index = GameLocal<BalanceChoice>().index;
    // None is handled apart from the increment, so the cycle doesn't depend on its numeric value.
    // With two categories the clicks give 0, 1, none, then 0 again; an empty list stays at none.
    index = index == InvalidBalanceCategory ? 0 : index + 1;
    if (index >= std::ssize(DataTableExtension::GetExtraBalanceCategoryList()))
        index = InvalidBalanceCategory;

    const std::string choice = index == InvalidBalanceCategory ? "-" : std::to_string(CurrentBalanceCategory());
    text.SetText("Extra Mode balance\n" + choice);
}

void TestUI::ResetAllUserData()
{
    Saves().ResetSave();
}

void TestUI::HideDebugButtons()
{
    const SceneObject& lobby = Scene::WithTag(TagAndLayerInfo::MainUITag);
    lobby.Child("Cheater_Button").SetActive(false);
    lobby.Child("DataViewer_Button").SetActive(false);
    // Inactive objects are included because a HUDFPS that has its text deactivates its own object
    // at start.
    for (const HUDFPS* display : Scene::FindAll<HUDFPS>(ESearch::IncludeInactive))
        display->Object().SetActive(false);
}

void TestUI::WakeDragonUp()
{
    SaveData& save = Saves().SavedData;
    const DragonData* sleeper = save.GetFirstSleepingDragon();
    if (!sleeper)
        return;
    const Ticks sleep = std::chrono::hours(GameFactor::ConstantTable()->UnlockTime);
    // Moves the start of the sleep back by the full unlock time, so the wait counts as over while
    // the dragon stays unowned. With an UnlockTime of 8, the start becomes eight hours before now.
    save.GetDraonData(sleeper->dragonDBIndex)->dataInitTicks = DateTimeManager::NowTicks() - sleep.count();
    Saves().Save();
}

void TestUI::ResetDeailyDragonFruitsTime()
{
    // Yesterday's day number makes the last fruit count as received on an earlier day.
    Saves().SavedData.LastFruitReceivedDays = DateTimeManager::Today() - 1;
    Saves().Save();
}

void TestUI::AddMoney(int score)
{
    PlayerData& player = PlayerData::Instance();
    // ONE_BILLION is 64 bits wide, so the product is too: a score of 3 gives 3,000,000,000, which
    // a 32-bit int couldn't hold.
    player.SetAccumScore(score * ONE_BILLION + player.AccumulateGameScore());
    GameController::Instance().UpdateScorePanel(player.AccumulateGameScore(), 0);
}

void TestUI::AddDragonFruits(int count)
{
    Saves().AddDragonFruit(count);
}

void TestUI::DragonLevelUp(int dragonDBIndex)
{
    DragonData* dragon = Saves().SavedData.GetDraonData(dragonDBIndex);
    // A dragon that is missing or still locked is left alone, and nothing is written.
    if (!dragon || !dragon->unlock) {
        Log::Warning("Can't find dragon you have with dbindex {0}", dragonDBIndex);
        return;
    }
    for (const EDragonStatus stat : DRAGON_STATS)
        dragon->AddStatus(stat, 1);
    Saves().Save();
}

void TestUI::MakeDragonLevelMax()
{
    // Unlike DragonLevelUp, this reaches locked dragons too.
    for (DragonData& dragon : Saves().SavedData.DragonDataList) {
        for (const EDragonStatus stat : DRAGON_STATS)
            dragon.AddStatus(stat, DataTableExtension::GetMaxLevel(stat));
    }
}
