/*
 * Takes a run from its start to the result and back to the lobby. GameStart and ReplayGame reset
 * the data, show the run screen, prepare obstacles and ship, and finish with LetRunBegin. GameEnd
 * parks the result in _actionOnAfterEnd, which is then either run by ShowResultOnce or dropped by
 * a revive. ReturnToMain leaves from the result and ReturnToMainByBackButton from the middle of a
 * run; both end in EnterLobby.
 */
#include "run/flow/GameController.h"

#include "foundation/save/GameSaveLoadManager.h"
#include "foundation/save/PlayerData.h"
#include "foundation/sound/SoundController.h"
#include "foundation/text/CustomStringInteger.h"
#include "foundation/utility/Extension.h"
#include "run/attack/CharacterAttackPropertyBase.h"
#include "run/camera/CameraHandler.h"
#include "run/ground/Background.h"
#include "run/items/ItemController.h"
#include "run/obstacles/ObstacleController.h"
#include "run/ship/CharacterInGame.h"
#include "screens/hud/InGameUI.h"
#include "screens/lobby/CharacterChangeUI.h"
#include "screens/lobby/CharacterInLobby.h"
#include "screens/lobby/MainUI.h"
#include "screens/lobby/PerspectiveUI.h"
#include "screens/popups/PopupController.h"
#include "screens/shop/UpgradePanelUI.h"

void GameController::GameStart(EGameMode gameMode)
{
    if (SelectedCharacter().LockFlag()) {
        PopupController::Instance().Tell("MainUI_TXT_Must_Buy_Character");
        return;
    }
    // Still set for BUTTON_LOCK_SECONDS after the lobby opens, so a start in that time is ignored.
    if (_gameStartFlag)
        return;

    _gameMode = gameMode;
    // Must come before ShowRunScreen, which writes the current score and fruit into the camera's
    // texts.
    ResetRunData();
    GetCharacterChangeUI().HideCharacterSelectionRoot();
    _cameraHandler->ChooseUpperIconObject(gameMode);
    SwitchCameras(EView::Run);
    ShowRunScreen();

    SetBattleCharacter();
    // The exchange returns the old value, so these two are initialised on the first start only;
    // later starts just reset them.
    if (!std::exchange(_firstInitFlag, true)) {
        ItemController::Instance().Init();
        ObstacleController::Instance().Init();
    }
    ObstacleController::Instance().InitForRestart(_gameMode);
    ItemController::Instance().Clear();
    _ingameCharacter->InitForStart();
    MakeDragonRun();
    LetRunBegin();
    _perspectiveUI->Replay();
}

// Restarts from the result screen in the same _gameMode. The run camera is still in use, so there
// is no camera switch, and _gameStartFlag is not checked because it is still set from the previous
// start.
void GameController::ReplayGame()
{
    ResetRunData();
    _inGameUI->SetRewardBonusButtonVisible(true);
    _ingameCharacter->MakeAnim(EAnimState::Idle);
    _inGameUI->HideResult();
    ShowRunScreen();

    SetBattleCharacter();
    ObstacleController::Instance().InitForRestart(_gameMode);
    MakeDragonRun();
    _ingameCharacter->InitForStart();
    LetRunBegin();
}

void GameController::ResetRunData()
{
    GameSaveLoadManager::Instance().ApplyGameStart(_gameMode);
    PlayerData::Instance().InitGamePlayData();
    // Gives the new run its own continue offer.
    _continueFlag = false;
}

void GameController::ShowRunScreen()
{
    const PlayerData& player = PlayerData::Instance();
    _cameraHandler->InitColorChangeAnimFactor();
    FrameWork::SoundController::Instance().PlayBGM(RUN_MUSIC);
    _perspectiveUI->Hide();
    _cameraHandler->SetTextToInGameCameraScoreString(_customStringInteger->GetStringInteger(player.CurrentGameScore()));
    _cameraHandler->SetUpperText(_gameMode == EGameMode::Extra
                                     ? Generic::Extension::ToNumberString(player.CurrentDragonFruit())
                                     : _customStringInteger->GetStringInteger(player.BestScore()));
    _mainUI->Hide();
    _inGameUI->Show(_gameMode);
    _inGameUI->InitCrossPromotion();
}

void GameController::LetRunBegin()
{
    _gameEndingFlag = false;
    _isRunning = true;
    _gameStartFlag = true;
}

