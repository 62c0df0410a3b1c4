/*
 * Takes over the objects that SceneLoader built, sets up the game scene with them and then drives
 * the screens once a frame. Init does the whole setup in one fixed order: scene objects and
 * cameras first, then the screens, the dragons and the field, and last the texts, the ship and the
 * services that rely on them. The character selected in the lobby decides which ship is active in
 * the run and which weapon it carries. Small helpers switch the cameras and move the dragons
 * between lobby and run, using the ship that was chosen last.
 */
#include "run/flow/GameController.h"

#include "dragons/pets/DragonManager.h"
#include "dragons/pets/DragonPosition.h"
#include "dragons/screen/DragonSelection.h"
#include "dragons/screen/DragonUI.h"
#include "engine/render/Camera.h"
#include "foundation/TagAndLayerInfo.h"
#include "foundation/save/GameSaveLoadManager.h"
#include "foundation/save/PlayerData.h"
#include "foundation/sound/SoundController.h"
#include "foundation/text/CustomStringInteger.h"
#include "foundation/text/GameTextManager.h"
#include "run/attack/CharacterAttackPropertyBase.h"
#include "run/camera/CameraHandler.h"
#include "run/effects/FireEffectController.h"
#include "run/effects/HitEffectController.h"
#include "run/flow/SceneLoader.h"
#include "run/ground/Background.h"
#include "run/ship/CharacterInGame.h"
#include "run/ship/MoveHandler.h"
#include "screens/hud/InGameUI.h"
#include "screens/lobby/CharacterChangeUI.h"
#include "screens/lobby/CharacterInLobby.h"
#include "screens/lobby/MainUI.h"
#include "screens/lobby/PerspectiveUI.h"
#include "screens/popups/PopupController.h"
#include "screens/shop/UpgradePanelUI.h"
#include "screens/shop/WeaponPanelUI.h"
#include "services/ads/ADServiceManager.h"
#include "services/gameservice/GameServiceMangerForKorvani.h"
#include "services/promotion/PendingReward.h"

namespace {

// A platform not named here counts as Android, so it gets the back key in Update, as the editor
// does.
EPlatform PlatformSortOf(ERuntimePlatform platform)
{
    switch (platform) {
    case ERuntimePlatform::Ios: return EPlatform::Ios;
    case ERuntimePlatform::Editor: return EPlatform::Editor;
    default: return EPlatform::Android;
    }
}

} // namespace

GameController::GameController()
    : _customStringInteger(std::make_unique<FrameWork::CustomStringInteger>()),
      _perspectiveUI(std::make_unique<PerspectiveUI>()), _mainUI(std::make_unique<MainUI>()),
      _inGameUI(std::make_unique<InGameUI>()), _upgradePanelUI(std::make_unique<UpgradePanelUI>()),
      _weaponPanelUI(std::make_unique<WeaponPanelUI>())
{
}

// Defined here because the owned screens are incomplete types in the header, and unique_ptr needs
// the full type to delete them.
GameController::~GameController() = default;

bool GameController::NoADFlag()
{
    return GameSaveLoadManager::Instance().SavedData.NoAD;
}

CharacterChangeUI& GameController::GetCharacterChangeUI() const
{
    return _mainUI->GetCharacterChangeUI();
}

InGameSceneEffectUI& GameController::GetInGameSceneEffectUI() const
{
    return _inGameUI->GetInGameSceneEffectUI();
}

SceneObject& GameController::Indicator() const
{
    return _mainUI->Indicator();
}

// Asks the carousel anew at each call, so the answer can differ from the battle ship until
// SetBattleCharacter has run again.
CharacterInLobby& GameController::SelectedCharacter() const
{
    return GetCharacterChangeUI().GetCurrentSelectedCharacterInLobby();
}

void GameController::Init()
{
    Input::SetMultiTouchEnabled(false);
    MainFlag = true;
    PopupController::Instance().Init();
    TakeOverLoadedScene();
    _platformSort = PlatformSortOf(Application::Platform());
    _customStringInteger->Init();
    PlayerData::Instance().Init();

    InitCameras();
    InitScreens();
    InitDragonScreen();
    InitField();

    UpdateAttackDamageText();
    UpdateAttackSpeedText();
    _mainUI->UpdateScoreUI();
    _inGameUI->Hide();
    // Needs the carousel from InitScreens and the ship list from InitField. It also has to follow
    // InitField because it switches ships off, and the search there finds active ones only.
    SetBattleCharacter();
    InitLanguage();
    _upgradePanelUI->UpdateShopButtonBuyableState();
    FrameWork::SoundController::Instance().PlayBGM(LOBBY_MUSIC);
    InitServices();
}

void GameController::TakeOverLoadedScene()
{
    SceneLoader& loader = SceneLoader::Instance();
    // SceneLoader left the root inactive; it must be on before InitField looks for the ships in
    // it.
    InGameRoot = loader.InGameRoot->SetActive(true);
    _backGround = loader.BackGroundPanel->SetActive(true).Get<Background>();
    loader.LobbyBackGroundPanel->SetActive(true);
    loader.DestroySplashObj();
    _gameTextManager = loader.GameTextInSceneLoader.get();
    _dragonSelection = Scene::WithTag(TagAndLayerInfo::DragonSelection).Get<DragonSelection>();
}

