#pragma once

#include "foundation/Prelude.h"
#include "screens/ScreenHelpers.h"

/// The lobby's link to the studio's social page, and the points that a visit earns every few days.
class SocialPageReward {
public:
    /// `mark` shows while a visit would be rewarded.
    void Init(SceneObject& mark);
    /// Shows the mark once the last reward is old enough.
    void Update();
    void GoToFaceBook();
    /// The game is in front again: ends a visit, if there was one.
    void OnReturn();
    /// Shows the popup of a reward that has just been earned.
    void ShowQueuedPopup();

private:
    /// A stored date that cannot be read counts as no reward ever taken.
    bool IsDue();

    Ref<SceneObject> _faceBookRewardAlarmMark;
    bool _goToFaceBookPageFlag = false;
    /// The reward whose popup is yet to be shown.
    std::optional<double> _finalReward;
    Screens::Shown<std::string> _lastRewardText;
    std::optional<LocalTime> _lastRewardDate;
};
