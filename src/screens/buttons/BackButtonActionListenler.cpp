/*
 * Turns a release of the back key into a click that runs the button's own listeners.
 */
#include "screens/buttons/BackButtonActionListenler.h"

#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"

void BackButtonActionListenler::OnInput()
{
    if (_backButtonActionInvokeCount > 0 || !Input::BackReleased() || EventSystem::IsCovered(Object()))
        return;
    Input::TakeBack();
    // Counted before the click: if a listener hides the object and shows it again, the count that
    // OnEnable resets stays at zero.
    ++_backButtonActionInvokeCount;
    Object().Get<Button>().OnClick.Invoke();
}
