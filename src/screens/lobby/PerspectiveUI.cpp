/*
 * Fills and drives the lobby's side panel. Init binds the scene objects and has to run before the
 * other methods, which rely on those references. Show and Hide switch the root object, while
 * Replay and PlayBackwards only run the slide tween. The dragon timer is fed from the saved data.
 */
#include "screens/lobby/PerspectiveUI.h"

#include "dragons/pets/DragonManager.h"
#include "dragons/pets/DragonTimer.h"
#include "engine/animation/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "foundation/InvalidDefine.h"
#include "foundation/save/GameSaveLoadManager.h"
#include "run/flow/GameController.h"
#include "screens/ScreenHelpers.h"
#include "screens/lobby/MainUI.h"

using Screens::OnClick;

void PerspectiveUI::Init(SceneObject& root, MainUI& mainUI)
{
    _root = root;
    _tweenForPerpectiveMainUI = Tweens::WithId(root.Child("Camera_Ch_Info"), PERSPECTIVE_MAIN_UI_MOVE_ID);

    const SceneObject& panel = root.Child("Panel");
    // The click keeps a reference to mainUI, so that object has to outlive this button.
    _unitShopButton = OnClick(panel, "Button_Unit", [&mainUI] { mainUI.OpenUnitShop(); });
    _upgradeButton = OnClick(panel, "Button_Upgrade", [] { GameController::Instance().MakeShopAndUpgradeUIDisable(); });
    _dragonButton = OnClick(panel, "Button_Dragon", [] { GameController::Instance().ManageDragons(); });
    _unitShopBuyableMark = panel.Child("Button_Unit/IconBuyMark");
    _upgradeShopBuyableMark = panel.Child("Button_Upgrade/IconBuyMark");
    _dragonShopBuyableMark = panel.Child("Button_Dragon/IconBuyMark");

    _attackDamageTextForMainUI = panel.GetInChildren<Text>("Bg_Info/Bg_Power");
    _attackSpeedTextForMainUI = panel.GetInChildren<Text>("Bg_Info/Bg_Speed");
    Screens::LocaliseStatTitles(panel.Child("Bg_Info"));

    _dragonTimer = panel.Get<DragonTimer>("BgTime");
    RefreshDragonTimer();
}

void PerspectiveUI::UpdateUI()
{
    // A hidden panel skips the lookup; a shown one follows HasDragon each frame, so the button
    // comes and goes with it.
    if (_root->IsActiveSelf())
        _dragonButton->Object().SetActive(DragonManager::Instance().HasDragon());
}

void PerspectiveUI::Show()
{
    _root->SetActive(true);
    _dragonTimer->Show();
}

void PerspectiveUI::Hide()
{
    _root->SetActive(false);
}

void PerspectiveUI::Replay()
{
    _tweenForPerpectiveMainUI->Restart();
}

void PerspectiveUI::PlayBackwards()
{
    _tweenForPerpectiveMainUI->PlayBackwards();
}

void PerspectiveUI::RefreshDragonTimer()
{
    const DragonData* sleeper = GameSaveLoadManager::Instance().SavedData.GetFirstSleepingDragon();
    // With no dragon asleep the pointer is null, and the timer gets InvalidDBIndex instead of an
    // index.
    _dragonTimer->Initialize(sleeper ? sleeper->dragonDBIndex : InvalidDefine::InvalidDBIndex);
}

void PerspectiveUI::HideDragonTimer()
{
    _dragonTimer->Hide();
}

// The dragon button is left out; UpdateUI governs it by visibility instead.
void PerspectiveUI::MakeButtonEnabled(bool enabled)
{
    _unitShopButton->SetInteractable(enabled);
    _upgradeButton->SetInteractable(enabled);
}

void PerspectiveUI::ShowUnitShop()
{
    // Going through the button's event also reaches listeners added besides the one bound in Init,
    // which a direct call to MainUI::OpenUnitShop would miss.
    _unitShopButton->OnClick.Invoke();
}

void PerspectiveUI::UpdateAttackDamageText(std::string_view text)
{
    _attackDamageTextForMainUI->SetText(text);
}

void PerspectiveUI::UpdateAttackSpeedText(std::string_view text)
{
    _attackSpeedTextForMainUI->SetText(text);
}
