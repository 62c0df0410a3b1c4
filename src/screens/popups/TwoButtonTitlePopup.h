#pragma once

#include "screens/popups/PopupBase.h"

/// A question. The left button accepts and the right one declines, although their objects are named "Button_NO" and
/// "Button_OK".
class TwoButtonTitlePopup : public PopupBase {
public:
    void Load(EPopup type) override;
    /// `onCompleteFunc` runs once the popup has finished opening, and never if it is answered before that.
    void Init(std::string_view leftText, std::string_view rightText, Action leftAction, Action rightAction,
              std::string_view descriptionText, Action onCompleteFunc);
    /// Makes way for another question. That answers as the right button does, unless `SetDeclineAction` says otherwise.
    void Decline();
    /// Holds until the next Init.
    void SetDeclineAction(Action action) { _declineAction = std::move(action); }

private:
    void OnComplete();

    Ref<Text> _descriptionText;
    Ref<Button> _leftButton;
    Ref<Button> _rightButton;
    Action _declineAction;
    Action _onCompleteFunc;
};
