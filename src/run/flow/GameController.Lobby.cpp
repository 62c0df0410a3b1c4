/*
 * Holds the controller's work around the lobby: attack texts, the accumulated score, the dragon
 * view and the short lock on buttons. The texts are computed from PlayerData and the weapon
 * equipped by a character in the lobby, then sent to both the lobby and the run screens. ReInit
 * rebuilds these displays after the player's data has been initialised again. A few setters at the
 * end pass tuning values on to the ship and to GameFactor.
 */
#include "run/flow/GameController.h"

#include "dragons/pets/DragonManager.h"
#include "dragons/pets/DragonObject.h"
#include "dragons/screen/DragonSelection.h"
#include "dragons/screen/DragonUI.h"
#include "foundation/GameFactor.h"
#include "foundation/save/PlayerData.h"
#include "foundation/text/CustomStringInteger.h"
#include "foundation/text/TextFormat.h"
#include "run/ship/CharacterInGame.h"
#include "run/ship/WeaponData.h"
#include "screens/hud/InGameUI.h"
#include "screens/lobby/CharacterChangeUI.h"
#include "screens/lobby/CharacterInLobby.h"
#include "screens/lobby/MainUI.h"
#include "screens/lobby/PerspectiveUI.h"
#include "screens/shop/UpgradePanelUI.h"
#include "screens/shop/WeaponPanelUI.h"
#include "screens/shop/WeaponSelectUI.h"

namespace {

// The weapon's speed is added to the player's, whereas damage is multiplied by the weapon's
// coefficient. The character must have a weapon equipped, since the reference is followed
// unchecked.
float ShownAttackSpeedOf(const CharacterInLobby& character)
{
    return PlayerData::Instance().FinalAttackSpeed() + character.CurrentEquipWeapon->AttackSpeed;
}

} // namespace

void GameController::UpdateAttackDamageText()
{
    UpdateAttackDamageTextForSpecificChar(SelectedCharacter().CharacterSort());
}

void GameController::UpdateAttackDamageTextForSpecificChar(ECharacter charSort)
{
    const WeaponData& gun = *GetCharacterChangeUI().GetSpecificCharacterInLobby(charSort)->CurrentEquipWeapon;
    // The product loses its fraction when shown: a damage of 7 with a coefficient of 1.5 gives
    // 10.5 and reads 10.
    const float damage = PlayerData::Instance().FinalAttackDamage() * gun.BasicAttackCoefficient;
    const std::string& text = _customStringInteger->GetStringInteger(Truncate<std::int64_t>(damage));
    _perspectiveUI->UpdateAttackDamageText(text);
    _inGameUI->UpdateAttackDamageText(text);
}

void GameController::UpdateAttackSpeedText()
{
    const std::string text = FloatText(ShownAttackSpeedOf(SelectedCharacter()));
    _perspectiveUI->UpdateAttackSpeedText(text);
    _inGameUI->UpdateAttackSpeedText(text);
}

void GameController::UpdateAttackSpeedTextForSpecificChar(ECharacter charSort)
{
    const float speed = ShownAttackSpeedOf(*GetCharacterChangeUI().GetSpecificCharacterInLobby(charSort));
    _perspectiveUI->UpdateAttackSpeedText(FloatText(speed));
    _inGameUI->UpdateAttackSpeedText(_customStringInteger->GetStringInteger(Truncate<std::int64_t>(speed)));
}

void GameController::ChangeUnitBuyScroll()
{
    const CharacterInLobby& selected = SelectedCharacter();
    _weaponPanelUI->ChangeUnitBuyScroll(selected.LockFlag(), selected.CharacterSort());
}

// The order matters. PlayerData comes first because the later steps read it, and the attack texts
// follow the weapons and characters because they are computed from the equipped weapon.
void GameController::ReInit()
{
    PlayerData::Instance().Init();
    ReInitWeapons();
    GetCharacterChangeUI().ReInit();
    ChangeUnitBuyScroll();
    _weaponPanelUI->UpdateBuyableStateOfWeaponCell();

    UpdateAttackDamageText();
    UpdateAttackSpeedText();
    InitLanguage();
    _mainUI->ReInitSound();
    _mainUI->UpdateScoreUI();
    _dragonUI->Clear();
    _perspectiveUI->ReInit();
    _upgradePanelUI->ReInit();
    _upgradePanelUI->UpdateShopButtonBuyableState();
    SelectedCharacter().ChangeToSelectState();
    MakeDragonDefaultState();
}

