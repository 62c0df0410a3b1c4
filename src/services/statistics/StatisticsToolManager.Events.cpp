/*
 * Sends the events that are not counters. First-open reports go to attribution alone and are
 * remembered in the settings, while the other senders check their key and pass it to
 * `SendOneShot`, which logs to analytics first and then reports the key's name to attribution.
 * Both paths end in `TrackAttribution`, whose result only the first-open report uses.
 */
#include "services/statistics/StatisticsToolManager.h"

#include "foundation/save/GameSaveLoadManager.h"
#include "services/ServiceConfig.h"
#include "services/sdk/OutsideServices.h"

void StatisticsToolManager::InitAttribution()
{
    if (Application::Platform() == ERuntimePlatform::Android)
        SendFirstOpenPlatformEvent(EEventKey::FirstOpenGoogle);
    else if (Application::Platform() == ERuntimePlatform::Ios)
        SendFirstOpenPlatformEvent(EEventKey::FirstOpenApple);
}

void StatisticsToolManager::SendFirstOpenPlatformEvent(EEventKey key) const
{
    if (Settings::GetInt(NameOf(key)) == 1) {
        Log::Info("Already send first open event! so do nothing and just return");
        return;
    }
    if (key != EEventKey::FirstOpenGoogle && key != EEventKey::FirstOpenApple)
        return;
    Log::Info("Attribution enabled : {0}", _sdk.attribution->IsEnabled());
    // The flag is written only after attribution took the event without an exception, so a failed
    // report is tried again the next time `InitAttribution` runs.
    if (TrackAttribution(NameOf(key)))
        Settings::SetInt(NameOf(key), 1);
}

void StatisticsToolManager::SendFaceBookVisitEvent(EEventKey key) const
{
    if (key == EEventKey::GoToFaceBook)
        SendOneShot(key, LOGIN_PLATFORM_EVENT, "GoToFaceBook", NameOf(key));
}

void StatisticsToolManager::SendLevelCompleteEvent(EEventKey key) const
{
    // The range check relies on the milestone keys standing together in `EEventKey`, from
    // `ScoreArchive1M` to `ScoreArchive1T`. A key of another kind declared between them would be
    // sent as a milestone.
    if (!_analyticsInitialized || key < EEventKey::ScoreArchive1M || key > EEventKey::ScoreArchive1T)
        return;
    GameSaveLoadManager::Instance().SetSendScoreEventFlagTrue(key);

    // A milestone's name is the parameter's followed by its value.
    constexpr std::string_view PARAMETER = "ScoreArchive";
    // Cutting the 12 characters of the parameter turns `ScoreArchive1M` into `1M`. A name shorter
    // than that would make `substr` throw.
    SendOneShot(key, LEVEL_COMPLETE_EVENT, PARAMETER, NameOf(key).substr(PARAMETER.size()));
}

void StatisticsToolManager::SendRewardADUsingEvent(EEventKey key) const
{
    if (key == EEventKey::RewardADStart || key == EEventKey::RewardADEnd)
        SendOneShot(key, REWARD_AD_USING_EVENT, "RewardADUsingState", NameOf(key));
}

void StatisticsToolManager::SendCharUnlockEvent(EEventKey key) const
{
    if (key == EEventKey::InGameCashCharUnlock)
        SendOneShot(key, CHAR_UNLOCK_EVENT, "PurchaseCharSort", NameOf(key));
}

void StatisticsToolManager::TestForAndroid()
{
    TrackAttribution("Test");
    Log::Info("Attribution test events : {0}", ++_testEventCount);
}

void StatisticsToolManager::SendOneShot(EEventKey key, std::string_view event, std::string_view parameter,
                                        std::string_view value) const
{
    if (!_analyticsInitialized)
        return;
    _sdk.analytics->LogEvent(event, parameter, value);
    TrackAttribution(NameOf(key));
}

/// A report that fails must never cost the player a purchase or a reward, so no failure gets past here.
bool StatisticsToolManager::TrackAttribution(std::string_view event) const
{
    // The token look-up is inside the block too, so an exception from it is logged and turned into
    // false like one from the SDK.
    try {
        _sdk.attribution->TrackEvent(_config.AttributionToken(event));
        return true;
    } catch (const std::exception& error) {
        Log::Error("Attribution of {0} failed : {1}", event, error.what());
        return false;
    }
}
