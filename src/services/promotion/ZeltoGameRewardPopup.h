#pragma once

#include "screens/popups/PopupBase.h"

class BackButtonActionListenler;

/// Announces the points for a visit to a sister game or the social page, and pays them as it closes. Its Animator has
/// the states "RewardPopup_Default" and "RewardPopup", and the end of the second calls `OnAniFinish`.
class ZeltoGameRewardPopup : public PopupBase {
public:
    void Load(EPopup type) override;
    /// `reward` has been promised to `PendingReward`.
    void Init(double reward);
    void OnAniFinish() { Hide(); }
    /// Pays, so that a popup which another replaces pays too.
    void OnDeactivated() override;

private:
    void OnOk();

    Ref<Button> _okButton;
    Ref<Text> _rewardScoreText;
    Ref<BackButtonActionListenler> _backButtonActionListenler;
    Ref<Animator> _animation;
    /// Nothing once it has been paid.
    std::optional<double> _reward;
};
