/*
 * Shows a question whose two answers and opening callback are set anew by Init. A press closes the
 * popup and runs its action through BindButton, while Decline closes it from code and runs the
 * separately kept decline action.
 */
#include "screens/popups/TwoButtonTitlePopup.h"

#include "engine/animation/TweenAnimation.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "foundation/utility/Extension.h"

void TwoButtonTitlePopup::Load(EPopup type)
{
    PopupBase::Load(type);
    _descriptionText = Object().GetInChildren<Text>(CHILD_PANEL_ROOT + "Text_Detail");
    _leftButton = Object().GetInChildren<Button>(CHILD_PANEL_ROOT + "Button_NO");
    _rightButton = Object().GetInChildren<Button>(CHILD_PANEL_ROOT + "Button_OK");
}

void TwoButtonTitlePopup::Init(std::string_view leftText, std::string_view rightText, Action leftAction,
                               Action rightAction, std::string_view descriptionText, Action onCompleteFunc)
{
    _declineAction = std::move(rightAction);
    _onCompleteFunc = std::move(onCompleteFunc);
    BindButton(*_leftButton, leftText, std::move(leftAction));
    BindButton(*_rightButton, rightText, _declineAction);
    _descriptionText->SetText(descriptionText);

    if (TweenAnimation* tween = ShowTween()) {
        // The tween outlives a showing, so the previous listener has to go. A popup without a
        // tween never runs onCompleteFunc.
        tween->OnComplete.RemoveAllListeners();
        tween->OnComplete.AddListener([this] { OnComplete(); });
    }
}

void TwoButtonTitlePopup::Decline()
{
    Hide();
    Generic::Extension::SafeInvoke(_declineAction);
}

void TwoButtonTitlePopup::OnComplete()
{
    // Taken out before it runs, so a tween that completes again finds nothing to call.
    Generic::Extension::SafeInvoke(std::exchange(_onCompleteFunc, {}));
}
