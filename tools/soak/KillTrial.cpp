/*
 * Checks that a game killed while it buys or banks leaves a save without half-done changes.
 * KillRepeatedly prepares a save, and StartAndKill runs this same program again with the shop
 * command, which leads to ShopUntilKilled in the child. After the kill, CheckSave opens the save
 * in the parent and weighs the points held against the points spent. Both processes use the data
 * folder, but in turn: the preparing driver closes before the child starts, and the child is dead
 * before CheckSave.
 */
#include "soak/Trials.h"

#include "foundation/save/GameSaveLoadManager.h"
#include "foundation/save/PlayerData.h"
#include "foundation/tables/CharacterTable.h"
#include "foundation/tables/WeaponTable.h"
#include "playtest/Driver.h"
#include "playtest/PreparedSave.h"
#include "playtest/ScenePath.h"
#include "playtest/ScratchFolder.h"
#include "run/flow/GameController.h"
#include "screens/shop/CharacterSelectUI.h"
#include "screens/shop/WeaponSelectUI.h"

#include <csignal>
#include <filesystem>
#include <random>
#include <thread>
#include <unistd.h>

namespace Soak {
namespace {

using Playtest::Driver;

/// The first points and every banked run are multiples of this prime, and no price is. Whatever has been bought, the
/// points and its prices therefore add up to a multiple again, unless something was paid or given by halves.
constexpr std::int64_t LOT = 1'000'003;
constexpr std::int64_t FIRST_POINTS = LOT * 100'000'000;

Playtest::DriverOptions OptionsFor(const std::string& dataFolder)
{
    Playtest::DriverOptions options;
    options.dataFolder = dataFolder;
    return options;
}

void TapAndSettle(Driver& driver, std::string_view path)
{
    driver.Tap(path);
    driver.Wait(0.6F);
}

void SayYesIfAsked(Driver& driver)
{
    constexpr std::string_view YES = "TwoButtonTitlePopup/Window/Panel/Button_NO";
    driver.Wait(0.6F);
    if (Playtest::IsShown(YES))
        TapAndSettle(driver, YES);
}

void BuyUpgrades(Driver& driver)
{
    TapAndSettle(driver, "#PerspectiveMainUI/Panel/Button_Upgrade");
    driver.Tap("#MainUI/Panel_Upgrade/Bg/Button_Upgrade_Power");
    driver.Tap("#MainUI/Panel_Upgrade/Bg/Button_Upgrade_Speed");
    driver.Back();
    driver.Lobby();
}

void BuyNextInShop(Driver& driver)
{
    TapAndSettle(driver, "#PerspectiveMainUI/Panel/Button_Unit");
    const auto guns = Scene::FindAll<WeaponSelectUI>();
    const auto offers = Scene::FindAll<CharacterSelectUI>();
    const auto next = std::ranges::find_if(guns, [](const WeaponSelectUI* gun) { return !gun->UnlockFlag(); });
    if (next != guns.end())
        driver.Tap((*next)->Object());
    else if (!offers.empty())
        driver.Tap(offers.front()->Object());
    SayYesIfAsked(driver);
    driver.Back();
    driver.Lobby();
}

void BankOneLot(Driver& driver)
{
    driver.Tap("#MainUI/Panel_Start");
    // Still set after the tap, the flag means that no run began. This call then banks nothing, and
    // the next one finds another character selected.
    if (GameController::Instance().GameEndingFlag()) {
        // The last kill left the carousel on the character that was about to be bought.
        driver.Back();
        driver.Lobby();
        TapAndSettle(driver, "#MainUI/Panel_Bottom/Button_Left");
        return;
    }
    PlayerData::Instance().AddScore(LOT);
    driver.Back();
    SayYesIfAsked(driver);
    driver.Lobby();
}

std::int64_t PriceOfEverythingIn(const SaveData& save)
{
    std::int64_t total = 0;
    // Level 1 costs nothing, and each later level is priced at the level before it: a save at
    // level 4 has paid PriceAt(1), PriceAt(2) and PriceAt(3).
    for (int level = 1; level < save.AttackDamageLevel; ++level)
        total += Truncate<std::int64_t>(DAMAGE_UPGRADE.PriceAt(level));
    for (int level = 1; level < save.AttackSpeedLevel; ++level)
        total += Truncate<std::int64_t>(SPEED_UPGRADE.PriceAt(level));
    for (const Character& character : save.CharacterInfoList) {
        // Prices below zero count as nothing paid. The guns are counted whether or not their
        // character is locked.
        if (!character.LockFlag)
            total += Truncate<std::int64_t>(std::max(CharacterTable::Get(character.CharSort)->PlatformPrice(), 0.0));
        for (const int gun : character.UnlockedWeaponTidList)
            total += Truncate<std::int64_t>(std::max(WeaponTable::Get(gun)->PlatformPrice(), 0.0));
    }
    return total;
}

/// Returns the points spent so far.
std::int64_t CheckSave(const std::string& dataFolder)
{
    Driver driver(OptionsFor(dataFolder));
    driver.Lobby();
    const SaveData& save = GameSaveLoadManager::Instance().SavedData;
    const std::int64_t spent = PriceOfEverythingIn(save);
    // With two lots banked and 500 spent, AccumScore is FIRST_POINTS + 2,000,006 - 500, so banked
    // comes to 2,000,006. Had the 500 been taken without the purchase being stored, it would be
    // 1,999,506, which leaves a remainder of 999,503. A save that fell back to few points gives a
    // negative number.
    const std::int64_t banked = save.AccumScore + spent - FIRST_POINTS;
    Require(banked >= 0 && banked % LOT == 0, "the save was lost, or a purchase is half made");
    Require((banked > 0) == (save.MaxScore > 0), "a run is half banked");
    return spent;
}

void StartAndKill(const std::string& dataFolder, std::chrono::microseconds lifetime)
{
    // The link is resolved here because inside the shell it would name the shell. Environment
    // variables carry both paths, so spaces or quotes in them need no escaping.
    setenv("KORVANI_SOAK_PROGRAM", std::filesystem::read_symlink("/proc/self/exe").c_str(), 1);
    setenv("KORVANI_SOAK_FOLDER", dataFolder.c_str(), 1);
    // exec puts the game in the shell's place, so pclose reports the game's own death by signal
    // and not the exit code of a shell.
    FILE* victim = popen(R"(exec "$KORVANI_SOAK_PROGRAM" shop "$KORVANI_SOAK_FOLDER")", "r");
    pid_t id = 0;
    // An id of 0 or below must not reach kill, which would then signal a whole group of processes.
    Require(victim && std::fscanf(victim, "%d", &id) == 1 && id > 0, "the game did not start");
    std::this_thread::sleep_for(lifetime);
    kill(id, SIGKILL);
    const int status = pclose(victim);
    Require(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL, "the game ended before it was killed");
}

} // namespace

void ShopUntilKilled(const std::string& dataFolder)
{
    Driver driver(OptionsFor(dataFolder));
    driver.Lobby();
    BankOneLot(driver);
    fmt::print("{}\n", getpid());
    // Output to a pipe is buffered, and the parent waits for this line before it starts to count
    // the lifetime.
    std::fflush(stdout);
    while (true) {
        BuyUpgrades(driver);
        BuyNextInShop(driver);
        BankOneLot(driver);
    }
}

void KillRepeatedly(int kills, std::uint64_t seed)
{
    constexpr int KILLS_A_SAVE = 5;
    constexpr int LONGEST_LIFE_MICROSECONDS = 150'000;
    std::mt19937_64 random(seed);
    std::optional<Playtest::ScratchFolder> folder;
    std::int64_t spentBefore = 0;
    int afterPurchases = 0;
    for (int round = 0; round < kills; ++round) {
        if (round % KILLS_A_SAVE == 0) {
            const Driver driver(OptionsFor(folder.emplace().Path()));
            Playtest::PrepareSave([](SaveData& save) { save.AccumScore = FIRST_POINTS; });
            spentBefore = 0;
        }
        StartAndKill(folder->Path(), std::chrono::microseconds(random() % LONGEST_LIFE_MICROSECONDS));
        const std::int64_t spent = CheckSave(folder->Path());
        Require(spent >= spentBefore, "a stored purchase was lost");
        // exchange hands back the old total while it stores the new one: going from 300 to 500
        // counts one, staying at 500 counts none.
        afterPurchases += spent > std::exchange(spentBefore, spent) ? 1 : 0;
    }
    fmt::print("{} kills, {} of them after new purchases: every save loaded whole\n", kills, afterPurchases);
}

} // namespace Soak