void GameController::ReInitWeapons()
{
    for (const auto& [owner, cells] : _weaponPanelUI->WeaponSelectUIDic) {
        for (const Ref<WeaponSelectUI>& cell : cells)
            cell->ReInit();
    }
}

void GameController::UpdateAccumScoreInLobby(double addedValue)
{
    PlayerData& player = PlayerData::Instance();
    // The fraction is dropped and the gain is capped at MaxNum before it is added, so 1500.9 adds
    // 1500 if the cap is higher.
    const std::int64_t added = std::min(Truncate<std::int64_t>(addedValue), GameFactor::MaxNum);
    player.SetAccumScore(player.AccumulateGameScore() + added);
    // A link reward can be paid on the result screen, where the run's score must go on showing.
    _upgradePanelUI->UpdateScoreForInGameUI(0, player.AccumulateGameScore(), false);
    _upgradePanelUI->UpdateShopButtonBuyableState();
}

void GameController::UpdateScorePanel(std::int64_t accumScore, std::int64_t currentScore)
{
    // Passes true with a real run score, where UpdateAccumScoreInLobby passes false with a
    // placeholder 0.
    _upgradePanelUI->UpdateScoreForInGameUI(currentScore, accumScore, true);
    _upgradePanelUI->UpdateShopButtonBuyableState();
}

// Opens the dragon view; ExitDragonManagement is its counterpart and must follow to bring the
// lobby screens and camera back.
void GameController::ManageDragons()
{
    SwitchCameras(EView::Dragons);
    _mainUI->Hide();
    _perspectiveUI->Hide();
    _dragonSelection->Show();
    // The current dragon is dereferenced, so the selection must have one by now.
    _dragonUI->Show(*_dragonSelection->CurrentDragonObject());
}

void GameController::ExitDragonManagement()
{
    _mainUI->Show();
    _perspectiveUI->Show();
    _dragonUI->Hide();
    _dragonSelection->Hide();
    MakeDragonDefaultState();
    SwitchCameras(EView::Lobby);
}

// Switches every owned dragon off but leaves its visibility property alone, so ShowDragon can
// later tell which ones to bring back.
void GameController::HideDragon()
{
    DragonManager::Instance().DoForAllOwnDragon([](DragonObject& dragon) { dragon.Object().SetActive(false); });
    _perspectiveUI->HideDragonTimer();
}

void GameController::ShowDragon()
{
    DragonManager::Instance().DoForAllOwnDragon([](DragonObject& dragon) {
        // A dragon marked as not visible is left as it is, not switched off.
        if (dragon.Property()->IsVisiable())
            dragon.Object().SetActive(true);
    });
    _perspectiveUI->RefreshDragonTimer();
}

void GameController::MakeShopAndUpgradeUIDisable()
{
    SetLobbyButtonsEnabled(false);
    // Also keeps the back key from asking to quit, as ProcessBackKey checks this flag. The timer
    // below unlocks the buttons only; EnterLobby is what sets the flag again.
    MainFlag = false;
    StartRoutine(MakeShopAndUpgradeUIEnable());
}

Routine GameController::MakeShopAndUpgradeUIEnable()
{
    co_await WaitSeconds(BUTTON_LOCK_SECONDS);
    SetLobbyButtonsEnabled(true);
}

void GameController::SetLobbyButtonsEnabled(bool enabled)
{
    _perspectiveUI->MakeButtonEnabled(enabled);
    _mainUI->MakeButtonEnabled(enabled);
}

// The lobby must be up first: ReturnToMain shows the main and perspective screens, and the unit
// shop then opens on top of that state.
void GameController::GoToShopDirectlyFromInGameEndState()
{
    ReturnToMain();
    _mainUI->UpdateShopButtonAttachIntoCharacter(false);
    _perspectiveUI->ShowUnitShop();
}

// Has no effect while there is no ship, and the value is not kept for later; SetBulletDamage
// behaves the same way.
void GameController::SetMakingBulletSpeed(float inputValue)
{
    if (_ingameCharacter)
        _ingameCharacter->SetMakingBulletSpeed(inputValue);
}

void GameController::SetBulletDamage(int inputValue)
{
    if (_ingameCharacter)
        _ingameCharacter->SetBulletDamage(inputValue);
}

void GameController::SetObstacleHPDecisionValue(float inputValue)
{
    // Goes to a static setting, so it needs no ship.
    GameFactor::SetObstacleDamageDecisionValue(inputValue);
}