void GameController::InitCameras()
{
    _inGameCamera = Scene::WithTag(TagAndLayerInfo::InGameCamera);
    _cameraHandler = _inGameCamera->Get<CameraHandler>();
    _cameraHandler->Init();
    _mainCamera = Camera::Main()->Object();
}

void GameController::InitScreens()
{
    SceneObject& lobby = Scene::WithTag(TagAndLayerInfo::MainUITag);
    _mainUI->Init(lobby, *_weaponPanelUI, *_upgradePanelUI);
    _inGameUI->Init(Scene::WithTag(TagAndLayerInfo::InGameUITag), *_upgradePanelUI);
    _perspectiveUI->Init(Scene::WithTag(TagAndLayerInfo::PerspectiveMainUITag), *_mainUI);
    _weaponPanelUI->Init(lobby.Child("Panel_Weapon"));
    // Comes after the run screen's Init because it takes the result panels from that screen.
    _upgradePanelUI->Init(_inGameUI->ResultOnNoAdsPanelInGame(), _inGameUI->ExtraModeResultPanel(),
                          lobby.Child("Panel_Upgrade"), *_mainUI, *_inGameUI, *_weaponPanelUI, *_perspectiveUI);
    _weaponPanelUI->MakeRotateButtonDisable();
}

void GameController::InitDragonScreen()
{
    // The callback reads _dragonUI when it runs, so it may be made before the member is set on the
    // next line, but must not run before then.
    _dragonSelection->Initialize(DragonManager::Instance(), [this](auto&& entry) { _dragonUI->UpdateDragonUI(entry); });
    _dragonUI = Scene::WithTag(TagAndLayerInfo::DragonUITag).Get<DragonUI>();
    _dragonUI->Initialize([this] { _dragonSelection->Prev(); }, [this] { _dragonSelection->Next(); });
    _dragonUI->Hide();
    // The hook keeps its own Ref instead of this and tests it, as the screen may be gone by the
    // time the application quits.
    Application::SetOnQuitting([dragonUI = _dragonUI] {
        if (dragonUI)
            dragonUI->ConfirmPaidRoll();
    });
}

void GameController::InitField()
{
    const auto ships = InGameRoot->FindAllInChildren<CharacterInGame>(ESearch::ActiveOnly);
    _inGameCharacterList.assign(ships.begin(), ships.end());
    _mainUI->InitSound();
    MoveHandler::Instance().MakeMoveHandlerDisable();
    HitEffectController::Instance().Init();
    FireEffectController::Instance().Init();
    MakeDragonDefaultState();
    _backGround->Init();
}

void GameController::InitServices()
{
    if (!NoADFlag())
        ADServiceManager::Instance().RequestBanner();
    GameServiceMangerForKorvani::Instance().Init();
    RequestADs();
    PendingReward::PayLeftOver();
}

void GameController::InitLanguage()
{
    const auto language = static_cast<ELanguage>(GameSaveLoadManager::Instance().SavedData.SavedLanguageSort);
    _gameTextManager->UpdateGameText(language);
    _gameTextManager->MakeLanguageUIInitState(language);
}

void GameController::Update()
{
    // Ad flags may be raised on other threads, but their actions run here. They go first so that
    // the screens below can show what they changed in the same frame.
    CheckADEvent();
    _mainUI->UpdateUI();
    _mainUI->UpdatePgsLoginText();
    _mainUI->UpdateFacebookReward();
    _inGameUI->UpdateUI();
    _perspectiveUI->UpdateUI();
    _upgradePanelUI->UpdateUI();
    // On iOS the test stops at the platform, so the press is not even taken.
    if (_platformSort != EPlatform::Ios && Input::TakeBack())
        ProcessBackKey();
}

void GameController::SetBattleCharacter()
{
    const CharacterInLobby& selected = SelectedCharacter();
    _ingameCharacter = selected.InGameCharacter;
    // Leaves at most one ship active: with the second of three selected, SetActive gets false,
    // true, false.
    for (const Ref<CharacterInGame>& ship : _inGameCharacterList)
        ship->Object().SetActive(ship.Get() == _ingameCharacter.Get());
    _ingameCharacter->SetAttackProperty(selected.CharacterAttackBase.get(), selected.CurrentEquipWeapon);
    _initPosForBattleShipInMainUI = _ingameCharacter->Object().Position();
}

// Each camera is compared on its own, so EView::Dragons matches neither and switches both off.
void GameController::SwitchCameras(EView view)
{
    _mainCamera->SetActive(view == EView::Lobby);
    _inGameCamera->SetActive(view == EView::Run);
}

// Uses the battle ship, so SetBattleCharacter must have run first.
void GameController::MakeDragonRun()
{
    DragonManager::Instance().MakeAllRun(_ingameCharacter->GetDragonPosition(),
                                         _ingameCharacter->EquippedCharacter().GetBulletController());
}

void GameController::MakeDragonDead()
{
    DragonManager::Instance().MakeAllDead();
}

void GameController::MakeDragonDefaultState()
{
    DragonManager::Instance().MakeAllDefaultState(SceneLoader::Instance().SelectionRoot->Get<DragonPosition>());
}
