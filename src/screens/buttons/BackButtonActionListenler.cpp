#include "screens/buttons/BackButtonActionListenler.h"

#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"

void BackButtonActionListenler::OnInput()
{
    if (_clicked || !Input::BackReleased() || EventSystem::IsCovered(Object()))
        return;
    Input::TakeBack();
    _clicked = true;
    Object().Get<Button>().OnClick.Invoke();
}
