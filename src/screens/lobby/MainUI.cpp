/*
 * Builds the lobby screen and keeps it current. Init finds the parts by path, wires the buttons
 * and starts the carousel, which calls back to show or hide the shop button. UpdateUI then polls
 * the save and rewrites only what differs from the value last shown, and it does nothing while the
 * root is inactive. Taps lead out to a run, the unit shop, a popup or the tutorial.
 */
#include "screens/lobby/MainUI.h"

#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/GameFactor.h"
#include "foundation/save/GameSaveLoadManager.h"
#include "foundation/save/PlayerData.h"
#include "foundation/tables/Constant.h"
#include "foundation/text/GameTextManager.h"
#include "foundation/text/TextFormat.h"
#include "run/flow/GameController.h"
#include "screens/lobby/CharacterChangeUI.h"
#include "screens/popups/PopupController.h"
#include "screens/shop/UpgradePanelUI.h"
#include "screens/shop/WeaponPanelUI.h"
#include "services/promotion/CrossPromotionModule.h"
#include "services/statistics/StatisticsToolManager.h"

using Screens::Localise;
using Screens::Localised;
using Screens::OnClick;

namespace {

constexpr float DAILY_FRUIT_CHECK_TIME = 1;

// Counts the start under the mode's own statistic before handing over to the game controller.
void StartRunFromLobby(EGameMode gameMode, EEventKey statistic)
{
    StatisticsToolManager::Instance().AddPlayStatistics(statistic, 1, false);
    GameController::Instance().GameStart(gameMode);
}

} // namespace

// The order matters. The root and popup references come first because the Init steps read them,
// the tutorial panels must exist before InitLabels, and the start buttons before UpdateUI, which
// may move one of them.
void MainUI::Init(SceneObject& root, WeaponPanelUI& weaponPanelUI, UpgradePanelUI& upgradePanelUI)
{
    _root = root;
    _weaponPanelUI = &weaponPanelUI;
    _upgradePanelUI = &upgradePanelUI;
    _popupRoot = root.Child("Panel_Popup");
    _languageSettingPopup = root.Child("Panel_Language");
    _indicator = root.Child("Indicator");
    root.Child("DataViewer_Button").SetActive(false);
    root.Child("Cheater_Button").SetActive(false);

    InitTopBar();
    InitSettingPanel();
    InitLanguageList();
    InitLoginButton();
    InitStartButtons();
    InitTutorial();

    // Stored before the carousel is initialised, because CharacterChangeUI::Init already calls
    // UpdateShopButtonAttachIntoCharacter.
    _shopButtonAttachIntoCharacter = OnClick(root, "Panel_Bottom/Button_Shop", [this] { OpenUnitShop(); }).Object();
    _characterChangeUI = root.Get<CharacterChangeUI>("Panel_Bottom");
    _characterChangeUI->Init(*this);

    UpdateUI();
    InitCrossPromotion();
    InitLabels();
}

void MainUI::InitTopBar()
{
    const SceneObject& top = _root->Child("Panel_Top");
    TopScroePanel = top.GetInChildren<Text>("TopScore/Text");
    _accumScorePanel = top.GetInChildren<Text>("Text_Wealth");
    _dragonFruitText = top.GetInChildren<Text>("DragonFruit/Text_DragonFruit");
    _dailyDraonFruitButton =
        OnClick(top, "DragonFruit/Icon/Button_AddFruit", [this] { OpenDailyFruitPopup(); }).Object();
    _crossPromotionModule = top.Get<CrossPromotionModule>("TitleMain/CrossPromotion");

    OnClick(top, "Button_Facebook", [this] { _socialPageReward.GoToFaceBook(); });
    _socialPageReward.Init(top.Child("Button_Facebook/FacebookMark"));
}

void MainUI::InitStartButtons()
{
    OnClick(*_root, "Panel_Start", [] { StartRunFromLobby(EGameMode::Normal, EEventKey::GameStartCount); });
    _startButton = _root->Get<RectTransform>("Panel_Start");
    // Taken before UpdateExtraModeUI can move the button. Read later, it might be the extra
    // button's place, and the way back would be lost.
    _originStartButtPos = _startButton->WorldPosition();

    _extraModeButton = OnClick(*_root, "Button_ExtraStart",
                               [] { StartRunFromLobby(EGameMode::Extra, EEventKey::ExtraStageStartCount); });
    _extraModeStartText = _root->GetInChildren<Text>("Button_ExtraStart/Text");
}

