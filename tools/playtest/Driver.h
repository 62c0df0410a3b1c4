#pragma once

#include "app/wiring/Game.h"
#include "app/wiring/LaunchOptions.h"
#include "engine/render/DrawFrame.h"
#include "foundation/Prelude.h"

namespace Platform {
class OffscreenVideo;
}

namespace Playtest {

struct DriverOptions : LaunchOptions {
    std::string assetFolder = KORVANI_ASSET_FOLDER;
    std::uint64_t seed = 1;
    /// The local time at the start.
    LocalTime clock = std::chrono::local_days(std::chrono::year(2026) / 3 / 7) + std::chrono::hours(9);
    bool developer = false;
};

/// Something that a player could not have done, or that never came about. The game is none the worse for it.
class DriverError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Runs the real game on virtual time, with no display and no sound, and acts on it only as a player or the device
/// can. Settings and services may be prepared before Start; the first frame starts the game if nothing else has.
/// Paths are those of ScenePath.h.
class Driver : Pinned {
public:
    struct AutoplayResult {
        float seconds;
        bool dead;
    };

    explicit Driver(DriverOptions options);
    ~Driver();

    void Start();
    void Step(int frames = 1);
    void Wait(float seconds);
    /// Steps until the condition holds; throws DriverError, naming `what`, after that many seconds.
    void WaitFor(const std::function<bool()>& condition, std::string_view what, float seconds = 30);
    /// Steps until the object is active in the hierarchy.
    void Until(std::string_view path, float seconds = 30);
    /// Steps through splash, consent, loading, sign-in and tutorial until the lobby takes input.
    void Lobby();

    /// Presses and releases at the object's centre. Returns the name of the widget that took the press, if one did.
    std::optional<std::string> Tap(std::string_view path);
    std::optional<std::string> Tap(const SceneObject& object);
    /// One frame each; the points are 0..1 from the bottom left.
    void Press(Vec2 viewport);
    void Move(Vec2 viewport);
    void Release();
    /// Moves the pointer there, as Move does, and turns the mouse wheel; positive notches turn it away from the user.
    void Wheel(Vec2 viewport, float notches);
    void Back();
    /// The bot plays until the ship dies or the time is up.
    AutoplayResult Autoplay(float seconds);

    void Focus(bool hasFocus);
    void JumpClock(double seconds);
    void SetService(Platform::EService service, bool working);
    /// The addresses opened so far.
    const std::vector<std::string>& Links() const { return _links; }

    /// Draws the frame with the game's own renderer.
    FrameStats Draw();
    FrameStats Shot(const std::string& file);

private:
    struct Devices;

    Host MakeHost();
    LocalTime Now() const;
    void FeedPointer(Vec2 viewport, bool down);
    bool AdvanceTowardsLobby();

    DriverOptions _options;
    std::unique_ptr<Devices> _devices;
    std::vector<std::string> _links;
    std::int64_t _frames = 0;
    Vec2 _pointer{0.5F};
    bool _pointerDown = false;
    bool _started = false;
    Game _game;
};

/// The game scene is there and its controller has set it up.
bool IsGameSceneUp();

} // namespace Playtest
