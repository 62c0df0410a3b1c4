#pragma once

#include "foundation/Enums.h"
#include "foundation/Prelude.h"

class CrossPromotionModule;
class InGameSceneEffectUI;
class UpgradePanelUI;

/// The run's canvas: the pause button, the continue offer, and the two result screens with their video bonus.
class InGameUI : Pinned {
public:
    void Init(SceneObject& root, UpgradePanelUI& upgradePanelUI);
    /// Every frame: offers the Extra result's bonus as soon as a video is ready.
    void UpdateUI();

    SceneObject& Root() const { return *_root; }
    /// The mode of the current or last run.
    EGameMode GameMode() const { return _gameMode; }
    /// The shown result's bonus has been granted.
    bool IsResultADRewarded() const { return _isResultADRewarded; }

    void Show(EGameMode gameMode);
    void Hide();
    void ShowResult();
    void HideResult();
    void ShowReviewRequest();
    void InitCrossPromotion();
    void ShowCrossPromotion();
    void SetRewardBonusButtonVisible(bool visible);

    void UpdateAttackDamageText(std::string_view text);
    void UpdateAttackSpeedText(std::string_view text);
    void SetContinuePanelVisible(bool visible) { _continuePanel->SetActive(visible); }
    /// The cover under a video or an interstitial.
    void SetADPanelVisible(bool visible) { _adsPanel->SetActive(visible); }
    void SetBuyableMarkerUnitShop(bool shown) { _normalResult.buyableMarker->SetActive(shown); }
    void SetBuyableMarkerDragonShop(bool shown) { _extraResult.buyableMarker->SetActive(shown); }

    SceneObject& ResultOnNoAdsPanelInGame() const { return *_normalResult.panel; }
    SceneObject& ExtraModeResultPanel() const { return *_extraResult.panel; }
    Image& ContinueImage() const { return *_continueImage; }
    InGameSceneEffectUI& GetInGameSceneEffectUI() const { return *_inGameSceneEffectUI; }

private:
    /// What the two result screens have in common.
    struct Result {
        Ref<SceneObject> panel;
        Ref<SceneObject> bonusButton;
        Ref<SceneObject> buyableMarker;
        Ref<CrossPromotionModule> crossPromotion;
    };

    void InitContinuePanel();
    void InitReviewPanel();
    Result InitResult(SceneObject& panel, EEventKey replayStatistic);
    void InitNormalResult();
    void InitExtraResult();
    const Result& CurrentResult() const { return _gameMode == EGameMode::Normal ? _normalResult : _extraResult; }
    void UpdateResultUI() const;

    void MakeReward();
    void GrantBonus();
    void GiveBonusDoublePoint();
    void GiveBonusDragonFruits();
    void ChangeDragonFruitADReward();

    UpgradePanelUI* _upgradePanelUI = nullptr;
    Ref<SceneObject> _root;
    Ref<SceneObject> _adsPanel;
    Ref<SceneObject> _votePanelUI;
    Ref<SceneObject> _continuePanel;
    Ref<Image> _continueImage;
    Ref<InGameSceneEffectUI> _inGameSceneEffectUI;
    Ref<Text> _attackDamageTextForInGameUI;
    Ref<Text> _attackSpeedTextForInGameUI;
    Result _normalResult;
    Result _extraResult;

    EGameMode _gameMode = EGameMode::Normal;
    bool _isResultADRewarded = false;
    /// The fruit that the Extra result's video would earn.
    int _dragonFruitsADReward = 0;
};
