#pragma once

#include "foundation/Enums.h"
#include "foundation/Prelude.h"
#include "screens/ScreenHelpers.h"
#include "screens/lobby/SocialPageReward.h"

class CharacterChangeUI;
class CrossPromotionModule;
class UpgradePanelUI;
class WeaponPanelUI;

/// The lobby's canvas: the start buttons, the scores and fruit, the settings, the languages and the tutorial.
class MainUI : Pinned {
public:
    void Init(SceneObject& root, WeaponPanelUI& weaponPanelUI, UpgradePanelUI& upgradePanelUI);
    /// Every frame. While the lobby is hidden they do nothing.
    void UpdateUI();
    void UpdatePgsLoginText();
    void UpdateFacebookReward();

    void InitSound();
    /// Applies the saved sound and music switches.
    void ReInitSound();
    void InitCrossPromotion();
    void UpdateScoreUI();
    void OnFocus(bool hasFocus);

    void Show();
    void Hide();
    /// Shows or hides the start button.
    void MakeButtonEnabled(bool enabled);
    void UpdateShopButtonAttachIntoCharacter(bool activeFlag);
    /// The game's side of opening the unit shop. The button that was pressed brings its panel up.
    void OpenUnitShop();

    bool IsTutorialOn() const;
    /// Closes the tutorial for good.
    void OffTutorial();

    SceneObject& Root() const { return *_root; }
    /// It has children while a popup is open in the lobby.
    SceneObject& PopupRoot() const { return *_popupRoot; }
    SceneObject& LanguageSettingPopup() const { return *_languageSettingPopup; }
    SceneObject& Indicator() const { return *_indicator; }
    CharacterChangeUI& GetCharacterChangeUI() const { return *_characterChangeUI; }
    /// The text of the points.
    Text& AccumScorePanel() const { return *_accumScorePanel; }

private:
    /// A number, and the language of the text around it.
    using ShownNumber = Screens::Shown<std::pair<int, ELanguage>>;

    void InitTopBar();
    void InitStartButtons();
    void InitTutorial();
    void InitLabels() const;
    void UpdateDragonFruit();
    void OpenDailyFruitPopup();
    void UpdateExtraModeUI();
    void UpdateStartButtonPosition(bool extraModeOffered);

    // MainUI.Settings.cpp
    void InitSettingPanel();
    void InitLanguageList() const;
    void InitLoginButton();
    void ToggleSettingPanel();
    void LoginPgs();

    WeaponPanelUI* _weaponPanelUI = nullptr;
    UpgradePanelUI* _upgradePanelUI = nullptr;
    Ref<SceneObject> _root;
    Ref<SceneObject> _popupRoot;
    Ref<SceneObject> _languageSettingPopup;
    Ref<SceneObject> _indicator;
    Ref<CharacterChangeUI> _characterChangeUI;
    Ref<CrossPromotionModule> _crossPromotionModule;
    Ref<SceneObject> _shopButtonAttachIntoCharacter;
    Ref<SceneObject> _tuto1Panel;
    Ref<SceneObject> _tuto2Panel;
    Ref<Text> TopScroePanel;
    Ref<Text> _accumScorePanel;
    SocialPageReward _socialPageReward;

    Ref<Animator> _settingPanel;
    bool _settingPanelShowFlag = false;
    Ref<Toggle> _soundToggle;
    Ref<Toggle> _bgmToggle;
    Ref<Text> _pgsLoginButtonText;

    Ref<RectTransform> _startButton;
    Vec2 _originStartButtPos{0};
    Ref<Button> _extraModeButton;
    Ref<Text> _extraModeStartText;
    Screens::Shown<bool> _shownExtraMode;
    ShownNumber _shownExtraPrice;

    Ref<SceneObject> _dailyDraonFruitButton;
    Ref<Text> _dragonFruitText;
    Screens::Shown<int> _shownFruitCount;
    ShownNumber _shownDailyBundle;
    /// Seconds until the daily bonus is next looked at.
    float _dailyFruitTimeChecker = 0;
};