void MainUI::InitTutorial()
{
    _tuto1Panel = _root->Child("Panel_Tutorial_01");
    _tuto2Panel = _root->Child("Panel_Tutorial_02");
    OnClick(*_root, "Panel_Top/Panel/Button_Tutorial", [this] { _tuto1Panel->SetActive(true); });
    // The first page leads to the second, and only a tap on the second saves completion. A player
    // who quits on the first page sees the tutorial again at the next start.
    OnClick(*_root, "Panel_Tutorial_01", [this] {
        _tuto1Panel->SetActive(false);
        _tuto2Panel->SetActive(true);
    });
    OnClick(*_root, "Panel_Tutorial_02", [this] { OffTutorial(); });
    _tuto1Panel->SetActive(!GameSaveLoadManager::Instance().SavedData.TutorialCompleteFlag);
}

void MainUI::InitLabels() const
{
    Localise(*_root, "Panel_Top/Text", "GameTitle");
    Localise(*_root, "Panel_Top/TopScore/BestScore/BestScore", "FEATURED_TEXT_BESTSCORE");
    Localise(*_root, "Panel_Top/TitleMain/CrossPromotion/Text", "FEATURED_TEXT_MOREGAME");
    Localise(*_root, "Panel_Start/Text", "FEATURED_TEXT_START");
    Localise(*_root, "Button_ExtraStart/TextExtra", "FEATURED_TEXT_EXTRASTAGE");
    // On the first page the key numbers run against the child names: Text2 takes tutorial_01 and
    // Text1 takes tutorial_02.
    Localise(*_tuto1Panel, "Bg/Text2", "tutorial_01");
    Localise(*_tuto1Panel, "Bg/Text1", "tutorial_02");
    Localise(*_tuto2Panel, "Bg/Text1", "tutorial_03");
}

void MainUI::InitCrossPromotion()
{
    _crossPromotionModule->Init();
    _crossPromotionModule->ShowGIF();
}

void MainUI::UpdateUI()
{
    if (!_root->IsActiveSelf())
        return;
    _socialPageReward.ShowQueuedPopup();
    UpdateDragonFruit();
    UpdateExtraModeUI();
}

void MainUI::UpdateFacebookReward()
{
    if (_root->IsActiveSelf())
        _socialPageReward.Update();
}

void MainUI::UpdateScoreUI()
{
    // Both scores are formatted and set at each call, with no check for a change, so this is
    // better called when a score changes than in every frame.
    _accumScorePanel->SetText(Screens::ShortNumber(PlayerData::Instance().AccumulateGameScore()));
    TopScroePanel->SetText(Screens::ShortNumber(PlayerData::Instance().BestScore()));
}

void MainUI::UpdateDragonFruit()
{
    const SaveData& save = GameSaveLoadManager::Instance().SavedData;
    // The text is rebuilt only when the count differs from the one shown, which spares the
    // formatting in most calls.
    if (_shownFruitCount.ChangeTo(save.DragonFruitCount))
        _dragonFruitText->SetText(save.DragonFruitUIText());

    // Limits the check for the daily fruit to about once a second. The timer restarts at 1 and
    // drops any overshoot: with frames of 0.3 s it goes 0.7, 0.4, 0.1, -0.2, so the check comes
    // every 1.2 s.
    _dailyFruitTimeChecker -= Time::Delta();
    if (_dailyFruitTimeChecker <= 0) {
        _dailyFruitTimeChecker = DAILY_FRUIT_CHECK_TIME;
        _dailyDraonFruitButton->SetActive(save.IsDragonFruitEnabled());
    }

    const int bundle = GameFactor::ConstantTable()->DailyFruitBundle;
    // The language is part of the compared value, so switching it rewrites the label even when the
    // bundle is the same.
    if (_shownDailyBundle.ChangeTo({bundle, Screens::Texts().GetLanguageStringKey()}))
        _dailyDraonFruitButton->GetInChildren<Text>().SetText(FormatText(Localised("UI_TEXT_DRAGON_STATUP"), bundle));
}

