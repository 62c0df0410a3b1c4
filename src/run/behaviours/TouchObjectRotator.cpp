/*
 * Follows the pointer from a valid press to its release and turns the model by each frame's
 * sideways movement. The press itself turns nothing; it only stores the point from which the next
 * frame measures.
 */
#include "run/behaviours/TouchObjectRotator.h"

#include "foundation/utility/Helper.h"

void TouchObjectRotator::Update()
{
    constexpr float TURNS_PER_SCREEN = 2;
    constexpr float FULL_TURN = 360;
    if (!Enabled)
        return;

    const Vec2 pointer = Input::PointerPosition();
    if (Input::PointerPressed() && Generic::Helper::IsValidTouch(pointer)) {
        _isRotating = true;
    } else if (!Input::PointerHeld()) {
        _isRotating = false;
    } else if (_isRotating) {
        // A drag over a quarter of the screen's width makes half a turn, so -180 degrees about the
        // model's own up axis.
        const float turns = Generic::Helper::GetScaledScreenX(pointer.x - _prevPoint.x, TURNS_PER_SCREEN);
        Object().SetLocalRotation(glm::normalize(Object().LocalRotation() * AngleAxis(-turns * FULL_TURN, UP)));
    }
    _prevPoint = pointer;
}
