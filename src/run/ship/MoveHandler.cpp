/*
 * Follows a single finger from press to release and reports it through the three callbacks given
 * to Init. A press becomes a drag once it has moved past a threshold derived from the screen's
 * density, and the end is reported for real drags alone. Nothing is reported while the handler is
 * disabled or the game is ending.
 */
#include "run/ship/MoveHandler.h"

#include "engine/ui/EventSystem.h"
#include "foundation/utility/Extension.h"
#include "run/flow/GameController.h"

void MoveHandler::Init(DragAction begin, DragAction on, DragAction end)
{
    SetDragThreshond();
    _moveBeginFunction = std::move(begin);
    _moveOnFunction = std::move(on);
    _moveEndFunction = std::move(end);
    MakeMoveHandlerEnable();
}

void MoveHandler::MakeMoveHandlerDisable()
{
    _initFlag = false;
    // Forgets the finger, so the next touch does not measure its delta from an old point.
    _lastTouchPosition = Vec2(0);
    _touchState = ETouchInputState::DragEnd;
}

void MoveHandler::LateUpdate()
{
    using Generic::Extension::SafeInvoke;
    if (!_initFlag || Input::TouchCount() != 1 || GameController::Instance().GameEndingFlag())
        return;
    if (!Input::PointerHeld() && !Input::PointerReleased())
        return;

    const Vec2 current = Input::PointerPosition();
    // After DragEnd the stored point belongs to an earlier touch, so no delta is taken from it.
    const Vec2 delta = _touchState == ETouchInputState::DragEnd ? Vec2(0) : current - _lastTouchPosition;
    if (Input::PointerPressed()) {
        _touchState = ETouchInputState::DragBegin;
        _lastTouchPosition = current;
        SafeInvoke(_moveBeginFunction, current, delta);
    } else if (_touchState == ETouchInputState::DragOn || HasLeftPressPoint(current)) {
        _touchState = ETouchInputState::DragOn;
        // Not updated while a press is still short of the threshold. The first drag call therefore
        // carries the whole way from the press point, and later ones the step since the last call.
        _lastTouchPosition = current;
        SafeInvoke(_moveOnFunction, current, delta);
    }

    // A release during a drag gets the last move first and then the end, both with the same delta.
    if (Input::PointerReleased() && _touchState == ETouchInputState::DragOn) {
        _touchState = ETouchInputState::DragEnd;
        SafeInvoke(_moveEndFunction, current, delta);
    }
}

void MoveHandler::SetDragThreshond()
{
    EventSystem* events = EventSystem::Current();
    if (!events) {
        Log::Info("The scene has no event system.");
        return;
    }
    // At 300 dots per inch, 0.09 cm comes to 10.6 and so 10 pixels. The event system gets the same
    // number, which keeps its own drags in step with the ship's.
    const int pixels = Truncate<int>(_dragThresholdCM * Screen::DotsPerInch() / inchToCm);
    _dragThresHoldValue = static_cast<float>(pixels);
    events->SetPixelDragThreshold(pixels);
}

bool MoveHandler::HasLeftPressPoint(Vec2 position) const
{
    // Each axis is tested alone: with a threshold of 10, a move of 8 by 8 is no drag yet, though
    // it is over 11 pixels long.
    const Vec2 moved = glm::abs(position - _lastTouchPosition);
    return moved.x >= _dragThresHoldValue || moved.y >= _dragThresHoldValue;
}
