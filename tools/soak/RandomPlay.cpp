/*
 * Plays the game with random input in numbered episodes and checks the amounts after each action.
 * PlayAtRandom builds an Episode, calls Act a thousand times and then demands that FindWayIntoRun
 * can still start a run. The episode's choices come from its own generator through Below, so an
 * added, removed or reordered draw changes what follows under the same number. Relaunch replaces
 * the driver, while the folder and the options live on.
 */
#include "soak/Trials.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Widget.h"
#include "foundation/save/GameSaveLoadManager.h"
#include "foundation/save/PlayerData.h"
#include "playtest/Driver.h"
#include "playtest/PreparedSave.h"
#include "playtest/ScenePath.h"
#include "playtest/ScratchFolder.h"
#include "run/flow/GameController.h"
#include "run/ship/CharacterInGame.h"
#include "screens/lobby/CharacterInLobby.h"

#include <random>

namespace Soak {
namespace {

constexpr int ACTIONS_AN_EPISODE = 1000;
constexpr std::array SERVICES{Platform::EService::Network, Platform::EService::Ads, Platform::EService::SignIn,
                              Platform::EService::Analytics};

/// One stretch of aimless play on a data folder of its own. The same number gives the same episode.
class Episode {
public:
    explicit Episode(std::uint64_t number) : _random(number)
    {
        constexpr std::uint64_t PLATFORMS = 4;
        _options.dataFolder = _folder.Path();
        // Consecutive numbers go round the platforms: 6 gives platform 2 and 7 gives 3.
        _options.platform = static_cast<ERuntimePlatform>(number % PLATFORMS);
        _options.seed = number;
        _driver.emplace(_options);
        // Three episodes in four get a head start, which has to be in place before Start; the rest
        // begin on a new save.
        if (Below(4) > 0)
            Playtest::PrepareSave([this](SaveData& save) { GiveHeadStart(save); });
        _driver->Start();
    }

    void Act()
    {
        struct Action {
            int weight;
            void (Episode::*perform)();
        };
        // The weights are parts of 1000 and must add up to that, or a high draw finds no action
        // and the end of the array is dereferenced.
        static constexpr auto ACTIONS = std::to_array<Action>({{500, &Episode::TapSomeWidget},
                                                               {60, &Episode::TapAnywhere},
                                                               {80, &Episode::Drag},
                                                               {70, &Episode::Back},
                                                               {200, &Episode::Hesitate},
                                                               {25, &Episode::SwitchFocus},
                                                               {15, &Episode::JumpClock},
                                                               {20, &Episode::SwitchService},
                                                               {29, &Episode::PlayOrCrash},
                                                               {1, &Episode::Relaunch}});
        // A draw of 570 drops to 70, then 10, then -70, which picks Drag, the third entry.
        int draw = Below(1000);
        const auto* action =
            std::ranges::find_if(ACTIONS, [&draw](const Action& each) { return (draw -= each.weight) < 0; });
        (this->*action->perform)();
        CheckAmounts();
        if (Application::IsQuitRequested())
            Relaunch();
    }

    /// With everything working again, a player who tries the buttons must get to the lobby and start a run there.
    void FindWayIntoRun()
    {
        constexpr int MOST_TAPS = 3000;
        _driver->Focus(true);
        for (const Platform::EService service : SERVICES)
            _driver->SetService(service, true);
        for (int tap = 0; tap < MOST_TAPS; ++tap) {
            _driver->Wait(0.2F);
            if (TryStart())
                return;
            TapSomeWidget();
            if (Application::IsQuitRequested())
                Relaunch();
        }
        constexpr const char* PICTURE = "jammed.png";
        _driver->Shot(PICTURE);
        throw std::runtime_error(fmt::format("no run can be started any more; {} shows the screen", PICTURE));
    }

private:
    // Gives 0 to limit - 1, and limit must be above zero. The remainder keeps an episode the same
    // under any standard library: the standard fixes the output of mt19937_64 but not that of its
    // distributions.
    int Below(int limit) { return static_cast<int>(_random() % static_cast<unsigned>(limit)); }
    // Braces fix the order of the two draws, x before y; as arguments in parentheses they could
    // swap between compilers. Both coordinates run from 0 to 1 inclusive.
    Vec2 AnyPoint() { return Vec2{Below(1001), Below(1001)} / 1000.0F; }

    void GiveHeadStart(SaveData& save)
    {
        // The exponent runs from 6 to 15, so this gives a million points at the least.
        save.AccumScore = static_cast<std::int64_t>(std::pow(10, 6 + Below(10)));
        save.DragonFruitCount = Below(200);
        if (Below(2) == 0)
            save.DragonDataList.front().Unlock();
    }

