#include "playtest/Driver.h"

#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "platform/text/PangoTextShaper.h"
#include "platform/video/OffscreenVideo.h"
#include "platform/video/PictureDecoder.h"
#include "platform/window/Letterbox.h"
#include "playtest/ScenePath.h"
#include "run/flow/GameController.h"
#include "services/terms/ZeltoTerms.h"

namespace Playtest {
namespace {

constexpr int FRAMES_PER_SECOND = 60;

int FramesIn(float seconds)
{
    // Rounded before it is cut to an int, so 0.25 s is 15 frames and 0.01 s, or 0.6 of a frame, is
    // one.
    return Truncate<int>(std::round(seconds * FRAMES_PER_SECOND));
}

/// The shown object that the next tap on the way to the lobby belongs on, if there is one.
SceneObject* NextTapTowardsLobby()
{
    // The order is the priority: the first active one is tapped. Objects that are not found stay
    // in the list as null and are skipped by the search below.
    std::vector<SceneObject*> candidates;
    if (const auto terms = Scene::FindAll<ZeltoTerms>(); !terms.empty())
        candidates = {&terms[0]->GetWiring().popupButton->Object(),
                      &terms[0]->GetWiring().allAgreeStartButton->Object()};
    for (const char* path : {"Canvas_Upper/Panel_Popup/TwoButtonTitlePopup/Window/Panel/Button_OK",
                             "#MainUI/Panel_Tutorial_01", "#MainUI/Panel_Tutorial_02"})
        candidates.push_back(FindObject(path));

    const auto next = std::ranges::find_if(
        candidates, [](const SceneObject* object) { return object && object->IsActiveInHierarchy(); });
    return next == candidates.end() ? nullptr : *next;
}

} // namespace

struct Driver::Devices {
    Platform::PangoTextShaper text;
    Platform::PictureDecoder pictures;
    /// Made for the first picture: most scenarios never draw.
    std::optional<Platform::OffscreenVideo> video;
};

bool IsGameSceneUp()
{
    const auto controllers = Scene::FindAll<GameController>();
    // A controller can exist before it has its ship, so finding one is not enough.
    return !controllers.empty() && controllers.front()->BattleShip();
}

// MakeHost reads the options and points into the devices, so both must be declared before the
// game. That order also destroys the game first, while its devices still exist.
Driver::Driver(DriverOptions options)
    : _options(std::move(options)), _devices(std::make_unique<Devices>()), _game(_options.dataFolder, MakeHost())
{
}

// Defined here because the unique_ptr needs the complete Devices to delete it.
Driver::~Driver() = default;

Host Driver::MakeHost()
{
    Host host{.assetFolder = _options.assetFolder,
              .platform = _options.platform,
              .developerBuild = _options.developer,
              .seed = _options.seed,
              .clock = [this] { return Now(); },
              .openUrl = [this](const std::string& url) { _links.push_back(url); },
              .text = &_devices->text,
              .pictures = &_devices->pictures};
    if (!_options.language.empty())
        host.locale = _options.language;
    if (_options.size)
        host.screenSize = Platform::GameSizeFor(*_options.size);
    return host;
}

LocalTime Driver::Now() const
{
    // Counts the frames as seconds and divides only once they are ticks: 90 frames give 90 s / 60
    // = 1.5 s. Dividing whole seconds would lose the half.
    return _options.clock + Ticks(std::chrono::seconds(_frames)) / FRAMES_PER_SECOND;
}

void Driver::Start()
{
    // The flag is set before the game starts, so the Start inside the Step below returns at once
    // instead of recursing.
    if (std::exchange(_started, true))
        return;
    _game.Start();
    Step();
}

void Driver::Step(int frames)
{
    Start();
    for (int frame = 0; frame < frames; ++frame) {
        ++_frames;
        _game.GetRuntime().Step(Time::FRAME);
    }
}

void Driver::Wait(float seconds)
{
    Step(FramesIn(seconds));
}

void Driver::WaitFor(const std::function<bool()>& condition, std::string_view what, float seconds)
{
    Start();
    const std::int64_t deadline = _frames + FramesIn(seconds);
    // The condition is tested before the deadline, so one that comes true on the last frame still
    // counts, and 0 s tests it once.
    while (!condition()) {
        if (_frames >= deadline)
            throw DriverError(fmt::format("waited {} s for {}", seconds, what));
        Step();
    }
}

void Driver::Until(std::string_view path, float seconds)
{
    WaitFor([path] { return IsShown(path); }, path, seconds);
}

void Driver::Lobby()
{
    WaitFor([this] { return AdvanceTowardsLobby(); }, "the lobby");
}

bool Driver::AdvanceTowardsLobby()
{
    if (const SceneObject* next = NextTapTowardsLobby()) {
        // A covered object is left for a later frame. Even after a tap the answer is false, so
        // that WaitFor looks afresh at what the tap brought up.
        if (!EventSystem::IsCovered(*next))
            Tap(*next);
        return false;
    }
    if (!IsGameSceneUp() || GameController::Instance().GameStartFlag())
        return false;
    const SceneObject& start = ObjectAt("#MainUI/Panel_Start");
    return GameController::Instance().MainFlag && start.IsActiveInHierarchy() && !EventSystem::IsCovered(start);
}

void Driver::Focus(bool hasFocus)
{
    Start();
    _game.GetRuntime().SetFocus(hasFocus);
    Step();
}

void Driver::JumpClock(double seconds)
{
    using namespace std::chrono;
    const auto target = _options.clock + duration<double>(seconds);
    // Compared in floating point before the rounding below, so a huge jump is refused before it
    // can overflow the ticks. The negated form refuses NaN as well.
    if (!(target > local_days(year(2) / 1 / 1) && target < local_days(year(9999) / 1 / 1)))
        throw DriverError("the clock would leave the calendar");
    _options.clock += round<Ticks>(duration<double>(seconds));
}

void Driver::SetService(Platform::EService service, bool working)
{
    _game.Services().SetWorking(service, working);
}

FrameStats Driver::Draw()
{
    Start();
    if (!_devices->video)
        _devices->video.emplace(Screen::Size());
    return DrawFrame(*_devices->video);
}

FrameStats Driver::Shot(const std::string& file)
{
    const FrameStats stats = Draw();
    try {
        _devices->video->SavePng(file);
    } catch (const std::runtime_error& error) {
        // Rethrown as a DriverError, so that a picture that cannot be written fails the command
        // and not the whole session.
        throw DriverError(error.what());
    }
    return stats;
}

} // namespace Playtest
