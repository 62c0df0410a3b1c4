/*
 * Turns device events, which can arrive at any moment between frames, into a state that holds
 * still for one frame. The Feed functions mostly queue or add up, BeginFrame moves the waiting
 * input into the current state, and the queries read that. Presses and releases are found by
 * comparing the pointer with the previous frame.
 */
#include "engine/core/Input.h"

#include "engine/core/GameLocal.h"

#include <utility>
#include <vector>

namespace Engine::Input {
namespace {

struct PointerSample {
    Vec2 position{0};
    bool down = false;
};

struct InputState {
    std::vector<PointerSample> waiting;
    PointerSample pointer;
    bool wasDown = false;
    bool multiTouch = true;
    int extraFingers = 0;
    Vec2 wheelWaiting{0};
    Vec2 wheel{0};
    bool backWaiting = false;
    bool backReleased = false;
};

InputState& State()
{
    return GameLocal<InputState>();
}

} // namespace

Vec2 PointerPosition()
{
    return State().pointer.position;
}

bool PointerPressed()
{
    return State().pointer.down && !State().wasDown;
}

bool PointerHeld()
{
    return State().pointer.down;
}

bool PointerReleased()
{
    return !State().pointer.down && State().wasDown;
}

int TouchCount()
{
    // A pointer released this frame still counts, so the frame of the release reports one touch.
    const int primary = PointerHeld() || PointerReleased() ? 1 : 0;
    return primary + (State().multiTouch ? State().extraFingers : 0);
}

void SetMultiTouchEnabled(bool enabled)
{
    State().multiTouch = enabled;
}

Vec2 WheelTravel()
{
    return State().wheel;
}

bool BackReleased()
{
    return State().backReleased;
}

bool TakeBack()
{
    return std::exchange(State().backReleased, false);
}

void FeedPointer(Vec2 position, bool down)
{
    State().waiting.push_back({position, down});
}

void FeedExtraFingers(int count)
{
    // Takes effect at once and replaces the former count, unlike the events that wait for
    // BeginFrame.
    State().extraFingers = count;
}

void FeedWheel(Vec2 notches)
{
    State().wheelWaiting += notches;
}

void FeedBack()
{
    // A flag, not a count: several back presses before the next frame become one.
    State().backWaiting = true;
}

void BeginFrame()
{
    InputState& input = State();
    input.backReleased = std::exchange(input.backWaiting, false);
    input.wheel = std::exchange(input.wheelWaiting, Vec2(0));
    // Saved before any sample is taken, as both the loop below and the press and release queries
    // compare with it.
    input.wasDown = input.pointer.down;

    auto next = input.waiting.begin();
    // Moves are used up, the latest winning, until one sample changes `down`; the rest wait. A
    // press and release that arrive together are thus seen as pressed in this frame and released
    // in the next.
    while (next != input.waiting.end() && input.pointer.down == input.wasDown)
        input.pointer = *next++;
    input.waiting.erase(input.waiting.begin(), next);
}

} // namespace Engine::Input
