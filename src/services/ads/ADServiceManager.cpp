/*
 * Requests and shows banners, interstitials and rewarded videos, and turns the SDK's events into
 * flags and statistics. `Init` must come first, because it sets up the SDK and the one rewarded
 * video that later requests reuse; banners and interstitials are created anew for each request.
 * Both full-screen kinds are shown through `ShowFullScreen`, which stores the pointers that the
 * event handlers work with.
 */
#include "services/ads/ADServiceManager.h"

#include "run/flow/GameController.h"
#include "services/ServiceConfig.h"
#include "services/sdk/OutsideServices.h"
#include "services/statistics/StatisticsToolManager.h"

namespace {

Sdk::IAdsSdk& AdsSdk()
{
    return *GameLocal<OutsideServices>().ads;
}

/// A listener that only writes each event to the debug log.
Sdk::AdListener LoggingListener(std::string_view ad)
{
    // The callbacks outlive this call and hold only views of the two texts, so `ad` must be a
    // string that lives on. The callers here pass literals.
    const auto logging = [ad](std::string_view event) { return [ad, event] { Log::Info("{0} {1}", ad, event); }; };
    return {
        .loaded = logging("loaded"),
        .failedToLoad = [ad](const std::string& message) { Log::Info("{0} failed to load : {1}", ad, message); },
        .opening = logging("opening"),
        .started = logging("started"),
        .closed = logging("closed"),
        .leavingApplication = logging("leaving the application"),
    };
}

} // namespace

void ADServiceManager::Init()
{
    AdsSdk().SetPauseInBackground(true);
    AdsSdk().Initialize(ServiceConfig::Instance().adAppId);

    Sdk::AdListener listener = LoggingListener("Reward based video");
    // These replace the logging for opening and closing and add the reward; the remaining events
    // are still just logged.
    listener.opening = [this] { HandleRewardBasedVideoOpened(); };
    listener.rewarded = [this](int amount, const std::string& type) { HandleRewardBasedVideoRewarded(amount, type); };
    listener.closed = [this] { HandleRewardBasedVideoClosed(); };
    rewardBasedVideo = &AdsSdk().RewardedVideo();
    rewardBasedVideo->SetListener(std::move(listener));
}

Sdk::AdRequest ADServiceManager::CreateAdRequest()
{
    return {
        .keywords = {"game"},
        .gender = Sdk::AdRequest::EGender::Male,
        .birthday = std::chrono::year(1985) / std::chrono::January / 1,
        .childDirected = false,
        .extras = {{"color_bg", "9B30FF"}},
    };
}

void ADServiceManager::RequestBanner()
{
    // The old banner is destroyed before its pointer is overwritten, since nothing else here keeps
    // hold of it.
    if (bannerView)
        AdsSdk().Destroy(*bannerView);
    bannerView = &AdsSdk().CreateBanner();
    bannerView->SetListener(LoggingListener("Banner"));
    bannerView->Load(ServiceConfig::Instance().bannerUnit, CreateAdRequest());
}

void ADServiceManager::ShowBanner()
{
    if (bannerView)
        bannerView->Show();
}

void ADServiceManager::HideBanner()
{
    if (bannerView)
        bannerView->Hide();
}

void ADServiceManager::RequestInterstitial()
{
    if (interstitial)
        AdsSdk().Destroy(*interstitial);
    Sdk::AdListener listener = LoggingListener("Interstitial");
    // Closing the ad raises the same flag as a failed show does, so the game can wait for one
    // signal.
    listener.closed = [this] { HandleInterstitialClosed(); };
    interstitial = &AdsSdk().CreateInterstitial();
    interstitial->SetListener(std::move(listener));
    interstitial->Load(ServiceConfig::Instance().interstitialUnit, CreateAdRequest());
}

bool ADServiceManager::ShowInterstitial()
{
    if (ShowFullScreen(interstitial, EEventKey::InterstitialADImpression))
        return true;
    // No ad will report a close, so the handler is called directly. It can rely on `_game`, which
    // `ShowFullScreen` sets even when it returns false.
    HandleInterstitialClosed();
    Log::Info("Interstitial is not ready yet");
    return false;
}

void ADServiceManager::RequestRewardBasedVideo()
{
    // The pointer is null until `Init` has run, and it is not checked here.
    rewardBasedVideo->Load(ServiceConfig::Instance().rewardedUnit, CreateAdRequest());
}

bool ADServiceManager::ShowRewardBasedVideo()
{
    if (ShowFullScreen(rewardBasedVideo, EEventKey::RewardADImpression))
        return true;
    HandleRewardBasedVideoClosed();
    Log::Info("Reward based video ad is not ready yet");
    return false;
}

bool ADServiceManager::GetRewardBasedVideoAvailableState() const
{
    return rewardBasedVideo && rewardBasedVideo->IsLoaded();
}

bool ADServiceManager::ShowFullScreen(Sdk::IAd* ad, EEventKey impression)
{
    // Both are stored before `Show`, because the handlers use them without a null check and may
    // run on another thread as soon as the ad is up.
    _game = &GameController::Instance();
    _statistics = &StatisticsToolManager::Instance();
    if (!ad || !ad->IsLoaded())
        return false;
    ad->Show();
    // Reached only when a loaded ad was passed to `Show`, so an attempt without an ad is not
    // counted as an impression.
    _statistics.load()->AddPlayStatistics(impression, 1, false);
    return true;
}

void ADServiceManager::HandleInterstitialClosed()
{
    _game.load()->InterstitialADCloseFlag = true;
}

void ADServiceManager::HandleRewardBasedVideoOpened()
{
    _game.load()->RewardADStartFlag = true;
    _statistics.load()->SendRewardADUsingEvent(EEventKey::RewardADStart);
}

void ADServiceManager::HandleRewardBasedVideoRewarded(int amount, const std::string& type)
{
    Log::Info("Reward based video rewarded {0} {1}", amount, type);
    _statistics.load()->SendRewardADUsingEvent(EEventKey::RewardADEnd);
    _game.load()->RewardADRewardRecivedFlag = true;
}

// Closing and rewarding are separate flags: a video that closes without a reward event raises only
// this one.
void ADServiceManager::HandleRewardBasedVideoClosed()
{
    _game.load()->RewardADCloseFlag = true;
}
