#pragma once

#include "foundation/Enums.h"
#include "foundation/Prelude.h"

/// The developer build's tuning panel: the ship's damage and firing rate, the blocks' hit-point factor, and one play
/// statistic. Each of its four rows has an "AddButton", an "OutputField", and a "SubtractButton" or "ClearButton".
class DebugUI : public Component {
public:
    static constexpr std::string_view ADD_BTN_NAME = "AddButton";
    static constexpr std::string_view SUBTRACT_BTN_NAME = "SubtractButton";
    static constexpr std::string_view CLEAR_BTN_NAME = "ClearButton";
    static constexpr std::string_view OUTPUT_FIELD_NAME = "OutputField";

    struct Wiring {
        Ref<SceneObject> DamagePanelRect;
        Ref<SceneObject> MakingBulletSPDPanelRect;
        Ref<SceneObject> ObstacleHPDecisionPanelRect;
        Ref<SceneObject> PlayStatisticsPanelRect;
    };

    explicit DebugUI(Wiring wiring) : _wiring(wiring) {}

    EEventKey PlayStatisticsEvent = EEventKey::TotalPlayTime;

    /// Starts over from the player's present values. It may be called each time the panel opens.
    void Init();

private:
    void Update() override;

    void BindSteps(const SceneObject& panel, void (DebugUI::*step)(int direction));
    void StepDamage(int direction);
    void StepSpeed(int direction);
    void StepHitPointFactor(int direction);
    void ShowTuning() const;

    Wiring _wiring;
    int _attackDamageInDebug = 0;
    float _attackSpeedInDebug = 0;
    Ref<Text> _statisticsText;
};
