#pragma once

#include "foundation/Enums.h"
#include "foundation/Prelude.h"
#include "screens/ScreenHelpers.h"

#include <array>
#include <tuple>

class InGameUI;
class MainUI;
class PerspectiveUI;
class WeaponPanelUI;

/// Sells the power and speed upgrades, in the lobby and on the result screen. It also writes the points wherever they
/// are shown, and is the one place that works out what the player can afford.
class UpgradePanelUI : Pinned {
public:
    void Init(SceneObject& inGamePanel, SceneObject& extraModeResultPanel, SceneObject& outGamePanel, MainUI& mainUI,
              InGameUI& inGameUI, WeaponPanelUI& weaponPanelUI, PerspectiveUI& perspectiveUI);
    /// Rewrites the levels, prices and points after the save has been replaced.
    void ReInit();
    /// Every frame: keeps the level and price texts in step with the levels and the language.
    void UpdateUI();

    /// Enables the upgrade buttons and sets the can-buy marks. Call it after any change of points, fruit, levels or
    /// ownership.
    void UpdateShopButtonBuyableState();
    /// Writes the points, and with the flag the run's score too.
    void UpdateScoreForInGameUI(std::int64_t currentScore, std::int64_t accumScore, bool inGameScoreBoardUpdateFlag);

    void UpgradeAttackDamage();
    void UpgradeAttackSpeed();

private:
    /// One upgrade's widgets, on each panel that sells it.
    class UpgradeWidgets {
    public:
        void Add(const SceneObject& panel, std::string_view stat, std::function<void()> onClick);
        void Show(int level, std::string_view price) const;
        void SetInteractable(bool interactable) const;

    private:
        struct OnPanel {
            Ref<Button> button;
            Ref<Text> level;
            Ref<Text> price;
        };

        std::vector<OnPanel> _panels;
    };

    void ShowPoints(std::int64_t points);
    void RefreshAfterUpgrade();
    void UpdatePowerButton(bool interactable) { _power.SetInteractable(interactable); }
    void UpdateSpeedButton(bool interactable) { _speed.SetInteractable(interactable); }
    void SetSpeedButtonMaxState();
    /// Returns whether either upgrade is affordable.
    bool UpdateUpgradeButtons();
    /// Marks the character that can be bought. Returns whether any character or gun can.
    bool UpdateUnitMarks();

    MainUI* _mainUI = nullptr;
    InGameUI* _inGameUI = nullptr;
    WeaponPanelUI* _weaponPanelUI = nullptr;
    PerspectiveUI* _perspectiveUI = nullptr;
    UpgradeWidgets _power;
    UpgradeWidgets _speed;
    std::array<Ref<Text>, 2> _runScoreTexts;
    std::array<Ref<Text>, 4> _pointsTexts;
    Screens::Shown<std::tuple<int, int, ELanguage>> _shownLevels;
};
