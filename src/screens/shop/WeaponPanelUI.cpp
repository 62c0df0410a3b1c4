/*
 * Builds a cell for each gun once, then browses the characters by moving those cells between a
 * listed and an unlisted parent. The carousel holds the selection, while _charSort remembers the
 * character last shown, and the buy button, the covers and the attack picture all work from it.
 * Buying a character goes from the question to the payment, then to the lobby model and the gun
 * chain, then to the save, and at the end to the displays. Init has to finish before the rest is
 * used, since the lists and widgets are filled there.
 */
#include "screens/shop/WeaponPanelUI.h"

#include "engine/animation/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "foundation/save/GameSaveLoadManager.h"
#include "foundation/save/PlayerData.h"
#include "foundation/tables/CharacterTable.h"
#include "foundation/tables/WeaponTable.h"
#include "run/flow/GameController.h"
#include "screens/ScreenHelpers.h"
#include "screens/lobby/CharacterChangeUI.h"
#include "screens/lobby/CharacterInLobby.h"
#include "screens/popups/PopupController.h"
#include "screens/shop/CharacterSelectUI.h"
#include "screens/shop/Points.h"
#include "screens/shop/WeaponSelectUI.h"
#include "services/ads/ADServiceManager.h"
#include "services/gameservice/GameServiceMangerForKorvani.h"
#include "services/statistics/StatisticsToolManager.h"

using Screens::Localised;
using Screens::OnClick;

namespace {

constexpr std::string_view WEAPON_BASIC_CELL_POS = "Scroll View/Viewport/Content/Shop_Gun";

// Two of the characters bring an achievement; the statistics event is sent whichever one was
// bought.
void ReportCharacterPurchase(ECharacter character)
{
    if (character == ECharacter::MingMing)
        GameServiceMangerForKorvani::Instance().UnlockAchivement(EAchievment::FirstCharBuy);
    else if (character == ECharacter::BoomShaka)
        GameServiceMangerForKorvani::Instance().UnlockAchivement(EAchievment::LastCharBuy);
    StatisticsToolManager::Instance().SendCharUnlockEvent(EEventKey::InGameCashCharUnlock);
}

} // namespace

void WeaponPanelUI::Init(SceneObject& weaponPanel)
{
    _weaponTypeRoot = weaponPanel.Child("Type").SetActive(false);
    _weaponInfoTween = Tweens::WithId(*_weaponTypeRoot, WEAPON_INFO_TWEEN_ID);
    _inGameShopScorePanel = weaponPanel.Child("Wealth");
    _inGameShopScoreText = _inGameShopScorePanel->GetInChildren<Text>();
    _scrollRect = weaponPanel.GetInChildren<ScrollView>();
    _characterName = weaponPanel.GetInChildren<Text>("TextCharacterName");

    _characterBuyButton = OnClick(weaponPanel, "Button", [this] { AskToBuyCharacter(); });
    _characterBuyButtonText = _characterBuyButton->Object().GetInChildren<Text>();
    _leftButton = OnClick(weaponPanel, "Button_Left", [this] { Step(false); });
    _rightButton = OnClick(weaponPanel, "Button_Right", [this] { Step(true); });
    OnClick(weaponPanel, "Button_Close", [this] { Close(); });
    Screens::Localise(weaponPanel, "Button", "ui_done_buy");

    BuildCells(weaponPanel.Child(WEAPON_BASIC_CELL_POS));
    // Needs the complete lists: equipping a gun walks through its owner's cells to unequip the
    // others.
    EquipBasicWeapon();
}

void WeaponPanelUI::BuildCells(SceneObject& templateCell)
{
    UsedScrollCellRoot = templateCell.Parent();
    UnusedScrollCellRoot = Scene::Create("UnusedScrollCellRoot");

    for (const WeaponTable& gun : WeaponTable::dicTable()) {
        SceneObject& object = Resources::Instantiate(templateCell);
        object.SetName(fmt::format("{}_{}", templateCell.Name(), gun.TID));
        // Parked out of the list until ChangeUnitBuyScroll lists the cells of the character being
        // shown.
        ListCell(object, false);

        auto& cell = object.Get<WeaponSelectUI>();
        cell.Init(*this, gun);
        WeaponSelectUIDic[gun.Owner()].emplace_back(cell);
        // A negative value ends the gun chain and names a character instead of a gun, so this
        // gun's owner also gets an offer cell.
        if (gun.NEXT_Unlock_TID < 0)
            AddOfferCell(gun);
    }
    // Goes only after the loop, since each cell is copied from it.
    templateCell.Destroy();
}

