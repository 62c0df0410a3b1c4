#pragma once

#include "foundation/Enums.h"
#include "foundation/Prelude.h"
#include "foundation/core/MonoSingleton.h"

#include <atomic>

class Background;
class CameraHandler;
class CharacterChangeUI;
class CharacterInGame;
class CharacterInLobby;
class DragonSelection;
class DragonUI;
class GameTextManager;
class InGameSceneEffectUI;
class InGameUI;
class MainUI;
class PerspectiveUI;
class UpgradePanelUI;
class WeaponPanelUI;

namespace FrameWork {
class CustomStringInteger;
}

/// The hub of the game scene. It owns the screens and leads the player from the lobby through a run, the continue
/// offer and the result, and back.
class GameController : public Generic::MonoSingleton<GameController> {
public:
    using Action = std::function<void()>;

    GameController();
    ~GameController() override;

    /// The lobby's main view is up and takes the back key.
    bool MainFlag = false;

    /// Raised by the ads manager, from any thread. Once a frame each raised flag is cleared and its action run.
    std::atomic<bool> InterstitialADStartFlag = false;
    std::atomic<bool> InterstitialADCloseFlag = false;
    std::atomic<bool> RewardADStartFlag = false;
    std::atomic<bool> RewardADRewardRecivedFlag = false;
    std::atomic<bool> RewardADCloseFlag = false;

    /// One-shot actions for the flags above. Main thread only. A video's close also drops its unclaimed reward action.
    Action InterstitialADStartEvent;
    Action InterstitialADCloseEvent;
    Action RewardADStartEvent;
    Action RewardADRewardRecivedEvent;
    Action RewardADCloseEvent;

    Ref<SceneObject> InGameRoot;

    /// A run is being played. It stays false after a continue, so that a closing video cannot pause the run.
    bool IsRunning() const { return _isRunning; }
    /// From a run's start until half a second after the return to the lobby.
    bool GameStartFlag() const { return _gameStartFlag; }
    /// The freeze: while it is set, every part of the run stands still.
    bool GameEndingFlag() const { return _gameEndingFlag; }
    EPlatform PlatformSort() const { return _platformSort; }
    EGameMode GameMode() const { return _gameMode; }
    static bool NoADFlag();
    void SetMainUIStatus(bool isUp) { MainFlag = isUp; }

    GameTextManager& GetGameTextManager() const { return *_gameTextManager; }
    FrameWork::CustomStringInteger& GetCustomStringInteger() const { return *_customStringInteger; }
    CameraHandler& GetCameraHandler() const { return *_cameraHandler; }
    Background& BackGround() const { return *_backGround; }
    /// The ship of the current or last run; null only while the scene is being set up.
    CharacterInGame* BattleShip() const { return _ingameCharacter; }
    WeaponPanelUI& GetWeaponPanelUI() const { return *_weaponPanelUI; }
    UpgradePanelUI& GetUpgradePanelUI() const { return *_upgradePanelUI; }
    CharacterChangeUI& GetCharacterChangeUI() const;
    InGameSceneEffectUI& GetInGameSceneEffectUI() const;
    /// The lobby's busy indicator.
    SceneObject& Indicator() const;
    /// The carousel's selected character.
    CharacterInLobby& SelectedCharacter() const;

    /// Starts a run from the lobby, unless the selected character is locked or a run is still on.
    void GameStart(EGameMode gameMode);
    /// The ship has died: stops the run, then offers the continue or shows the result.
    void GameEnd(const Action& actionOnPreEnd);
    void ReplayGame();
    void ReturnToMain();

    /// The continue button: plays a rewarded video and, if it is watched, revives the run.
    void MakeInGameStateToContinueState();
    void SkipContinue();
    /// Runs the action behind an interstitial where ads are on, else at once.
    void ShowADthenProcessADCloseRoutine(Action adCloseRoutine);
    /// Asks whether to leave the run.
    void ProcessQuitAskingInGame();

