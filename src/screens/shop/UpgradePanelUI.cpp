/*
 * Wires the buttons for the power and speed upgrades, writes levels, prices and points on several
 * panels, and works out the can-buy marks. Init has to run first, since it stores the other
 * screens and collects the widgets that the remaining methods write to. A click goes to
 * PlayerData, which decides whether the upgrade happens; on success the texts are rewritten, and
 * then the buttons and marks are worked out again from the new balance. The marks are derived from
 * the save, the lobby models and the gun cells at each call, so they are only as fresh as the last
 * one.
 */
#include "screens/shop/UpgradePanelUI.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "foundation/GameFactor.h"
#include "foundation/save/GameSaveLoadManager.h"
#include "foundation/save/PlayerData.h"
#include "foundation/tables/DataTableExtension.h"
#include "foundation/tables/Tables.h"
#include "foundation/text/GameTextManager.h"
#include "run/flow/GameController.h"
#include "screens/hud/InGameUI.h"
#include "screens/lobby/CharacterChangeUI.h"
#include "screens/lobby/CharacterInLobby.h"
#include "screens/lobby/MainUI.h"
#include "screens/lobby/PerspectiveUI.h"
#include "screens/shop/Points.h"
#include "screens/shop/WeaponPanelUI.h"
#include "screens/shop/WeaponSelectUI.h"

using Screens::Localise;
using Screens::Localised;
using Screens::PriceText;

namespace {

bool IsSpeedAtCap()
{
    return PlayerData::Instance().CurrentAttackSpeedUpgradeLevel() == PlayerData::MAX_ATTACK_SPEED_LEVEL;
}

// The marks test the plain price columns on every platform.

bool CanBuyNextGun(const WeaponPanelUI::GunCells& cells)
{
    // A cash gun's cell is loaded as buyable whether or not it is next in its chain, so cash guns
    // are left out here; otherwise one could light the mark out of turn.
    return std::ranges::any_of(cells, [](const WeaponSelectUI* cell) {
        return !cell->UnlockFlag() && cell->BuyableFlag() && !cell->CashWeaponFlag() &&
               Points::CanAfford(cell->Table().Weapon_Unlock_Point);
    });
}

/// Also sets the mark over the character's head.
bool MarkCharacterIfAffordable(CharacterInLobby& model)
{
    if (!model.BuyableFlag() || model.CashCharFlag())
        return false;
    const double price = CharacterTable::Get(model.CharacterSort())->UnlockPrice;
    const bool affordable = Points::CanAfford(price);
    // At a price of zero the mark over the head stays as it was, but the result still counts
    // towards the shop's mark.
    if (price > 0)
        model.UpdateCharBuableMarkState(affordable);
    return affordable;
}

bool CanBuyInDragonShop()
{
    const SaveData& save = GameSaveLoadManager::Instance().SavedData;
    // Enough fruit for a level-up lights the mark by itself, whatever the points are.
    if (save.DragonFruitCount >= GameFactor::ConstantTable()->FruitCost_DragonLevelUp)
        return true;
    return std::ranges::any_of(Dragon::dicTable(), [&save](const Dragon& dragon) {
        const DragonData* record = save.GetDraonData(dragon.TID);
        // A dragon without a record in the save counts as not yet unlocked.
        return !(record && record->unlock) && !DataTableExtension::IsFreeOwned(dragon) &&
               Points::CanAfford(DataTableExtension::GetPricePoint(dragon));
    });
}

} // namespace

void UpgradePanelUI::UpgradeWidgets::Add(const SceneObject& panel, std::string_view stat, std::function<void()> onClick)
{
    // The stat's name completes the child paths: "Power" finds Bg/Button_Upgrade_Power and
    // Bg/Panel_Info/Text_Level_Power. The price text is looked up beneath the button itself, so a
    // panel must follow this layout to sell an upgrade.
    Button& button = Screens::OnClick(panel, fmt::format("Bg/Button_Upgrade_{}", stat), std::move(onClick));
    _panels.push_back({.button = button,
                       .level = panel.GetInChildren<Text>(fmt::format("Bg/Panel_Info/Text_Level_{}", stat)),
                       .price = button.Object().GetInChildren<Text>("Upgrade_Cost/Cost_Text")});
}

