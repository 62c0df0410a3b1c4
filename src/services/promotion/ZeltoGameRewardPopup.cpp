/*
 * Holds the promised amount in `_reward` from `Init` until the popup is deactivated. The button
 * merely starts the closing animation, whose end hides the popup; the payment waits for
 * `OnDeactivated`. `Load` must come before `Init`, which uses the parts it looks up.
 */
#include "services/promotion/ZeltoGameRewardPopup.h"

#include "engine/animation/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "screens/ScreenHelpers.h"
#include "screens/buttons/BackButtonActionListenler.h"
#include "services/promotion/PendingReward.h"

namespace {

constexpr std::string_view OPEN_ANIMATION = "RewardPopup_Default";
constexpr std::string_view CLOSING_ANIMATION = "RewardPopup";

} // namespace

void ZeltoGameRewardPopup::Load(EPopup type)
{
    PopupBase::Load(type);
    _animation = Object().GetInChildren<Animator>();
    _rewardScoreText = Object().GetInChildren<Text>("Text_Reward");
    _okButton = Object().GetInChildren<Button>("Button_OK_And");
    _okButton->OnClick.RemoveAllListeners();
    _okButton->OnClick.AddListener([this] { OnOk(); });
    _backButtonActionListenler = _okButton->Object().Get<BackButtonActionListenler>();

    Screens::Localise(Object(), "RewardPopup/Panel/Bg/Text", "UI_TEXT_CROSSPROMO_TITLE");
    Screens::Localise(Object(), "RewardPopup/Panel/Bg/Text_1", "UI_TEXT_CROSSPROMO_DESC");
    Screens::Localise(Object(), "Button_OK_And", "Confirm");
}

void ZeltoGameRewardPopup::Init(double reward)
{
    _reward = reward;
    // Switches back on what `OnOk` switched off during an earlier showing.
    _backButtonActionListenler->SetEnabled(true);
    _okButton->Object().SetActive(true);
    _rewardScoreText->SetText(Screens::PriceText(reward));
    _animation->Play(OPEN_ANIMATION);
}

void ZeltoGameRewardPopup::OnOk()
{
    // Another press during the closing animation must not restart it and so delay the hiding.
    if (_animation->CurrentState() != CLOSING_ANIMATION)
        _animation->Play(CLOSING_ANIMATION);
    _backButtonActionListenler->SetEnabled(false);
}

void ZeltoGameRewardPopup::OnDeactivated()
{
    PopupBase::OnDeactivated();
    // Emptying `_reward` while taking it means a second deactivation pays nothing, nor does one
    // before `Init`.
    if (const std::optional<double> reward = std::exchange(_reward, std::nullopt))
        PendingReward::Pay(*reward);
}
