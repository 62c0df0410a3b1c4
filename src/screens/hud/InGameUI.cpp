/*
 * Binds the widgets of the run's screen and shows its continue, review and result panels. Init
 * must come first, since the other methods use the objects it finds. Show then sets the game mode,
 * which decides whether a bonus means dragon fruits or points, and ShowResult opens the result
 * with a fresh claim to one bonus. The bonus button leads through MakeReward, by way of a rewarded
 * video on phones, to GrantBonus.
 */
#include "screens/hud/InGameUI.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/GameFactor.h"
#include "foundation/save/GameSaveLoadManager.h"
#include "foundation/save/PlayerData.h"
#include "foundation/tables/Constant.h"
#include "foundation/text/TextFormat.h"
#include "foundation/utility/Extension.h"
#include "run/effects/InGameSceneEffectUI.h"
#include "run/flow/GameController.h"
#include "screens/ScreenHelpers.h"
#include "screens/shop/UpgradePanelUI.h"
#include "services/ServiceConfig.h"
#include "services/ads/ADServiceManager.h"
#include "services/promotion/CrossPromotionModule.h"
#include "services/statistics/StatisticsToolManager.h"

using Screens::Localise;
using Screens::OnClick;

namespace {

/// Every way out of a result screen leads past the interstitial, where ads are on.
void OnLeaveResult(const SceneObject& panel, std::string_view buttonPath, const GameController::Action& leave)
{
    // The listener keeps its own copy of the action, because it runs long after this call has
    // returned.
    OnClick(panel, buttonPath, [leave] { GameController::Instance().ShowADthenProcessADCloseRoutine(leave); });
}

void ReturnToLobby()
{
    GameController::Instance().ReturnToMain();
}

bool IsBonusVideoReady()
{
    return ADServiceManager::Instance().GetRewardBasedVideoAvailableState();
}

} // namespace

void InGameUI::Init(SceneObject& root, UpgradePanelUI& upgradePanelUI)
{
    _root = root;
    _upgradePanelUI = &upgradePanelUI;
    _adsPanel = root.Child("Ads_Panel");
    _inGameSceneEffectUI = root.Get<InGameSceneEffectUI>("Panel_AllKill");
    _inGameSceneEffectUI->Init();
    OnClick(root, "Panel_Top/Button_Pause", [] { GameController::Instance().ProcessQuitAskingInGame(); });

    // These read _root, so it has to be set above.
    InitContinuePanel();
    InitReviewPanel();
    InitNormalResult();
    InitExtraResult();
}

void InGameUI::InitContinuePanel()
{
    SceneObject& panel = _root->Child("Panel_Result");
    _continuePanel = panel;
    _continueImage = panel.Get<Image>("Slider/Fill Area/Fill");
    OnClick(panel, "Button_Continue", [] { GameController::Instance().MakeInGameStateToContinueState(); });
    OnClick(panel, "Button_Skip", [] { GameController::Instance().SkipContinue(); });
    Localise(panel, "Button_Continue", "FEATURED_TEXT_CONTINUE");
    Localise(panel, "Button_Skip", "FEATURED_TEXT_SKIP");
}

void InGameUI::InitReviewPanel()
{
    _votePanelUI = _root->Child("Panel_Store");
    const SceneObject& window = _votePanelUI->Child("Window/Panel");
    // Either answer is saved, so a refusal settles the request just as a consent does.
    const auto closeForGood = [this] {
        GameSaveLoadManager::Instance().SaveReviewRequest(true);
        _votePanelUI->SetActive(false);
    };
    OnClick(window, "Button_NO", closeForGood);
    // Copies closeForGood, a local that is gone by the time of the click. The answer is saved
    // before the game gives way to the store page.
    OnClick(window, "Button_OK", [closeForGood] {
        closeForGood();
        Application::OpenUrl(ServiceConfig::Instance().storePage);
    });
    Localise(window, "Text_Detail", "ui_please_vote");
    Localise(window, "Button_OK", "Yes");
    Localise(window, "Button_NO", "No");
}

