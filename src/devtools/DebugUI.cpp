/*
 * Connects the buttons of four panel rows to live tuning values. Init takes the player's final
 * damage and speed as working copies; a click steps a copy, hands it to GameController and redraws
 * all three tuning rows. The hit-point factor has no copy here and is read from GameFactor each
 * time. The statistics row goes another way: its buttons call StatisticsToolManager, and Update
 * shows what Settings holds.
 */
#include "devtools/DebugUI.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "foundation/GameFactor.h"
#include "foundation/save/PlayerData.h"
#include "foundation/text/TextFormat.h"
#include "run/flow/GameController.h"
#include "services/statistics/StatisticsToolManager.h"

namespace {

constexpr float SPEED_STEP = 0.1F;
constexpr float HIT_POINT_FACTOR_STEP = 0.01F;

// Dropping the old listeners first lets Init run again without one click stepping a value twice.
void ReplaceClick(const SceneObject& panel, std::string_view button, std::function<void()> action)
{
    auto& click = panel.Get<Button>(button).OnClick;
    click.RemoveAllListeners();
    click.AddListener(std::move(action));
}

Text& OutputFieldOf(const SceneObject& panel)
{
    return panel.GetInChildren<Text>(DebugUI::OUTPUT_FIELD_NAME);
}

} // namespace

void DebugUI::Init()
{
    // The fraction is cut off, so a final damage of 12.7 starts the row at 12 and steps from there
    // to 13 or 11.
    _attackDamageInDebug = Truncate<int>(PlayerData::Instance().FinalAttackDamage());
    _attackSpeedInDebug = PlayerData::Instance().FinalAttackSpeed();
    BindSteps(*_wiring.DamagePanelRect, &DebugUI::StepDamage);
    BindSteps(*_wiring.MakingBulletSPDPanelRect, &DebugUI::StepSpeed);
    BindSteps(*_wiring.ObstacleHPDecisionPanelRect, &DebugUI::StepHitPointFactor);
    ShowTuning();

    const SceneObject& statistics = *_wiring.PlayStatisticsPanelRect;
    // The event is read through `this` at the click, so a later change of PlayStatisticsEvent
    // redirects both buttons as well as the displayed value.
    ReplaceClick(statistics, ADD_BTN_NAME,
                 [this] { StatisticsToolManager::Instance().AddPlayStatistics(PlayStatisticsEvent, 1, false); });
    ReplaceClick(statistics, CLEAR_BTN_NAME,
                 [this] { StatisticsToolManager::Instance().ClearPlayStatistics(PlayStatisticsEvent); });
    _statisticsText = OutputFieldOf(statistics);
}

void DebugUI::Update()
{
    // The field is empty until Init has run. Rereading the value every frame is why this row needs
    // no ShowTuning.
    if (_statisticsText)
        _statisticsText->SetText(fmt::format("Value : {}", Settings::GetInt(NameOf(PlayStatisticsEvent))));
}

void DebugUI::BindSteps(const SceneObject& panel, void (DebugUI::*step)(int direction))
{
    for (const int direction : {+1, -1}) {
        // Step and direction are captured by value, because the click comes long after the loop
        // variable is gone.
        ReplaceClick(panel, direction > 0 ? ADD_BTN_NAME : SUBTRACT_BTN_NAME, [this, step, direction] {
            (this->*step)(direction);
            ShowTuning();
        });
    }
}

void DebugUI::StepDamage(int direction)
{
    _attackDamageInDebug += direction;
    GameController::Instance().SetBulletDamage(_attackDamageInDebug);
}

void DebugUI::StepSpeed(int direction)
{
    _attackSpeedInDebug += static_cast<float>(direction) * SPEED_STEP;
    GameController::Instance().SetMakingBulletSpeed(_attackSpeedInDebug);
}

void DebugUI::StepHitPointFactor(int direction)
{
    // Steps from the current factor: 1.00 becomes 1.01 on add and 0.99 on subtract. Init therefore
    // doesn't reset it.
    GameController::SetObstacleHPDecisionValue(GameFactor::ObstacleDamageDecisionValue() +
                                               static_cast<float>(direction) * HIT_POINT_FACTOR_STEP);
}

void DebugUI::ShowTuning() const
{
    OutputFieldOf(*_wiring.DamagePanelRect).SetText(FormatText("Damage : {0}", _attackDamageInDebug));
    OutputFieldOf(*_wiring.MakingBulletSPDPanelRect).SetText(FormatText("MakingBulletSpd : {0}", _attackSpeedInDebug));
    OutputFieldOf(*_wiring.ObstacleHPDecisionPanelRect)
        .SetText(FormatText("obstaclHPRatio : {0}", GameFactor::ObstacleDamageDecisionValue()));
}