void WeaponPanelUI::AddOfferCell(const WeaponTable& lastGun)
{
    auto& offer = Resources::Instantiate(OFFER_CELL_TEMPLATE).Get<CharacterSelectUI>();
    ListCell(offer.Object(), false);
    // The offered character is the next one in the carousel.
    offer.Init(*CharacterTable::Get(-lastGun.NEXT_Unlock_TID), [this] {
        // The step comes first because AskToBuyCharacter asks about _charSort, which has to be the
        // offered character by then.
        Step(true);
        AskToBuyCharacter();
    });
    CharacterSelectUIDic[lastGun.Owner()] = offer;
}

void WeaponPanelUI::EquipBasicWeapon()
{
    for (const auto& [owner, cells] : WeaponSelectUIDic) {
        for (WeaponSelectUI* cell : cells) {
            // Despite its name, the flag marks the gun that the save has equipped, which need not
            // be the basic one. Equipping it again puts the right gun on the lobby model.
            if (cell->BasicWeaponFlag)
                cell->EquipWeapon();
        }
    }
}

void WeaponPanelUI::Open()
{
    _scrollRect->SetOffset(0);
    // Has to precede ShowAndHideWeaponInfoPanel, which picks the picture by _charSort.
    ShowSelectedCharacter();
    EnableShopWealthPanel();
    ShowAndHideWeaponInfoPanel(true);
    ADServiceManager::Instance().HideBanner();
    GameController::Instance().HideDragon();
}

void WeaponPanelUI::Close()
{
    auto& game = GameController::Instance();
    MakeRotateButtonDisable();
    game.GetCharacterChangeUI().InitLobbyChar();
    // Open hides the banner without a condition, but it comes back only when NoADFlag is not set.
    if (!GameController::NoADFlag())
        ADServiceManager::Instance().ShowBanner();
    game.ShowDragon();
    ShowAndHideWeaponInfoPanel(false);
}

void WeaponPanelUI::Step(bool toTheRight)
{
    _scrollRect->SetOffset(0);
    CharacterChangeUI& carousel = GameController::Instance().GetCharacterChangeUI();
    // A press while the carousel reports a move only scrolls the list back to its start; the
    // selection and the cells stay as they are.
    if (carousel.MovedFlag())
        return;
    if (toTheRight)
        carousel.MoveRight(false);
    else
        carousel.MoveLeft(false);
    ShowSelectedCharacter();
    ChangeWeaponInfoObj(_charSort);
}

void WeaponPanelUI::ShowSelectedCharacter()
{
    GameController::Instance().ChangeUnitBuyScroll();
    // For an unlocked character, ChangeUnitBuyScroll below uncovers the guns whatever they cost,
    // so the covers are worked out once more against the balance.
    UpdateBuyableStateOfWeaponCell();
}

void WeaponPanelUI::ChangeUnitBuyScroll(bool charLockFlag, ECharacter characterSort)
{
    ChangeBuyableButtonState(characterSort, charLockFlag);
    for (WeaponSelectUI* cell : GetWeaponList(characterSort)) {
        if (charLockFlag)
            cell->MakeDisable();
        else
            cell->MakeEnable();
    }

    for (const auto& [owner, cells] : WeaponSelectUIDic) {
        for (WeaponSelectUI* cell : cells)
            ListCell(cell->Object(), owner == characterSort);
    }
    // The offers of all owners are refreshed, not just the one being listed, so a hidden offer
    // does not keep an old state.
    for (const auto& [owner, offer] : CharacterSelectUIDic) {
        ListCell(offer->Object(), owner == characterSort);
        offer->UpdateWithGameSaveData();
    }
    MakeRotateButtonEnable();
}

void WeaponPanelUI::ListCell(SceneObject& cell, bool listed) const
{
    cell.SetActive(listed);
    cell.SetParent(listed ? UsedScrollCellRoot : UnusedScrollCellRoot, EKeep::LocalPose);
}

void WeaponPanelUI::ChangeBuyableButtonState(ECharacter characterSort, bool lockFlag)
{
    // Later calls without a character argument, such as PurchaseCharacter and
    // UpdateBuyableStateOfWeaponCell, act on the character stored here.
    _charSort = characterSort;
    const CharacterTable& character = *CharacterTable::Get(characterSort);
    _characterName->SetText(Localised(character.CharacterName));

    _characterBuyButton->SetInteractable(lockFlag);
    _characterBuyButtonText->SetText(lockFlag ? Screens::PriceText(character.PlatformPrice())
                                              : Localised("ui_done_buy"));
    _scrollRect->SetEnabled(!lockFlag);
    if (!lockFlag)
        UpdateBuyableStateOfWeaponCell();
}