// Does what both result panels have in common, so the paths below must exist in each of them. Only
// the statistic differs, as an Extra replay is counted apart from a normal one.
InGameUI::Result InGameUI::InitResult(SceneObject& panel, EEventKey replayStatistic)
{
    // A listener of its own counts the replay at the click, while the replay itself goes through
    // the interstitial routine.
    OnClick(panel, "Button_Replay",
            [replayStatistic] { StatisticsToolManager::Instance().AddPlayStatistics(replayStatistic, 1, false); });
    OnLeaveResult(panel, "Button_Replay", [] { GameController::Instance().ReplayGame(); });
    Localise(panel, "Bg/ResultText", "FEATURED_TEXT_RESULT");
    Localise(panel, "Bg/PointText", "FEATURED_TEXT_CURRENTPOINTS");
    Localise(panel, "CrossPromotion/Text", "FEATURED_TEXT_MOREGAME");

    // The bonus button is kept as an object because it is shown and hidden as a whole.
    return {.panel = panel,
            .bonusButton = OnClick(panel, "Bg/Buttonx2", [this] { MakeReward(); }).Object(),
            .buyableMarker = panel.Child("Button_Result_Unit/IconBuyMark"),
            .crossPromotion = panel.Get<CrossPromotionModule>("CrossPromotion")};
}

void InGameUI::InitNormalResult()
{
    SceneObject& panel = _root->Child("Panel_Result_Upgrade");
    _normalResult = InitResult(panel, EEventKey::GameStartCount);
    OnLeaveResult(panel, "Bg/Button_OK", ReturnToLobby);
    OnLeaveResult(panel, "Button_Result_Unit", [] { GameController::Instance().GoToShopDirectlyFromInGameEndState(); });

    _attackDamageTextForInGameUI = panel.GetInChildren<Text>("Bg_Info/Bg_Power");
    _attackSpeedTextForInGameUI = panel.GetInChildren<Text>("Bg_Info/Bg_Speed");
    Screens::LocaliseStatTitles(panel.Child("Bg_Info"));
}

void InGameUI::InitExtraResult()
{
    SceneObject& panel = _root->Child("Panel_Result_ExtraStage");
    _extraResult = InitResult(panel, EEventKey::ExtraStageStartCount);
    OnLeaveResult(panel, "Button_OK", ReturnToLobby);
    OnLeaveResult(panel, "Button_Result_Unit", [] {
        // The lobby must be back before the dragons' screen is opened from it.
        ReturnToLobby();
        GameController::Instance().ManageDragons();
    });
}

void InGameUI::UpdateUI()
{
    // A video may become ready after the result has opened, so the button is brought back here.
    // Once the bonus has been granted, the flag keeps it away.
    if (_extraResult.panel->IsActiveInHierarchy() && !_isResultADRewarded && IsBonusVideoReady())
        _extraResult.bonusButton->SetActive(true);
}

void InGameUI::Show(EGameMode gameMode)
{
    _gameMode = gameMode;
    // Clears the last run's result before the root becomes visible, or it would show over the new
    // run.
    HideResult();
    _root->SetActive(true);
}

void InGameUI::Hide()
{
    _root->SetActive(false);
}

void InGameUI::ShowResult()
{
    SetContinuePanelVisible(false);
    // Each result grants its bonus anew; a flag left from the last one would keep UpdateUI from
    // offering the button.
    _isResultADRewarded = false;
    SetRewardBonusButtonVisible(IsBonusVideoReady());
    CurrentResult().panel->SetActive(true);

    if (_gameMode == EGameMode::Extra) {
        const int fruits = PlayerData::Instance().CurrentDragonFruit();
        StatisticsToolManager::Instance().UpdatePlayStatistics(EEventKey::GettingDragonFruitsCount, fruits, true);
        // Draws the amount before UpdateResultUI writes it on the bonus button.
        ChangeDragonFruitADReward();
        UpdateResultUI();
    }
}

void InGameUI::HideResult()
{
    // Hides both panels, because Show has already changed the mode and the open one may belong to
    // the other mode.
    _normalResult.panel->SetActive(false);
    _extraResult.panel->SetActive(false);
}

void InGameUI::ShowReviewRequest()
{
    _votePanelUI->SetActive(true);
}

void InGameUI::InitCrossPromotion()
{
    CurrentResult().crossPromotion->Init();
}

