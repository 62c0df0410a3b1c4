/*
 * Plays the game on a scripted path and records what each frame costs in logic, drawing and
 * allocations. One driver goes through loading, the lobby, a drawn run and an undrawn run in that
 * order, each part starting from the state the last one left. The cost of filling the screen is
 * measured apart, in a runtime of its own.
 */
#include "bench/Scenes.h"

#include "bench/AllocationCount.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "foundation/save/PlayerData.h"
#include "platform/video/OffscreenVideo.h"
#include "playtest/Bot.h"
#include "playtest/Driver.h"
#include "playtest/PreparedSave.h"
#include "playtest/ScratchFolder.h"
#include "run/flow/GameController.h"
#include "run/ship/CharacterInGame.h"
#include "services/terms/ZeltoTerms.h"

namespace Bench {
namespace {

using Playtest::Driver;

template <class Work>
double MillisecondsOf(const Work& work)
{
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// The allocations of the step and of the drawing are counted together, and only those of this
// thread. Without drawing, the drawing time and the statistics stay at zero.
template <class Step>
Frame Measure(Driver& driver, bool draw, const Step& step)
{
    Frame frame;
    const std::int64_t before = AllocationCount();
    frame.logicMs = MillisecondsOf(step);
    if (draw)
        frame.drawMs = MillisecondsOf([&] { frame.stats = driver.Draw(); });
    frame.allocations = AllocationCount() - before;
    return frame;
}

void MakeHeaviest(SaveData& save)
{
    constexpr int CHACHAS_LAST_GUN = 1044;
    constexpr int PLENTY = 100'000;
    Playtest::SelectGun(save, CHACHAS_LAST_GUN);
    Playtest::OwnAllDragons(save, PLENTY);
    save.AttackDamageLevel = PlayerData::MAX_ATTACK_DAMAGE_LEVEL;
    save.AttackSpeedLevel = PlayerData::MAX_ATTACK_SPEED_LEVEL;
    save.DragonFruitCount = PLENTY;
}

/// Loading is paced, so a frame counts for at least its sixtieth of a second.
double Load(Driver& driver)
{
    // The condition is tested before each step, so one that already holds costs no frame and gives
    // 0.
    const auto drawUntil = [&driver](const auto& done) {
        double total = 0;
        while (!done()) {
            const Frame frame = Measure(driver, true, [&driver] { driver.Step(); });
            // A frame that took 5 ms adds about 16.7, one that took 40 ms adds 40.
            total += std::max<double>(frame.logicMs + frame.drawMs, Time::FRAME * 1000);
        }
        return total;
    };
    // The launch is counted when the splash ends.
    drawUntil([] { return Settings::GetInt(NameOf(EEventKey::LaunchAppCount)) > 0; });
    return drawUntil(Playtest::IsGameSceneUp);
}

/// The second character has a neighbour on either side, and so has every one up to the last.
std::vector<Frame> PlayLobby(Driver& driver)
{
    // Ten taps with 40 frames each make 400 frames. The tap itself is left out of the measurement.
    constexpr int FRAMES_A_CHARACTER = 40;
    std::vector<Frame> frames;
    for (const char* arrow : {"Left", "Left", "Right", "Right", "Right", "Right", "Right", "Left", "Left", "Left"}) {
        driver.Tap(fmt::format("#MainUI/Panel_Bottom/Button_{}", arrow));
        for (int frame = 0; frame < FRAMES_A_CHARACTER; ++frame)
            frames.push_back(Measure(driver, true, [&driver] { driver.Step(); }));
    }
    return frames;
}

// Called before every frame of a run. An effect is given again only when it has left the ship's
// list, so one that is still running is not restarted.
void KeepPickUpsRunning(CharacterInGame& ship)
{
    for (const EItem item : {EItem::TwoWay, EItem::SpeedUp}) {
        const auto& running = ship.CurrentUsingItemEffectList;
        if (std::ranges::find(running, item, &ItemEffectData::ItemSort) == running.end())
            ship.GetItemEffect(item);
    }
}

/// Measures from the end of the opening rows on, and replays after a death.
std::vector<Frame> PlayRuns(Driver& driver, std::size_t frameCount, bool draw)
{
    // Twenty seconds at sixty frames a second. They are played but not recorded, and again after
    // each replay, so 1200 recorded frames take at least 2400 played ones.
    constexpr int OPENING_FRAMES = 20 * 60;
    GameController& game = GameController::Instance();
    std::vector<Frame> frames;
    frames.reserve(frameCount);
    while (frames.size() < frameCount) {
        Playtest::Bot bot;
        driver.Press(bot.Finger());
        for (int played = 0; !game.GameEndingFlag() && frames.size() < frameCount; ++played) {
            KeepPickUpsRunning(*game.BattleShip());
            // The bot decides before the clock starts, so its own thinking is not counted as the
            // game's logic.
            const Vec2 finger = bot.Steer();
            if (played < OPENING_FRAMES)
                driver.Move(finger);
            else
                frames.push_back(Measure(driver, draw, [&] { driver.Move(finger); }));
        }
        // Reached after a death, but also with a living ship once enough frames are recorded.
        // Ending the run here in both cases means that the next call begins with a replayed game,
        // whose opening it skips again.
        driver.Release();
        game.BattleShip()->ProcessDead();
        game.SkipContinue();
        game.ReplayGame();
    }
    return frames;
}

} // namespace

Measurements PlayHeaviestGame(int runFrames)
{
    // Declared before the driver and therefore destroyed after it, so the folder outlasts the game
    // that stores its data there.
    const Playtest::ScratchFolder folder;
    Playtest::DriverOptions options;
    options.dataFolder = folder.Path();
    Driver driver(options);
    Playtest::PrepareSave(MakeHeaviest);
    Settings::SetInt(ZeltoTerms::IS_READ_KEY, 1);

    Measurements measured;
    measured.loadMs = Load(driver);
    driver.Lobby();
    measured.lobby = PlayLobby(driver);
    driver.Tap("#MainUI/Button_ExtraStart");
    // PlayRuns records nothing while this flag is set, so a run that did not start is reported
    // here.
    if (GameController::Instance().GameEndingFlag())
        throw std::runtime_error("the Extra run did not start");
    measured.run = PlayRuns(driver, static_cast<std::size_t>(runFrames), true);
    // Four times as many frames as the drawn run, 4800 for 1200. The cast comes first so that the
    // product is not worked out as an int.
    measured.undrawnRun = PlayRuns(driver, static_cast<std::size_t>(runFrames) * 4, false);
    return measured;
}

double MeasureFillMs()
{
    constexpr int FRAMES = 100;
    Runtime runtime({});
    Platform::OffscreenVideo video(Screen::Size());
    SceneObject& canvas = Scene::Create("Canvas");
    canvas.Add<Canvas>(0);
    canvas.AddChild("Cover").Add<Image>(nullptr, Color{}.WithAlpha(0.5F));
    // One picture is drawn before the clock starts, which keeps the work of a first frame out of
    // the average.
    DrawFrame(video);
    const double total = MillisecondsOf([&video] {
        for (int frame = 0; frame < FRAMES; ++frame)
            DrawFrame(video);
    });
    return total / FRAMES;
}

} // namespace Bench
