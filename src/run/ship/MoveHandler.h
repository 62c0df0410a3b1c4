#pragma once

#include "foundation/Prelude.h"
#include "foundation/core/MonoSingleton.h"

/// Turns one finger into the drag calls that steer the ship.
class MoveHandler : public Generic::MonoSingleton<MoveHandler> {
public:
    /// Both in screen pixels.
    using DragAction = std::function<void(Vec2 position, Vec2 delta)>;

    /// Takes the callbacks and enables the input.
    void Init(DragAction begin, DragAction on, DragAction end);
    void MakeMoveHandlerEnable() { _initFlag = true; }
    void MakeMoveHandlerDisable();

    /// The pixels that a press must move to become a drag.
    float DragThresHoldValue() const { return _dragThresHoldValue; }

private:
    enum class ETouchInputState { DragBegin, DragOn, DragEnd };

    static constexpr float inchToCm = 2.54F;
    static constexpr float _dragThresholdCM = 0.09F;

    void LateUpdate() override;

    void SetDragThreshond();
    bool HasLeftPressPoint(Vec2 position) const;

    Vec2 _lastTouchPosition{0};
    ETouchInputState _touchState = ETouchInputState::DragEnd;
    float _dragThresHoldValue = 0;
    DragAction _moveBeginFunction;
    DragAction _moveOnFunction;
    DragAction _moveEndFunction;
    bool _initFlag = false;
};
