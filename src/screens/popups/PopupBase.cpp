/*
 * Runs a popup's life between pool and screen: activation marks it shown and restarts its tween,
 * and Hide hands it back to the pool through PopupController.
 */
#include "screens/popups/PopupBase.h"

#include "engine/animation/TweenAnimation.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "foundation/utility/Extension.h"
#include "screens/popups/PopupController.h"
#include "screens/popups/PopupObjectPool.h"

void PopupBase::Load(EPopup type)
{
    PoolableComponent::Load(type);
    _tween = Object().FindInChildren<TweenAnimation>();
}

void PopupBase::OnActivated()
{
    _hideFlag = false;
    if (_tween)
        _tween->Restart();
}

void PopupBase::OnDeactivated()
{
    if (_tween)
        _tween->Rewind();
}

void PopupBase::Hide()
{
    // Setting the flag first makes a second Hide do nothing, so the popup is released once per
    // showing.
    if (!std::exchange(_hideFlag, true))
        ReleasePopup();
}

void PopupBase::ReleasePopup()
{
    Log::Info("후처리 동작 확인!!!");
    PopupController::Instance().GetPopupObjectPool().Release(*this);
}

void PopupBase::BindButton(Button& button, std::string_view text, Action action)
{
    button.Object().GetInChildren<Text>().SetText(text);
    // A popup from the pool still carries the listeners of its last use.
    button.OnClick.RemoveAllListeners();
    button.OnClick.AddListener([this, action = std::move(action)] {
        if (!IsShown())
            return;
        Hide();
        Generic::Extension::SafeInvoke(action);
    });
}