void UpgradePanelUI::UpgradeWidgets::Show(int level, std::string_view price) const
{
    const std::string levelText = fmt::format("{} {}", Localised("FEATURED_TEXT_LEVEL"), level);
    for (const OnPanel& widgets : _panels) {
        widgets.level->SetText(levelText);
        widgets.price->SetText(price);
    }
}

void UpgradePanelUI::UpgradeWidgets::SetInteractable(bool interactable) const
{
    for (const OnPanel& widgets : _panels)
        widgets.button->SetInteractable(interactable);
}

void UpgradePanelUI::Init(SceneObject& inGamePanel, SceneObject& extraModeResultPanel, SceneObject& outGamePanel,
                          MainUI& mainUI, InGameUI& inGameUI, WeaponPanelUI& weaponPanelUI,
                          PerspectiveUI& perspectiveUI)
{
    _mainUI = &mainUI;
    _inGameUI = &inGameUI;
    _weaponPanelUI = &weaponPanelUI;
    _perspectiveUI = &perspectiveUI;

    // The result panel of the extra mode sells nothing, so it appears only in the text lists
    // below. The click handlers capture this, so the object has to outlive the buttons' listeners.
    for (const SceneObject* panel : {&inGamePanel, &outGamePanel}) {
        _power.Add(*panel, "Power", [this] { UpgradeAttackDamage(); });
        _speed.Add(*panel, "Speed", [this] { UpgradeAttackSpeed(); });
    }
    _runScoreTexts = {inGamePanel.GetInChildren<Text>("Bg/Text_Add"),
                      extraModeResultPanel.GetInChildren<Text>("Bg/Text_Add")};
    _pointsTexts = {inGamePanel.GetInChildren<Text>("Bg/Wealth/Text_Acc"),
                    extraModeResultPanel.GetInChildren<Text>("Bg/Wealth/Text_Acc"),
                    outGamePanel.GetInChildren<Text>("Bg/Wealth/Text_Accum"), mainUI.AccumScorePanel()};

    Localise(outGamePanel, "Bg/Panel_Info/Shooting1", "FEATURED_TEXT_SHOOTING");
    Localise(outGamePanel, "Bg/Panel_Info/Shooting2", "FEATURED_TEXT_SHOOTING");
    Localise(outGamePanel, "Bg/Panel_Info/Speed", "FEATURED_TEXT_SPEED");
    Localise(outGamePanel, "Bg/Panel_Info/Power", "FEATURED_TEXT_POWER");
    // Comes last because it writes to the widgets gathered above.
    ReInit();
}

void UpgradePanelUI::ReInit()
{
    UpdateUI();
    ShowPoints(PlayerData::Instance().AccumulateGameScore());
}

void UpgradePanelUI::UpdateUI()
{
    const auto& player = PlayerData::Instance();
    const int powerLevel = player.CurrentAttackDamageUpgradeLevel();
    const int speedLevel = player.CurrentAttackSpeedUpgradeLevel();
    // The texts are rebuilt only when a level or the language differs from what was last shown. A
    // text that came to depend on anything else would need that value in this key, or it would
    // stay stale until one of these three changed.
    if (!_shownLevels.ChangeTo({powerLevel, speedLevel, Screens::Texts().GetLanguageStringKey()}))
        return;

    // Power has no maximum state: at its cap it goes on showing a price.
    _power.Show(powerLevel, PriceText(player.GetAttackDamageUpgradeCost()));
    if (IsSpeedAtCap())
        SetSpeedButtonMaxState();
    else
        _speed.Show(speedLevel, PriceText(player.GetAttackSpeedUpgradeCost()));
}

