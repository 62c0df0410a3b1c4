#pragma once

#include "dragons/pets/DragonProperty.h"
#include "foundation/Prelude.h"

/// One stat's row on the dragon screen: its captions, its level, and the rolling of its gain.
class DragonInfoCell : public Component {
public:
    static constexpr float DEFAULT_ROLLING_TIME = 1;
    /// Seconds for each step by which the shown level catches up with the saved one.
    static constexpr float DEFAULT_STATUS_UPDATE_TIME = 0.1F;

    /// The colour of gains up to `number`.
    struct ResultColorSetting {
        int number = 0;
        Color color;
    };

    struct Wiring {
        /// Its object carries the tween that marks a gain.
        Ref<Text> levelText;
        /// Any of the four captions may be left out.
        Ref<Text> subTitle1;
        Ref<Text> subTitle2;
        Ref<Text> rollingSubTitle1;
        Ref<Text> rollingSubTitle2;
        Ref<SceneObject> rollingObj;
        Ref<SceneObject> rollingResult;
        Ref<Text> resultNumberText;
        float rollingTime = DEFAULT_ROLLING_TIME;
        /// By rising number; the last also serves for all greater gains.
        std::vector<ResultColorSetting> resultColorSetting;
    };

    explicit DragonInfoCell(Wiring wiring);

    /// Makes this the row of a stat, with the captions of these text keys and no dragon yet.
    void Intialize(std::string_view subTitleStrID1, std::string_view subTitleStrID2, EDragonStatus dragonStatus);
    void AddTextToTextManager(std::string_view subTitleStrID1, std::string_view subTitleStrID2) const;
    void RemoveTextToTextManager() const;

    EDragonStatus DragonStatus() const { return _dragonStatus; }
    void SetDragonData(const DragonData& dragonData);
    /// The saved level; 0 without a dragon.
    int StatusLevel() const;
    void RefreshUI();
    void SetViewingLevel(int level);

    /// Rolls for a while, then shows `value` as the gain and runs `onFinish`, if it is set.
    void Roll(int value, std::function<void()> onFinish);
    void EndRoll(bool levelTextAni);
    void StopRollingRoutine() { _rollingRoutine.Stop(); }
    Color GetResultNumberColor(int value) const;

    void Update() override;

private:
    Routine RollTo(int value, std::function<void()> onFinish);

    Wiring _parts;
    Color _originResultNumberColor;
    EDragonStatus _dragonStatus = EDragonStatus::None;
    std::optional<DragonProperty> _dragon;
    int _viewingLevel = 0;
    float _statusUpdatingTime = 0;
    RoutineHandle _rollingRoutine;
};
