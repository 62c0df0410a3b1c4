#pragma once

#include "foundation/Prelude.h"

class DragonTimer;
class MainUI;

/// The lobby's side panel: the selected character's damage and speed, the three shop buttons with their can-buy
/// marks, and the free dragon's countdown.
class PerspectiveUI : Pinned {
public:
    /// The id of the tween on "Camera_Ch_Info" that takes the panel out of sight.
    static constexpr std::string_view PERSPECTIVE_MAIN_UI_MOVE_ID = "56";

    void Init(SceneObject& root, MainUI& mainUI);
    /// After the save has been replaced.
    void ReInit() { RefreshDragonTimer(); }
    /// Every frame.
    void UpdateUI();

    SceneObject& Root() const { return *_root; }
    void Show();
    void Hide();
    /// Slides the panel out of sight, and back.
    void Replay();
    void PlayBackwards();

    void RefreshDragonTimer();
    void HideDragonTimer();

    /// Whether the unit shop's and the upgrade panel's buttons react.
    void MakeButtonEnabled(bool enabled);
    /// Opens the unit shop as a press of its button does.
    void ShowUnitShop();

    void UpdateAttackDamageText(std::string_view text);
    void UpdateAttackSpeedText(std::string_view text);
    void SetUnitShotBuyableMark(bool shown) { _unitShopBuyableMark->SetActive(shown); }
    void SetUpgradeShopBuyableMark(bool shown) { _upgradeShopBuyableMark->SetActive(shown); }
    void SetDragonShotBuyableMark(bool shown) { _dragonShopBuyableMark->SetActive(shown); }

private:
    Ref<SceneObject> _root;
    Ref<Button> _unitShopButton;
    Ref<Button> _upgradeButton;
    Ref<Button> _dragonButton;
    Ref<Text> _attackDamageTextForMainUI;
    Ref<Text> _attackSpeedTextForMainUI;
    Ref<DragonTimer> _dragonTimer;
    Ref<TweenAnimation> _tweenForPerpectiveMainUI;
    Ref<SceneObject> _unitShopBuyableMark;
    Ref<SceneObject> _upgradeShopBuyableMark;
    Ref<SceneObject> _dragonShopBuyableMark;
};