    void UpdateAttackDamageText();
    void UpdateAttackSpeedText();
    void UpdateAttackDamageTextForSpecificChar(ECharacter charSort);
    void UpdateAttackSpeedTextForSpecificChar(ECharacter charSort);
    /// Fills the unit shop's list for the selected character.
    void ChangeUnitBuyScroll();
    /// Reads everything anew from a save record that has been replaced.
    void ReInit();
    /// Adds points, or takes them for a negative value, and refreshes the texts and marks.
    void UpdateAccumScoreInLobby(double addedValue);
    void UpdateScorePanel(std::int64_t accumScore, std::int64_t currentScore);
    void ManageDragons();
    void ExitDragonManagement();
    void HideDragon();
    void ShowDragon();
    /// Locks the lobby's buttons for half a second while one of its panels opens.
    void MakeShopAndUpgradeUIDisable();
    void GoToShopDirectlyFromInGameEndState();

    /// Developer tuning.
    void SetMakingBulletSpeed(float inputValue);
    void SetBulletDamage(int inputValue);
    static void SetObstacleHPDecisionValue(float inputValue);

private:
    enum class EView { Lobby, Run, Dragons };

    static constexpr std::string_view LOBBY_MUSIC = "BGM_MainScene";
    static constexpr std::string_view RUN_MUSIC = "BGM_InGameBattleScene";
    static constexpr float BUTTON_LOCK_SECONDS = 0.5F;

    void Start() override { Init(); }
    void Update() override;
    void OnApplicationFocus(bool hasFocus) override;

    // GameController.cpp
    void Init();
    void TakeOverLoadedScene();
    void InitCameras();
    void InitScreens();
    void InitDragonScreen();
    void InitField();
    static void InitServices();
    void InitLanguage();
    void SetBattleCharacter();
    void SwitchCameras(EView view);
    void MakeDragonRun();
    static void MakeDragonDead();
    static void MakeDragonDefaultState();

    // GameController.Run.cpp
    void ResetRunData();
    void ShowRunScreen();
    void LetRunBegin();
    void ShowResult();
    void ShowResultOnce();
    static std::int64_t BankRun();
    void ShowBankedScore(std::int64_t runScore);
    void ClearField();
    void EnterLobby();
    void ReturnToMainByBackButton();
    Routine MakeGameStartEnable();

    // GameController.Continue.cpp
    void CheckADEvent();
    static void RequestADs();
    Routine RunContinueCountdown();
    Routine ShowRewardADRoutine(std::function<void(bool rewarded)> returnRoutine);
    void Revive();

    // GameController.Pause.cpp
    void ProcessBackKey();
    bool CheckOutGamePausePanelIsEnable() const;
    bool TryPauseRun();
    void ResumeRun();
    void ProcessPauseInGame();
    void ProcessPauseRoutineOutGame();
    static void QuitGame();

    // GameController.Lobby.cpp
    void ReInitWeapons();
    void SetLobbyButtonsEnabled(bool enabled);
    Routine MakeShopAndUpgradeUIEnable();

    GameTextManager* _gameTextManager = nullptr;
    std::unique_ptr<FrameWork::CustomStringInteger> _customStringInteger;
    Ref<CameraHandler> _cameraHandler;
    Ref<SceneObject> _mainCamera;
    Ref<SceneObject> _inGameCamera;
    Ref<Background> _backGround;
    Ref<CharacterInGame> _ingameCharacter;
    std::vector<Ref<CharacterInGame>> _inGameCharacterList;
    Vec3 _initPosForBattleShipInMainUI{0};

    std::unique_ptr<PerspectiveUI> _perspectiveUI;
    std::unique_ptr<MainUI> _mainUI;
    std::unique_ptr<InGameUI> _inGameUI;
    std::unique_ptr<UpgradePanelUI> _upgradePanelUI;
    std::unique_ptr<WeaponPanelUI> _weaponPanelUI;
    Ref<DragonUI> _dragonUI;
    Ref<DragonSelection> _dragonSelection;

    EPlatform _platformSort = EPlatform::Android;
    EGameMode _gameMode = EGameMode::Normal;
    bool _isRunning = false;
    bool _gameStartFlag = false;
    bool _gameEndingFlag = true;
    /// A pause popup or a quit question is open.
    bool _pauseFlag = false;
    /// This run has used its continue.
    bool _continueFlag = false;
    bool _firstInitFlag = false;

    /// The result step of a death that is not settled yet. Whoever takes it settles the death, so it is banked once.
    Action _actionOnAfterEnd;
    RoutineHandle _continueCountdown;
};
