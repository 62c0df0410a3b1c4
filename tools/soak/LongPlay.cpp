/*
 * Holds two trials that play real runs through the driver. PlayManyRuns keeps one game alive over
 * all its runs, so that objects left behind add up and show in the scene's count. StartOnEachSave
 * instead gives each save that parses a new game and a folder of its own, and the first failure
 * ends the trial with the name of its file.
 */
#include "soak/Trials.h"

#include "foundation/save/GameSaveLoadManager.h"
#include "foundation/save/PlayerData.h"
#include "foundation/save/SaveDataJson.h"
#include "playtest/Driver.h"
#include "playtest/PreparedSave.h"
#include "playtest/ScratchFolder.h"
#include "run/flow/GameController.h"
#include "run/ship/CharacterInGame.h"
#include "screens/lobby/CharacterInLobby.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

namespace Soak {
namespace {

long ResidentKiB()
{
    long pages = 0;
    // The second field of statm is the resident size in pages, so the first is read and
    // overwritten. At 4096 bytes a page, 25,600 pages give 102,400 KiB.
    std::ifstream("/proc/self/statm") >> pages >> pages;
    return pages * sysconf(_SC_PAGESIZE) / 1024;
}

void PlayOneRun(Playtest::Driver& driver)
{
    constexpr float LONGEST_RUN = 120;
    driver.Tap("#MainUI/Panel_Start");
    driver.Autoplay(LONGEST_RUN);
    GameController::Instance().BattleShip()->ProcessDead();
    for (const char* button : {"#InGameUI/Panel_Result/Button_Skip", "#InGameUI/Panel_Result_Upgrade/Bg/Button_OK"}) {
        driver.Wait(2);
        driver.Tap(button);
    }
    driver.Lobby();
}

bool IsAccepted(const std::string& text)
try {
    SaveDataJson::Read(text);
    return true;
} catch (const SaveDataJson::FormatError&) {
    // Other exceptions pass through, since they are not a verdict on the file's format.
    return false;
}

void StartOnSave(const std::string& text)
{
    const Playtest::ScratchFolder folder;
    Playtest::DriverOptions options;
    options.dataFolder = folder.Path();
    Playtest::Driver driver(options);
    // Stored between building the driver and entering the lobby, so that the game starts on this
    // text.
    Settings::SetString(GameSaveLoadManager::SAVE_KEY, text);
    driver.Lobby();
    // The first character is always playable.
    for (int step = 1;
         step < static_cast<int>(ECharacter::None) && GameController::Instance().SelectedCharacter().LockFlag(); ++step)
        driver.Tap("#MainUI/Panel_Bottom/Button_Left");
    driver.Tap("#MainUI/Panel_Start");
    // A score above zero shows that the run is going, not just that the button was tapped.
    driver.WaitFor([] { return PlayerData::Instance().CurrentGameScore() > 0; }, "a first hit");
}

} // namespace

void PlayManyRuns(int runs, std::uint64_t seed)
{
    const Playtest::ScratchFolder folder;
    Playtest::DriverOptions options;
    options.dataFolder = folder.Path();
    options.seed = seed;
    Playtest::Driver driver(options);
    Playtest::PrepareSave([](SaveData& save) { Playtest::OwnAllDragons(save, 10); });
    driver.Lobby();

    std::size_t objectsHalfway = 0;
    for (int run = 1; run <= runs; ++run) {
        PlayOneRun(driver);
        // The baseline moves on until half the runs are done, and for a single run it is that run.
        // Of 100 runs it is taken after the 50th; at 2000 objects the end may hold up to 2200.
        if (run <= std::max(runs / 2, 1))
            objectsHalfway = Scene::ObjectCount();
        if (run % std::max(runs / 10, 1) == 0)
            fmt::print("after run {}: {} objects, {} KiB resident\n", run, Scene::ObjectCount(), ResidentKiB());
    }
    // Pools still grow a little, whenever a rare row comes twice in a row for the first time.
    Require(Scene::ObjectCount() <= objectsHalfway + objectsHalfway / 10, "the scene keeps growing");
}

void StartOnEachSave(const std::string& folder)
{
    int started = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        std::ostringstream text;
        text << std::ifstream(entry.path()).rdbuf();
        if (!IsAccepted(text.str()))
            continue;
        try {
            StartOnSave(text.str());
        } catch (const std::exception& error) {
            throw std::runtime_error(fmt::format("{}: {}", entry.path().string(), error.what()));
        }
        ++started;
    }
    Require(started > 0, "no saves in " + folder);
    fmt::print("a run was played on each of {} accepted saves\n", started);
}

} // namespace Soak
