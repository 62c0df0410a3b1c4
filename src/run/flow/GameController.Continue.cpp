/*
 * Handles ads and the continue offer after a run has ended. Ad callbacks only raise flags;
 * CheckADEvent turns them into calls of the actions parked in the event slots. The offer ends
 * either in Revive or in the result, and _actionOnAfterEnd, emptied by whichever comes first,
 * keeps the two from both happening.
 */
#include "run/flow/GameController.h"

#include "engine/ui/Image.h"
#include "foundation/GameFactor.h"
#include "foundation/utility/Extension.h"
#include "run/ground/Background.h"
#include "run/ship/CharacterInGame.h"
#include "run/ship/MoveHandler.h"
#include "screens/hud/InGameUI.h"
#include "services/ads/ADServiceManager.h"

namespace {

constexpr float VIDEO_LEAD_IN_SECONDS = 1;

void RunAdActionIf(bool raised, GameController::Action& slot)
{
    // The slot is emptied before the call, so an action runs once and may itself park a new one
    // there.
    if (raised)
        Generic::Extension::SafeInvoke(std::exchange(slot, {}));
}

} // namespace

void GameController::CheckADEvent()
{
    // The ads' thread raises the reward before the close. Read the other way round, a close is never seen without it.
    const bool videoClosed = RewardADCloseFlag.exchange(false);
    const bool videoRewarded = RewardADRewardRecivedFlag.exchange(false);

    RunAdActionIf(InterstitialADStartFlag.exchange(false), InterstitialADStartEvent);
    RunAdActionIf(InterstitialADCloseFlag.exchange(false), InterstitialADCloseEvent);
    RunAdActionIf(RewardADStartFlag.exchange(false), RewardADStartEvent);
    RunAdActionIf(videoRewarded, RewardADRewardRecivedEvent);
    // A video closed without a reward would otherwise leave its reward action waiting for a later
    // video.
    if (videoClosed)
        RewardADRewardRecivedEvent = {};
    RunAdActionIf(videoClosed, RewardADCloseEvent);
}

void GameController::RequestADs()
{
    ADServiceManager::Instance().RequestInterstitial();
    ADServiceManager::Instance().RequestRewardBasedVideo();
}

void GameController::ShowADthenProcessADCloseRoutine(Action adCloseRoutine)
{
    if (!Application::IsPhone() || NoADFlag()) {
        adCloseRoutine();
        return;
    }
    _inGameUI->SetADPanelVisible(true);
    // The action waits in the slot until CheckADEvent sees the close flag.
    InterstitialADCloseEvent = [this, action = std::move(adCloseRoutine)] {
        action();
        _inGameUI->SetADPanelVisible(false);
    };
    ADServiceManager::Instance().ShowInterstitial();
}

/// Counts the continue offer down in scaled time, then shows the result.
Routine GameController::RunContinueCountdown()
{
    const float limit = GameFactor::ContinueDecisionTime;
    for (float elapsed = 0; elapsed <= limit;) {
        elapsed += Time::Delta();
        // With a limit of 5 seconds, 2 elapsed seconds leave a fill of 0.6. The last step may pass
        // the limit, and the clamp then holds the fill at 0.
        _inGameUI->ContinueImage().SetFill(1 - Clamp01(elapsed / limit));
        co_await EndOfFrame();
    }
    ShowResultOnce();
}

void GameController::SkipContinue()
{
    _continueCountdown.Stop();
    ShowResultOnce();
}

void GameController::MakeInGameStateToContinueState()
{
    // The offer stands only while it counts down, so a second press plays no second video.
    if (!_continueCountdown.IsRunning())
        return;
    // Stopped so that the result can't appear while the video plays.
    _continueCountdown.Stop();
    StartRoutine(ShowRewardADRoutine([this](bool rewarded) { rewarded ? Revive() : SkipContinue(); }));
}

Routine GameController::ShowRewardADRoutine(std::function<void(bool rewarded)> returnRoutine)
{
    _inGameUI->SetADPanelVisible(true);
    co_await WaitSeconds(VIDEO_LEAD_IN_SECONDS);

    // Shared by both actions, because they run after this routine may have finished.
    const auto rewarded = std::make_shared<bool>(false);
    RewardADRewardRecivedEvent = [rewarded] { *rewarded = true; };
    RewardADCloseEvent = [this, rewarded, returnRoutine] {
        _inGameUI->SetADPanelVisible(false);
        returnRoutine(*rewarded);
        ADServiceManager::Instance().RequestRewardBasedVideo();
    };
    if (Application::IsPhone()) {
        ADServiceManager::Instance().ShowRewardBasedVideo();
    } else {
        // Off the phone there is no video, so the flags are raised here and CheckADEvent grants
        // the reward.
        RewardADRewardRecivedFlag = true;
        RewardADCloseFlag = true;
    }
}

void GameController::Revive()
{
    // An empty slot means that the result was already shown, for example by a skip during the
    // lead-in; such a run must not come back.
    const bool alreadyBanked = !std::exchange(_actionOnAfterEnd, {});
    if (alreadyBanked)
        return;
    // Makes the next GameEnd go straight to the result, so a run is revived once at most.
    _continueFlag = true;
    _ingameCharacter->MakeAnim(EAnimState::Idle);
    _ingameCharacter->MakeAnim(EAnimState::Move);
    _backGround->Clear();
    MakeDragonRun();
    MoveHandler::Instance().MakeMoveHandlerEnable();
    _inGameUI->SetContinuePanelVisible(false);
    _gameEndingFlag = false;
}
