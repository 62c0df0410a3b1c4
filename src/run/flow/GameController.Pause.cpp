/*
 * Decides what a lost focus or the back key does, and pauses and resumes accordingly. In a run,
 * TryPauseRun freezes play and ResumeRun restores it; in the lobby only time and _pauseFlag are
 * involved. _pauseFlag is shared by both cases, so one pause can't start on top of another.
 */
#include "run/flow/GameController.h"

#include "dragons/pets/DragonManager.h"
#include "dragons/pets/DragonObject.h"
#include "run/ship/MoveHandler.h"
#include "screens/lobby/MainUI.h"
#include "screens/popups/PopupController.h"

namespace {

void StopTime()
{
    Time::SetScale(0);
}

} // namespace

void GameController::OnApplicationFocus(bool hasFocus)
{
    if (hasFocus && _isRunning)
        ProcessPauseInGame();
    _mainUI->OnFocus(hasFocus);
}

// On the result screen _gameStartFlag is still set, so the key takes the run branch, where
// TryPauseRun refuses because _gameEndingFlag is set.
void GameController::ProcessBackKey()
{
    if (_mainUI->IsTutorialOn())
        _mainUI->OffTutorial();
    else if (_gameStartFlag)
        ProcessQuitAskingInGame();
    else if (MainFlag && CheckOutGamePausePanelIsEnable())
        ProcessPauseRoutineOutGame();
}

bool GameController::CheckOutGamePausePanelIsEnable() const
{
    return _mainUI->PopupRoot().Children().empty() && !_mainUI->LanguageSettingPopup().IsActiveSelf();
}

/// False when there is no live run to pause.
bool GameController::TryPauseRun()
{
    if (_pauseFlag || _gameEndingFlag)
        return false;
    // Borrowed from the end of a run to hold play still; ResumeRun must clear it together with
    // _pauseFlag.
    _gameEndingFlag = true;
    _pauseFlag = true;
    DragonManager::Instance().DoForAllOwnDragon([](DragonObject& dragon) { dragon.EndShooting(); });
    MoveHandler::Instance().MakeMoveHandlerDisable();
    return true;
}

void GameController::ResumeRun()
{
    _pauseFlag = false;
    _gameEndingFlag = false;
    Time::SetScale(1);
    MoveHandler::Instance().MakeMoveHandlerEnable();
    DragonManager::Instance().DoForAllOwnDragon([](DragonObject& dragon) { dragon.StartShooting(); });
}

void GameController::ProcessPauseInGame()
{
    const Action resume = [this] { ResumeRun(); };
    // If the popup reports false, nobody could press resume, so the run goes on at once.
    if (TryPauseRun() && !PopupController::Instance().Tell("FEATURED_TEXT_RESUME", resume))
        resume();
}

void GameController::ProcessQuitAskingInGame()
{
    const Action leave = [this] { ReturnToMainByBackButton(); };
    const Action resume = [this] { ResumeRun(); };
    if (TryPauseRun() && !PopupController::Instance().Ask("UI_Ask_Title", leave, resume, StopTime))
        resume();
}

void GameController::ProcessPauseRoutineOutGame()
{
    // The exchange sets the flag and detects a question that is already open.
    if (std::exchange(_pauseFlag, true))
        return;
    const Action stay = [this] {
        _pauseFlag = false;
        Time::SetScale(1);
    };
    if (!PopupController::Instance().Ask("UI_Ask_Quit", QuitGame, stay, StopTime))
        stay();
}

void GameController::QuitGame()
{
    Application::Quit();
}
