/*
 * Drives the dragon screen as a small state machine: a status decides which buttons are visible,
 * and the buttons move it on. Browsing is Normal; LevelUp spends fruit and starts a roll, whose
 * callback leads to ConfirmRolling, where the player re-rolls or confirms back to Normal. One
 * entry is current at a time, and its update callback points at this screen for just that long.
 * Amounts are polled in Update, while the button set changes only with the status. Initialize must
 * run before the first Show, as it prepares the stat rows too.
 */
#include "dragons/screen/DragonUI.h"

#include "dragons/pets/IDragonUIData.h"
#include "dragons/screen/DragonInfoUI.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "foundation/GameFactor.h"
#include "foundation/save/GameSaveLoadManager.h"
#include "foundation/save/PlayerData.h"
#include "foundation/text/GameTextManager.h"
#include "foundation/text/TextFormat.h"
#include "foundation/utility/Extension.h"
#include "run/flow/GameController.h"
#include "screens/ScreenHelpers.h"
#include "screens/shop/Points.h"
#include "screens/shop/UpgradePanelUI.h"
#include "services/ads/ADServiceManager.h"

namespace {

int LevelUpFruitCost()
{
    return GameFactor::ConstantTable()->FruitCost_DragonLevelUp;
}

} // namespace

void DragonUI::Awake()
{
    _parts.backButton->OnClick.Bind([] { GameController::Instance().ExitDragonManagement(); });
    _parts.prevButton->OnClick.Bind([this] { Generic::Extension::SafeInvoke(_onPrev); });
    _parts.nextButton->OnClick.Bind([this] { Generic::Extension::SafeInvoke(_onNext); });
    _parts.levelUpButton->OnClick.Bind([this] { LevelUp(); });
    _parts.retryButton->OnClick.Bind([this] { Retry(); });
    _parts.confirmButton->OnClick.Bind([this] { Confirm(); });
    _parts.payForPointButton->OnClick.Bind([this] { PayForPoint(); });
}

void DragonUI::Initialize(Action onPrev, Action onNext)
{
    _onPrev = std::move(onPrev);
    _onNext = std::move(onNext);
    _parts.dragonInfoUI->Initialize();

    GameTextManager& texts = GameController::Instance().GetGameTextManager();
    texts.Localise(_parts.confirmButton->Object().GetInChildren<Text>(), "FEATURED_TEXT_CONFIRM");
    texts.Localise(*_parts.retryText, "FEATURED_TEXT_REROLL");
    texts.Localise(*_parts.levelUpText, "FEATURED_TEXT_LEVELUP");
    Clear();
}

void DragonUI::Clear()
{
    // Comes first, so that a reward still on its way cannot start a roll on the emptied screen.
    CancelPendingRetry();
    SetCurrentDragonUIData(nullptr);
    _parts.dragonInfoUI->ChangeDragon(nullptr);
    _rollingRetryCount = 0;
    SetStatus(EStatus::None);
}

void DragonUI::Show(IDragonUIData& dragonUIData)
{
    if (!GameController::NoADFlag())
        ADServiceManager::Instance().HideBanner();
    GameController::Instance().SetMainUIStatus(false);

    Object().SetActive(true);
    UpdateDragonUI(dragonUIData);
    _parts.levelUpFruitCountText->SetText(FormatText(Screens::Localised("UI_TEXT_MULTI"), LevelUpFruitCost()));
    // The screen may be opened after this frame's updates, and must not be drawn with the last visit's amounts.
    Update();
}

void DragonUI::Hide()
{
    // Takes the callback off the entry and leaves Update with nothing to do.
    SetCurrentDragonUIData(nullptr);
    Object().SetActive(false);
    GameController::Instance().SetMainUIStatus(true);
    if (!GameController::NoADFlag())
        ADServiceManager::Instance().ShowBanner();
}

void DragonUI::UpdateDragonUI(IDragonUIData& dragonUIData)
{
    // The entry is set before the status, because the buttons' visibility, price and level-up
    // check are all read from it.
    SetCurrentDragonUIData(&dragonUIData);
    SetStatus(EStatus::Normal);
    _parts.dragonInfoUI->ChangeDragon(dragonUIData.Property());
}

void DragonUI::SetCurrentDragonUIData(IDragonUIData* dragonUIData)
{
    // The outgoing entry loses its callback first; otherwise a later change to it would reset the
    // buttons while another entry is shown. In this order the same entry can also be set again and
    // end up with its callback.
    if (_currentDragonUIData)
        _currentDragonUIData->SetOnUpdatedData({});
    _currentDragonUIData = dragonUIData;
    if (dragonUIData)
        dragonUIData->SetOnUpdatedData([this] { SetStatus(EStatus::Normal); });
}

void DragonUI::Update()
{
    if (!_currentDragonUIData)
        return;
    const std::int64_t points = PlayerData::Instance().AccumulateGameScore();
    _parts.currentPointText->SetText(Screens::ShortNumber(points));
    _parts.dragonFruitText->SetText(GameSaveLoadManager::Instance().SavedData.DragonFruitUIText());
    // Repeated each frame, since a video may become available while the player is deciding.
    if (_status == EStatus::ConfirmRolling)
        RefreshRetryView();
}

void DragonUI::SetStatus(EStatus status)
{
    _status = status;
    SetButtonUIVisible(status);
}

void DragonUI::SetButtonUIVisible(EStatus status) const
{
    const bool isBrowsing = status == EStatus::Normal;
    for (const Button* button : {_parts.backButton, _parts.prevButton, _parts.nextButton})
        button->Object().SetActive(isBrowsing);
    _parts.retryButton->Object().SetActive(status == EStatus::ConfirmRolling);
    _parts.confirmButton->Object().SetActive(status == EStatus::ConfirmRolling || status == EStatus::None);
    // Selling and levelling exclude each other: this button needs an owned dragon, the point
    // button one that is not owned. An entry without a dragon never gets this one.
    _parts.levelUpButton->Object().SetActive(isBrowsing && IsEntryOwned());
    _parts.levelUpButton->SetInteractable(CanLevelUp());
    RefreshPointButton();
}