// Play is marked as ended before the caller's action runs. The result is parked before the branch,
// since both ways out need it: a run that was already continued shows it now, any other waits for
// the countdown, a skip or a video.
void GameController::GameEnd(const Action& actionOnPreEnd)
{
    _isRunning = false;
    _gameEndingFlag = true;
    Generic::Extension::SafeInvoke(actionOnPreEnd);
    MakeDragonDead();
    _actionOnAfterEnd = [this] { ShowResult(); };
    if (_continueFlag) {
        ShowResultOnce();
        return;
    }
    _inGameUI->SetContinuePanelVisible(true);
    _continueCountdown = StartRoutine(RunContinueCountdown());
}

void GameController::ShowResultOnce()
{
    // Emptying the slot before the call makes a second request harmless, such as a skip just after
    // the countdown ran out.
    Generic::Extension::SafeInvoke(std::exchange(_actionOnAfterEnd, {}));
}

void GameController::ShowResult()
{
    // Banking comes first, because the score panel below reads the accumulated total.
    const std::int64_t runScore = BankRun();
    _inGameUI->ShowResult();
    const GameSaveLoadManager& save = GameSaveLoadManager::Instance();
    if (!save.SavedData.ReviewRequest && save.IsUnlockedCharacter(ECharacter::MingMing))
        _inGameUI->ShowReviewRequest();
    _inGameUI->ShowCrossPromotion();
    ShowBankedScore(runScore);
    ClearField();
    _perspectiveUI->Show();
    MakeDragonDefaultState();
}

std::int64_t GameController::BankRun()
{
    PlayerData& player = PlayerData::Instance();
    player.UpdateGameScore();
    player.UpdateDragonFruits();
    return player.CurrentGameScore();
}

void GameController::ShowBankedScore(std::int64_t runScore)
{
    UpdateScorePanel(PlayerData::Instance().AccumulateGameScore(), runScore);
    _mainUI->UpdateScoreUI();
}

// Used by the result and by quitting mid-run, so that neither leaves obstacles or bullets behind.
void GameController::ClearField()
{
    GetCharacterChangeUI().ShowCharacterSelectionRoot();
    ObstacleController::Instance().MakeReleaseAllObstacle();
    _ingameCharacter->EquippedCharacter().ReleaseAllBullet();
    _backGround->InitForRestart();
}

void GameController::ReturnToMain()
{
    _inGameUI->SetRewardBonusButtonVisible(true);
    _inGameUI->ResultOnNoAdsPanelInGame().SetActive(false);
    EnterLobby();
    _upgradePanelUI->UpdateShopButtonBuyableState();
}

void GameController::ReturnToMainByBackButton()
{
    // The quit question stopped time, and this path doesn't pass through ResumeRun, so time has to
    // be restarted here.
    Time::SetScale(1);
    MakeDragonDefaultState();
    FrameWork::SoundController::Instance().StopLoopEffectSound();
    // The argument is evaluated first, so the run is banked before ShowBankedScore reads the
    // total.
    ShowBankedScore(BankRun());
    ClearField();
    // _gameEndingFlag stays set until the next LetRunBegin, which keeps a regained focus from
    // pausing in the lobby.
    _pauseFlag = false;
    _ingameCharacter->EquippedCharacter().ProcessDead();
    EnterLobby();
}

void GameController::EnterLobby()
{
    MainFlag = true;
    _ingameCharacter->Object().SetPosition(_initPosForBattleShipInMainUI);
    _inGameUI->Hide();
    _mainUI->Show();
    // Runs beside the steps below and reopens GameStart after the delay.
    StartRoutine(MakeGameStartEnable());
    _ingameCharacter->MakeAnim(EAnimState::Idle);
    SwitchCameras(EView::Lobby);
    _perspectiveUI->Show();
    _perspectiveUI->PlayBackwards();
    SelectedCharacter().ChangeToSelectState();
    FrameWork::SoundController::Instance().PlayBGM(LOBBY_MUSIC);
    _mainUI->InitCrossPromotion();
    // Asks for the next ads now, so they have the time in the lobby and the next run to load.
    RequestADs();
}

/// The start button appears under the finger that left the result, and a double tap must not start another run.
Routine GameController::MakeGameStartEnable()
{
    co_await WaitSeconds(BUTTON_LOCK_SECONDS);
    _gameStartFlag = false;
}