void InGameUI::ShowCrossPromotion()
{
    CurrentResult().crossPromotion->ShowGIF();
}

void InGameUI::SetRewardBonusButtonVisible(bool visible)
{
    CurrentResult().bonusButton->SetActive(visible);
}

void InGameUI::UpdateAttackDamageText(std::string_view text)
{
    _attackDamageTextForInGameUI->SetText(text);
}

void InGameUI::UpdateAttackSpeedText(std::string_view text)
{
    _attackSpeedTextForInGameUI->SetText(text);
}

/// The Extra result's fruit counts and its replay button.
void InGameUI::UpdateResultUI() const
{
    const auto& saves = GameSaveLoadManager::Instance();
    const SceneObject& panel = *_extraResult.panel;
    const auto write = [&panel](std::string_view path, const std::string& text) {
        panel.GetInChildren<Text>(path).SetText(text);
    };
    write("DragonFruit/Text_DragonFruit", saves.SavedData.DragonFruitUIText());
    write("Bg/Text_DragonFruitAdd", Generic::Extension::ToNumberString(PlayerData::Instance().CurrentDragonFruit()));
    write("Bg/Buttonx2/Dummy/Text", fmt::format("+{}", _dragonFruitsADReward));
    write("Button_Replay/Text", FormatText(Screens::Localised("UI_TEXT_MULTI"), saves.GetExtraModeFruitCount()));
    // Replay is open only while the save still allows an Extra run; the text above shows the count
    // that goes with it.
    panel.Get<Button>("Button_Replay").SetInteractable(saves.IsExtraModeEnabled());
}

void InGameUI::MakeReward()
{
    // Hidden at once, so that a second click cannot ask for the reward again.
    SetRewardBonusButtonVisible(false);
    // Other platforms show no video and get the bonus straight away.
    if (!Application::IsPhone()) {
        GrantBonus();
        return;
    }

    auto& game = GameController::Instance();
    // Reward and close are separate events: closing the video without a reward takes the cover
    // panel down and requests the next video, but grants nothing. Both handlers are set before the
    // video starts, so neither event can come too early for them.
    game.RewardADRewardRecivedEvent = [this] { GrantBonus(); };
    game.RewardADCloseEvent = [this] {
        SetADPanelVisible(false);
        ADServiceManager::Instance().RequestRewardBasedVideo();
    };
    SetADPanelVisible(true);
    ADServiceManager::Instance().ShowRewardBasedVideo();
}

void InGameUI::GrantBonus()
{
    // Set before the bonus is paid, so that UpdateUI no longer offers the button for this result.
    _isResultADRewarded = true;
    if (_gameMode == EGameMode::Extra)
        GiveBonusDragonFruits();
    else
        GiveBonusDoublePoint();
    // Comes after the payment, since the new balance may change what can be bought.
    _upgradePanelUI->UpdateShopButtonBuyableState();
}

void InGameUI::GiveBonusDoublePoint()
{
    auto& player = PlayerData::Instance();
    // Must run before the scores are read for the call below, which passes the accumulated score
    // as it stands afterwards. A run of 300 points is passed as 600.
    player.UpdateGameScore();
    _upgradePanelUI->UpdateScoreForInGameUI(2 * player.CurrentGameScore(), player.AccumulateGameScore(), true);
}

void InGameUI::GiveBonusDragonFruits()
{
    // The run's count and the save are kept apart, so both get the fruits. Both are paid before
    // the next draw; otherwise the player would receive an amount other than the one on the
    // button.
    PlayerData::Instance().AddDragonFruit(_dragonFruitsADReward);
    GameSaveLoadManager::Instance().AddDragonFruit(_dragonFruitsADReward);
    ChangeDragonFruitADReward();
    UpdateResultUI();
}

void InGameUI::ChangeDragonFruitADReward()
{
    const Constant& tuning = *GameFactor::ConstantTable();
    // The + 1 lets the draw reach the maximum when Range leaves out its upper bound: limits of 1
    // and 3 become Range(1, 4), which gives 1, 2 or 3.
    _dragonFruitsADReward = Random::Range(tuning.Extra_ResultADBonusFruid_MIN, tuning.Extra_ResultADBonusFruid_MAX + 1);
}
