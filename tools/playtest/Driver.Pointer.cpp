/*
 * Plays the part of the finger, the mouse wheel and the back key. Pointer actions end in
 * FeedPointer, which remembers the place and state, feeds them to Input and steps one frame, so
 * each takes effect before it returns. Tap and Autoplay are built from those same actions.
 */
#include "playtest/Driver.h"

#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Widget.h"
#include "playtest/Bot.h"
#include "playtest/ScenePath.h"
#include "run/flow/GameController.h"

namespace Playtest {
namespace {

std::optional<Vec2> ViewportCentreOfModel(const SceneObject& object)
{
    const Camera* camera = Camera::Main();
    if (!camera)
        return std::nullopt;
    const auto* collider = object.FindInChildren<BoxCollider>(ESearch::ActiveOnly);
    const Vec3 point = camera->WorldToViewportPoint(collider ? collider->WorldBounds().Centre() : object.Position());
    // A point behind the camera also projects to some x and y, so only its depth shows that it
    // cannot be tapped.
    return point.z > 0 ? std::optional(Vec2(point)) : std::nullopt;
}

Vec2 ViewportCentreOfWidget(const SceneObject& object)
{
    // Must come before the centre is measured, since scrolling moves the object.
    if (auto* list = object.FindInParents<ScrollView>())
        list->ScrollIntoView(object);
    return EventSystem::ScreenCentre(object) / Screen::Size();
}

} // namespace

std::optional<std::string> Driver::Tap(std::string_view path)
{
    Start();
    return Tap(ObjectAt(path));
}

std::optional<std::string> Driver::Tap(const SceneObject& object)
{
    if (!object.IsActiveInHierarchy())
        throw DriverError(object.Path() + " is inactive");
    const std::optional<Vec2> centre =
        object.FindInParents<Canvas>() ? ViewportCentreOfWidget(object) : ViewportCentreOfModel(object);
    if (!centre || !Rect{Vec2(0), Vec2(1)}.Contains(*centre))
        throw DriverError(object.Path() + " is off screen");

    Press(*centre);
    const Widget* taker = EventSystem::LastPressed();
    // The name is copied before the release, whose frame may destroy the widget.
    std::optional<std::string> hit = taker ? std::optional(taker->Object().Name()) : std::nullopt;
    Release();
    return hit;
}

void Driver::Press(Vec2 viewport)
{
    // Without this the game would see a pointer that is still down and has moved, not a new press.
    // It costs a frame of its own.
    if (_pointerDown)
        Release();
    FeedPointer(viewport, true);
}

void Driver::Move(Vec2 viewport)
{
    FeedPointer(viewport, _pointerDown);
}

void Driver::Release()
{
    FeedPointer(_pointer, false);
}

void Driver::Wheel(Vec2 viewport, float notches)
{
    // Fed before the pointer, whose step then delivers both in the same frame.
    Input::FeedWheel({0, notches});
    FeedPointer(viewport, _pointerDown);
}

void Driver::FeedPointer(Vec2 viewport, bool down)
{
    Start();
    _pointer = viewport;
    _pointerDown = down;
    Input::FeedPointer(viewport * Screen::Size(), down);
    Step();
}

void Driver::Back()
{
    Start();
    Input::FeedBack();
    Step();
}

Driver::AutoplayResult Driver::Autoplay(float seconds)
{
    Start();
    if (!IsGameSceneUp() || GameController::Instance().GameEndingFlag())
        throw DriverError("no run is being played");

    const GameController& game = GameController::Instance();
    // Taken before the first press, so that frame counts too. Unscaled time keeps the limit
    // independent of the game's time scale.
    const double start = Time::UnscaledNow();
    const auto played = [start] { return static_cast<float>(Time::UnscaledNow() - start); };
    Bot bot;
    Press(bot.Finger());
    while (!game.GameEndingFlag() && played() < seconds) {
        // Lifting and pressing again take a frame each, and the bot steers only after them.
        if (bot.Regrip()) {
            Release();
            Press(bot.Finger());
        }
        Move(bot.Steer());
    }
    Release();
    return {played(), game.GameEndingFlag()};
}

} // namespace Playtest