void UpgradePanelUI::SetSpeedButtonMaxState()
{
    // At the cap there is no next price, so the button is switched off and the word for the
    // maximum stands in the price's place. UpdateUpgradeButtons tests the cap as well, so a later
    // refresh does not switch the button on again.
    UpdateSpeedButton(false);
    _speed.Show(PlayerData::MAX_ATTACK_SPEED_LEVEL, Localised("FEATURED_TEXT_MAX"));
}

void UpgradePanelUI::UpdateScoreForInGameUI(std::int64_t currentScore, std::int64_t accumScore,
                                            bool inGameScoreBoardUpdateFlag)
{
    // Without the flag the run's score texts keep what they last showed, while the points are
    // rewritten either way.
    if (inGameScoreBoardUpdateFlag) {
        for (Text* text : _runScoreTexts)
            text->SetText(Screens::ShortNumber(currentScore));
    }
    ShowPoints(accumScore);
}

void UpgradePanelUI::ShowPoints(std::int64_t points)
{
    for (Text* text : _pointsTexts)
        text->SetText(Screens::ShortNumber(points));
}

void UpgradePanelUI::UpgradeAttackDamage()
{
    if (PlayerData::Instance().UpgradeAttackDamage())
        RefreshAfterUpgrade();
}

void UpgradePanelUI::UpgradeAttackSpeed()
{
    if (PlayerData::Instance().UpgradeAttackSpeed())
        RefreshAfterUpgrade();
}

void UpgradePanelUI::RefreshAfterUpgrade()
{
    ReInit();
    GameController::Instance().UpdateAttackDamageText();
    GameController::Instance().UpdateAttackSpeedText();
    // Follows the payment, because the smaller balance can put the other upgrade, a gun, a
    // character or a dragon out of reach.
    UpdateShopButtonBuyableState();
}

void UpgradePanelUI::UpdateShopButtonBuyableState()
{
    _perspectiveUI->SetUpgradeShopBuyableMark(UpdateUpgradeButtons());

    const bool unitShopMark = UpdateUnitMarks();
    _perspectiveUI->SetUnitShotBuyableMark(unitShopMark);
    _inGameUI->SetBuyableMarkerUnitShop(unitShopMark);

    const bool dragonShopMark = CanBuyInDragonShop();
    _perspectiveUI->SetDragonShotBuyableMark(dragonShopMark);
    _inGameUI->SetBuyableMarkerDragonShop(dragonShopMark);
}

bool UpgradePanelUI::UpdateUpgradeButtons()
{
    const auto& player = PlayerData::Instance();
    const auto points = static_cast<float>(player.AccumulateGameScore());
    const bool powerAffordable = player.GetAttackDamageUpgradeCost() <= points;
    // At the cap this is false however many points there are, so a maxed speed neither enables its
    // button nor lights the shop's mark.
    const bool speedAffordable = !IsSpeedAtCap() && player.GetAttackSpeedUpgradeCost() <= points;
    UpdatePowerButton(powerAffordable);
    UpdateSpeedButton(speedAffordable);
    return powerAffordable || speedAffordable;
}

bool UpgradePanelUI::UpdateUnitMarks()
{
    bool anyAffordable = false;
    for (CharacterInLobby* model : _mainUI->GetCharacterChangeUI().GetAllCharacterInLobby()) {
        // The |= evaluates its right side for each model, even after one was affordable. A
        // short-circuiting || would skip MarkCharacterIfAffordable for the later ones and leave
        // the marks over their heads out of date. The guns of a locked character are not
        // considered, only the character itself.
        anyAffordable |= model->LockFlag() ? MarkCharacterIfAffordable(*model)
                                           : CanBuyNextGun(_weaponPanelUI->GetWeaponList(model->CharacterSort()));
    }
    return anyAffordable;
}