const DragonProperty* DragonUI::EntryProperty() const
{
    return _currentDragonUIData ? _currentDragonUIData->Property() : nullptr;
}

bool DragonUI::IsEntryOwned() const
{
    const DragonProperty* property = EntryProperty();
    return property && property->IsOnwed();
}

/// A dragon whose every stat is at its maximum is not rolled for: the roll would take the fruit and gain nothing.
bool DragonUI::CanLevelUp() const
{
    const DragonProperty* property = EntryProperty();
    const bool canGain = !property || !property->Data().IsEveryStatMax();
    return canGain && GameSaveLoadManager::Instance().SavedData.DragonFruitCount >= LevelUpFruitCost();
}

void DragonUI::RefreshPointButton() const
{
    Button& button = *_parts.payForPointButton;
    // No entry counts as a price of 0, which hides the button and returns early. The dereference
    // below is therefore reached only with an entry.
    const double price = _currentDragonUIData ? _currentDragonUIData->PricePoint() : 0;
    const bool isForSale = price > 0 && !IsEntryOwned();
    button.Object().SetActive(isForSale);
    if (!isForSale)
        return;
    button.SetInteractable(Points::CanAfford(price));
    button.Object().GetInChildren<Text>().SetText(_currentDragonUIData->PayWithPointButtonText());
}

int DragonUI::MaxRollingRetryCount()
{
    return GameFactor::ConstantTable()->Max_Reroll;
}

void DragonUI::RefreshRetryView() const
{
    // With a limit of 3, the counts 0 to 2 leave the button usable and 3 disables it, even if a
    // video is ready.
    _parts.retryButton->SetInteractable(_rollingRetryCount < MaxRollingRetryCount() &&
                                        ADServiceManager::Instance().GetRewardBasedVideoAvailableState());
    _parts.retryCountText->SetText(FormatText("{0}/{1}", _rollingRetryCount, MaxRollingRetryCount()));
}

/// The fruit is spent before the roll, so that closing the game over a poor roll cannot make it free: closing keeps
/// the roll instead. The payment and the roll that follows reach the disk in this frame's one write of the settings,
/// so that no end of the game can keep the one without the other.
void DragonUI::LevelUp()
{
    GameSaveLoadManager::Instance().AddDragonFruit(-LevelUpFruitCost());
    StartRolling(true);
    GameController::Instance().GetUpgradePanelUI().UpdateShopButtonBuyableState();
}

void DragonUI::StartRolling(bool refreshRollingCount)
{
    // The paid roll counts as 0 re-rolls. A re-roll is counted here, when it starts, so a video
    // closed without a reward uses up none.
    _rollingRetryCount = refreshRollingCount ? 0 : _rollingRetryCount + 1;
    // Only the buttons change. During a re-roll the status is still ConfirmRolling, so Update goes
    // on refreshing the retry view behind the hidden button.
    SetButtonUIVisible(EStatus::Rolling);
    _parts.dragonInfoUI->Roll([this] {
        // Brings the count and the button up to date before SetStatus makes them visible.
        RefreshRetryView();
        SetStatus(EStatus::ConfirmRolling);
    });
}

void DragonUI::Retry()
{
    _parts.retryButton->SetInteractable(false);
    // Away from a phone the re-roll starts at once, with no video.
    if (!Application::IsPhone()) {
        StartRolling(false);
        return;
    }
    GameController& game = GameController::Instance();
    _awaitsRetryReward = true;
    // Both handlers are in place before the video is shown. The reward clears the flag and rolls;
    // a close that follows then finds nothing to cancel.
    game.RewardADRewardRecivedEvent = [this] {
        _awaitsRetryReward = false;
        StartRolling(false);
    };
    // Closing without a reward withdraws the reward handler, and either way the next video is
    // requested for a later re-roll.
    game.RewardADCloseEvent = [this] {
        CancelPendingRetry();
        ADServiceManager::Instance().RequestRewardBasedVideo();
    };
    ADServiceManager::Instance().ShowRewardBasedVideo();
}

/// A reward that came after the roll has been settled would be a level-up for free.
void DragonUI::CancelPendingRetry()
{
    // The flag tells whether the controller's handler is still the one this screen set. Clearing
    // the handler without that test could wipe out one set by another part of the game. The
    // exchange makes a second call harmless.
    if (std::exchange(_awaitsRetryReward, false))
        GameController::Instance().RewardADRewardRecivedEvent = nullptr;
}

void DragonUI::ConfirmPaidRoll()
{
    // Asks the save and not the status: a roll is saved as waiting when it starts, so one whose
    // rows are still turning is kept as well.
    if (GameSaveLoadManager::Instance().SavedData.WaitingLevelUpRoll)
        Confirm();
}

void DragonUI::Confirm()
{
    // The reward is withdrawn before the roll is settled, so that it cannot start another roll
    // afterwards.
    CancelPendingRetry();
    _parts.dragonInfoUI->ConfirmRolliong();
    // Comes after the confirmation, so that the level-up button is judged by the save as it stands
    // once the roll has been kept.
    SetStatus(EStatus::Normal);
}

void DragonUI::PayForPoint() const
{
    // The action may be unset, for an entry that is not for sale; then the press does nothing.
    if (_currentDragonUIData)
        Generic::Extension::SafeInvoke(_currentDragonUIData->PayWithPointAction());
}