    void TapSomeWidget()
    {
        std::vector<Widget*> widgets;
        for (const Canvas* canvas : Canvas::All()) {
            const auto onCanvas = canvas->Object().FindAllInChildren<Widget>(ESearch::ActiveOnly);
            widgets.insert(widgets.end(), onCanvas.begin(), onCanvas.end());
        }
        // Covered widgets are struck off until one can be tapped, so the loop takes at most one
        // pass for each widget. If none is left, the action becomes a pause.
        while (!widgets.empty()) {
            const auto pick = widgets.begin() + Below(static_cast<int>(widgets.size()));
            if (!EventSystem::IsCovered((*pick)->Object())) {
                TapAt(EventSystem::ScreenCentre((*pick)->Object()) / Screen::Size());
                return;
            }
            widgets.erase(pick);
        }
        Hesitate();
    }

    void TapAt(Vec2 point)
    {
        _driver->Press(point);
        _driver->Release();
    }

    void TapAnywhere() { TapAt(AnyPoint()); }
    void Back() { _driver->Back(); }
    void Hesitate() { _driver->Step(1 + Below(40)); }
    void SwitchFocus() { _driver->Focus(Below(4) > 0); }
    // From 150,000 back to 249,999 forward.
    void JumpClock() { _driver->JumpClock(Below(400'000) - 150'000); }

    void SwitchService()
    {
        const Platform::EService service = SERVICES.at(Below(SERVICES.size()));
        _driver->SetService(service, Below(3) > 0);
    }

    /// The finger sometimes stays down, under whatever happens next.
    void Drag()
    {
        _driver->Press(AnyPoint());
        for (int moves = Below(5); moves > 0; --moves)
            _driver->Move(AnyPoint());
        if (Below(4) > 0)
            _driver->Release();
    }

    /// Aimless taps pause or leave a run long before a block gets near, so scoring and dying need a nudge.
    void PlayOrCrash()
    {
        if (!Playtest::IsGameSceneUp() || GameController::Instance().GameEndingFlag())
            return;
        // The second draw is made just for a ship that survived 0 to 7 seconds of autoplay, and
        // two times in three it then dies.
        if (!_driver->Autoplay(static_cast<float>(Below(8))).dead && Below(3) > 0)
            GameController::Instance().BattleShip()->ProcessDead();
    }

    void Relaunch()
    {
        // Read before the old driver goes, so that the new game continues at the time the old one
        // had reached, jumps included.
        _options.clock = Clock::Now();
        _driver.reset();
        _driver.emplace(_options);
        _driver->Wait(static_cast<float>(Below(3)));
    }

    static void CheckAmounts()
    {
        const PlayerData& player = PlayerData::Instance();
        const SaveData& save = GameSaveLoadManager::Instance().SavedData;
        for (const std::int64_t score : {player.AccumulateGameScore(), player.CurrentGameScore(), save.MaxScore})
            Require(score >= 0 && score <= GameFactor::MaxNum, "a score is out of range");
        Require(save.DragonFruitCount >= 0 && player.CurrentDragonFruit() >= 0, "the fruit is out of range");
        // Before the game scene is up the two totals are not compared; once it is, points must
        // have reached the save by the end of each action.
        Require(!Playtest::IsGameSceneUp() || save.AccumScore == player.AccumulateGameScore(), "points are not saved");
    }

    bool TryStart()
    {
        const SceneObject* start = Playtest::FindObject("#MainUI/Panel_Start");
        if (!start || !start->IsActiveInHierarchy() || EventSystem::IsCovered(*start))
            return false;
        const bool locked = GameController::Instance().SelectedCharacter().LockFlag();
        // With a locked character this only moves the carousel one step. No run begins, the flag
        // stays set, and a later call tries the character that is selected by then.
        _driver->Tap(locked ? "#MainUI/Panel_Bottom/Button_Left" : "#MainUI/Panel_Start");
        if (GameController::Instance().GameEndingFlag())
            return false;
        _driver->WaitFor([] { return PlayerData::Instance().CurrentGameScore() > 0; }, "the new run's first hit");
        return true;
    }

    std::mt19937_64 _random;
    Playtest::ScratchFolder _folder;
    Playtest::DriverOptions _options;
    // The last member, so it is destroyed first and the game closes while its folder still exists.
    // It is optional because the options must be filled in before it is built.
    std::optional<Playtest::Driver> _driver;
};

} // namespace

void PlayAtRandom(int actions, std::uint64_t seed)
{
    int done = 0;
    // Episodes are played whole, so 2500 actions become 3000. That is why --count 1 repeats the
    // entire failing episode.
    for (std::uint64_t number = seed; done < actions; ++number) {
        try {
            Episode episode(number);
            for (int action = 0; action < ACTIONS_AN_EPISODE; ++action, ++done)
                episode.Act();
            episode.FindWayIntoRun();
        } catch (const std::exception& error) {
            throw std::runtime_error(fmt::format("{} (again with --seed {} --count 1)", error.what(), number));
        }
    }
    fmt::print("{} random actions; a run could be started after every {}\n", done, ACTIONS_AN_EPISODE);
}

} // namespace Soak