void WeaponPanelUI::UpdateBuyableStateOfWeaponCell()
{
    // A locked character's guns keep the covers from ChangeUnitBuyScroll. Without this return a
    // cash gun would be uncovered, since GetBuyableState is true for it whoever owns the
    // character.
    if (GameController::Instance().SelectedCharacter().LockFlag())
        return;
    for (WeaponSelectUI* cell : GetWeaponList(_charSort)) {
        // For an owned gun MakeDisable does nothing, so it stays uncovered and can still be
        // equipped even when this test fails.
        if (cell->GetBuyableState())
            cell->MakeEnable();
        else
            cell->MakeDisable();
    }
}

WeaponSelectUI* WeaponPanelUI::GetSpecificWeaponSelectUIByTid(int weaponTid) const
{
    const WeaponTable* gun = WeaponTable::Get(weaponTid);
    if (!gun)
        return nullptr;
    // Once Init has run, the search finds its cell, as BuildCells makes one for each gun in the
    // table and files it under the gun's owner.
    return *std::ranges::find(GetWeaponList(gun->Owner()), weaponTid, &WeaponSelectUI::TidAboundWeaponTable);
}

void WeaponPanelUI::EnableShopWealthPanel()
{
    _inGameShopScorePanel->SetActive(true);
    _inGameShopScoreText->SetText(Screens::ShortNumber(PlayerData::Instance().AccumulateGameScore()));
}

void WeaponPanelUI::DisableShopWealthPanel()
{
    _inGameShopScorePanel->SetActive(false);
}

void WeaponPanelUI::MakeRotateButtonEnable()
{
    ShowBrowsingWidgets(true);
}

void WeaponPanelUI::MakeRotateButtonDisable()
{
    // Does more than reverse MakeRotateButtonEnable: it also hides the points, which is why Open
    // shows them again by a call of its own.
    ShowBrowsingWidgets(false);
    DisableShopWealthPanel();
    GameController::Instance().UpdateAttackDamageText();
    GameController::Instance().UpdateAttackSpeedText();
}

void WeaponPanelUI::ShowBrowsingWidgets(bool show)
{
    _scrollRect->Object().SetActive(show);
    _leftButton->Object().SetActive(show);
    _rightButton->Object().SetActive(show);
}

void WeaponPanelUI::ShowAndHideWeaponInfoPanel(bool show)
{
    _weaponTypeRoot->SetActive(show);
    if (show) {
        _weaponInfoTween->Restart();
        ChangeWeaponInfoObj(_charSort);
    } else {
        _weaponInfoTween->Rewind();
    }
}

void WeaponPanelUI::ChangeWeaponInfoObj(ECharacter character)
{
    // The pictures are named after the character's number, so the character with value 2 shows the
    // child called "2" and hides its siblings.
    const std::string name = std::to_string(static_cast<int>(character));
    for (SceneObject* picture : _weaponTypeRoot->Children())
        picture->SetActive(picture->Name() == name);
}

void WeaponPanelUI::AskToBuyCharacter()
{
    const CharacterTable& character = *CharacterTable::Get(_charSort);
    // The callback carries no character; PurchaseCharacter reads _charSort when the answer comes
    // and checks the lock and buyable states again.
    PopupController::Instance().AskToBuy(Localised(character.CharacterName), character.PlatformPrice(),
                                         [this] { PurchaseCharacter(); });
}

void WeaponPanelUI::PurchaseCharacter()
{
    CharacterInLobby& model = *GameController::Instance().GetCharacterChangeUI().GetSpecificCharacterInLobby(_charSort);
    if (!model.LockFlag())
        return;
    if (!model.BuyableFlag()) {
        PopupController::Instance().Tell("ui_Unlock_NewCharacter_Popup");
        return;
    }
    const double price = CharacterTable::Get(_charSort)->PlatformPrice();
    // A price of zero or less stops here, because TryPay would accept zero from any balance that
    // is not negative.
    if (price <= 0 || !Points::TryPay(price))
        return;

    // The points are already spent here, so no early return may come between this and
    // UnlockCharacter, or the player would have paid without the character being saved.
    model.ProcessBuySucess();
    ProcessBuySucess();
    ReportCharacterPurchase(_charSort);
    GameSaveLoadManager::Instance().UnlockCharacter(_charSort);
    RefreshAfterPurchase();
}

/// The chain goes on from the new character's basic gun, whichever gun it holds.
void WeaponPanelUI::ProcessBuySucess()
{
    for (WeaponSelectUI* cell : GetWeaponList(_charSort)) {
        if (cell->IsBasicGun())
            cell->UnlockNextProduct();
    }
    // The character now counts as owned, so the button goes dead, the list scrolls again and the
    // covers follow the remaining points.
    ChangeBuyableButtonState(_charSort, false);
}

void WeaponPanelUI::RefreshAfterPurchase()
{
    const auto& player = PlayerData::Instance();
    GameController::Instance().UpdateScorePanel(player.AccumulateGameScore(), player.CurrentGameScore());
    EnableShopWealthPanel();
    UpdateBuyableStateOfWeaponCell();
}
