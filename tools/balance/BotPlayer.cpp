/*
 * Runs the game without a person at it, for the balance reports. The constructor prepares a save
 * and goes to the lobby, and each public action expects to start there and ends there. Play
 * repeats single runs and adds up their tallies, while Edit changes the save between runs by way
 * of the game's own loading.
 */
#include "balance/BotPlayer.h"

#include "foundation/save/GameSaveLoadManager.h"
#include "foundation/save/PlayerData.h"
#include "run/flow/GameController.h"
#include "screens/ScreenHelpers.h"

namespace Balance {
namespace {

/// The last level starts within five minutes; whoever lives this long is not stopped by it.
constexpr float ENDLESS_SECONDS = 900;
/// Longer than any panel takes to appear.
constexpr float PANEL_SECONDS = 1;

Playtest::DriverOptions OptionsFor(const std::string& dataFolder, const std::string& assetFolder, std::uint64_t seed)
{
    Playtest::DriverOptions options;
    options.dataFolder = dataFolder;
    options.assetFolder = assetFolder;
    options.seed = seed;
    return options;
}

} // namespace

void Tally::Add(const Tally& other)
{
    runs += other.runs;
    seconds += other.seconds;
    // An empty tally has UNLIMITED as its shortest run, so the first run added replaces it.
    shortest = std::min(shortest, other.shortest);
    longest = std::max(longest, other.longest);
    points += other.points;
    fruits += other.fruits;
}

BotPlayer::BotPlayer(const std::string& assetFolder, std::uint64_t seed)
    : _driver(OptionsFor(_folder.Path(), assetFolder, seed))
{
    // The review prompt would cover the result's button.
    Playtest::PrepareSave([](SaveData& save) { save.ReviewRequest = true; });
    _driver.Lobby();
}

const SaveData& BotPlayer::Saved()
{
    return GameSaveLoadManager::Instance().SavedData;
}

void BotPlayer::Edit(const Playtest::SaveEdit& edit)
{
    GameSaveLoadManager& saves = GameSaveLoadManager::Instance();
    // The offset has to be read before the edit, since the difference tells how far the carousel
    // is from the newly saved place. From 0 to -2 gives 2, so the right button is tapped twice.
    const int carouselBefore = Saved().SavedCharacterShowIndexOffset;
    edit(saves.SavedData);
    // Writing the save to text and reading it back makes the game itself take in the change, which
    // a bare change of the fields would not do.
    saves.SetSaveDataFromString(saves.GetSaveDataStringFromSaveData());
    _driver.Wait(PANEL_SECONDS);

    // A restore leaves the carousel where it stands.
    const int stepsRight = carouselBefore - Saved().SavedCharacterShowIndexOffset;
    for (int step = 0; step < std::abs(stepsRight); ++step) {
        _driver.Tap(stepsRight > 0 ? "#MainUI/Panel_Bottom/Button_Right" : "#MainUI/Panel_Bottom/Button_Left");
        _driver.Wait(PANEL_SECONDS);
    }
}

Tally BotPlayer::Play(int runs, EGameMode mode)
{
    Tally tally;
    while (tally.runs < runs)
        tally.Add(PlayOneRun(mode));
    return tally;
}

Tally BotPlayer::PlayOneRun(EGameMode mode)
{
    const bool isExtra = mode == EGameMode::Extra;
    _driver.Tap(isExtra ? "#MainUI/Button_ExtraStart" : "#MainUI/Panel_Start");
    const auto [seconds, dead] = _driver.Autoplay(ENDLESS_SECONDS);
    if (!dead)
        throw std::runtime_error(fmt::format("a run had not ended after {} s", ENDLESS_SECONDS));

    const char* leave =
        isExtra ? "#InGameUI/Panel_Result_ExtraStage/Button_OK" : "#InGameUI/Panel_Result_Upgrade/Bg/Button_OK";
    // The continue offer comes first and the result panel after it. Each button gets a further
    // second once it is found, so that its panel has finished appearing before the tap.
    for (const char* button : {"#InGameUI/Panel_Result/Button_Skip", leave}) {
        _driver.Until(button);
        _driver.Wait(PANEL_SECONDS);
        _driver.Tap(button);
    }
    _driver.Lobby();

    // The player's score and fruit still belong to the finished run here, because they are read
    // before another one starts.
    const PlayerData& player = PlayerData::Instance();
    return {.runs = 1,
            .seconds = seconds,
            .shortest = seconds,
            .longest = seconds,
            .points = static_cast<double>(player.CurrentGameScore()),
            .fruits = player.CurrentDragonFruit()};
}

void BotPlayer::SleepUntilTomorrow()
{
    const LocalTime now = Clock::Now();
    const auto midnight = std::chrono::floor<std::chrono::days>(now) + std::chrono::days(1);
    // The extra second puts the clock just past midnight: at 21:30:00 the jump is 9001 s and ends
    // at 00:00:01 of the next day.
    _driver.JumpClock(std::chrono::duration<double>(midnight - now).count() + 1);
}

std::string ShortNumber(double amount)
{
    return Screens::PriceText(amount);
}

} // namespace Balance