void MainUI::OpenDailyFruitPopup()
{
    // Runs on confirmation. The fruit is received first, so that the upgrade panel judges its
    // buttons by the new count. The add button is hidden at once instead of waiting for the next
    // timed check. The popup keeps a pointer to this object, which must outlive it.
    const auto receive = [this] {
        GameSaveLoadManager::Instance().ReceiveDailyFruit();
        _upgradePanelUI->UpdateShopButtonBuyableState();
        _dailyDraonFruitButton->SetActive(false);
    };
    PopupController::Instance().CreateDailyDragonFruitPopup(Localised("UI_TEXT_DRAGONFRUIT_DAILYBONUS_TITLE"),
                                                            Localised("Confirm"), receive,
                                                            Localised("UI_TEXT_DRAGONFRUIT_DAILYBONUS_DESC"));
}

void MainUI::UpdateExtraModeUI()
{
    const auto& saves = GameSaveLoadManager::Instance();
    const bool offered = saves.SavedData.HasDragon();
    // Visibility and the start button's place change only when the offer does, not in each call.
    if (_shownExtraMode.ChangeTo(offered)) {
        _extraModeButton->Object().SetActive(offered);
        UpdateStartButtonPosition(offered);
    }
    // While the mode is not offered its button is hidden, so its price and state need no update.
    if (!offered)
        return;

    // Checked in each call, unlike the price text, so the button follows the save without a
    // separate notice.
    _extraModeButton->SetInteractable(saves.IsExtraModeEnabled());
    const int price = saves.GetExtraModeFruitCount();
    if (_shownExtraPrice.ChangeTo({price, Screens::Texts().GetLanguageStringKey()}))
        _extraModeStartText->SetText(FormatText(Localised("UI_TEXT_MULTI"), price));
}

// With the extra mode on offer, the start button stands in its original place and leaves room for
// the other. Without it, the start button takes over the hidden extra button's position.
void MainUI::UpdateStartButtonPosition(bool extraModeOffered)
{
    const Vec2 extraButtonPos = _extraModeButton->Object().Get<RectTransform>().WorldPosition();
    _startButton->SetWorldPosition(extraModeOffered ? _originStartButtPos : extraButtonPos);
}

void MainUI::OnFocus(bool hasFocus)
{
    if (hasFocus)
        _socialPageReward.OnReturn();
}

void MainUI::Show()
{
    // Activated first, because UpdateUI returns early while the root is inactive.
    _root->SetActive(true);
    UpdateUI();
}

void MainUI::Hide()
{
    _root->SetActive(false);
    // The panel's animator starts over closed.
    _settingPanelShowFlag = false;
}

void MainUI::MakeButtonEnabled(bool enabled)
{
    // Hides the start button altogether rather than greying it out.
    _startButton->Object().SetActive(enabled);
}

void MainUI::UpdateShopButtonAttachIntoCharacter(bool activeFlag)
{
    _shopButtonAttachIntoCharacter->SetActive(activeFlag);
}

void MainUI::OpenUnitShop()
{
    UpdateShopButtonAttachIntoCharacter(false);
    // Called before Open, so that disabling the shop and upgrade screens cannot close the panel
    // about to appear.
    GameController::Instance().MakeShopAndUpgradeUIDisable();
    _weaponPanelUI->Open();
}

bool MainUI::IsTutorialOn() const
{
    // Both pages are tested because only one of them is visible at a time.
    return _tuto1Panel->IsActiveSelf() || _tuto2Panel->IsActiveSelf();
}

void MainUI::OffTutorial()
{
    // Both pages are closed, so this works from either one. Finishing a tutorial reopened from the
    // settings sets the saved flag again, which changes nothing.
    _tuto1Panel->SetActive(false);
    _tuto2Panel->SetActive(false);
    GameSaveLoadManager::Instance().MakeTutorialCompleteFlagTrue();
}
