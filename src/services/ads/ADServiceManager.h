#pragma once

#include "foundation/Enums.h"
#include "foundation/Prelude.h"
#include "foundation/core/MonoSingleton.h"
#include "services/sdk/IAdsSdk.h"

#include <atomic>

class GameController;
class StatisticsToolManager;

/// The game's one door to the ads SDK. It runs no game code: every outcome becomes a flag on `GameController`, whose
/// pump acts on it in the next frame.
class ADServiceManager : public Generic::MonoSingleton<ADServiceManager> {
public:
    void Init();
    static Sdk::AdRequest CreateAdRequest();

    /// Replaces the banner. Showing and hiding do nothing until there is one.
    void RequestBanner();
    void ShowBanner();
    void HideBanner();

    void RequestInterstitial();
    /// False when none is loaded; the close flag is raised either way.
    bool ShowInterstitial();

    void RequestRewardBasedVideo();
    /// False when none is loaded; the close flag is raised either way.
    bool ShowRewardBasedVideo();
    bool GetRewardBasedVideoAvailableState() const;

    /// The SDK's events for an ad that has been shown. Any thread may call them.
    /// @{
    void HandleInterstitialClosed();
    void HandleRewardBasedVideoOpened();
    void HandleRewardBasedVideoRewarded(int amount, const std::string& type);
    void HandleRewardBasedVideoClosed();
    /// @}

private:
    bool ShowFullScreen(Sdk::IAd* ad, EEventKey impression);

    Sdk::IAd* bannerView = nullptr;
    Sdk::IAd* interstitial = nullptr;
    Sdk::IAd* rewardBasedVideo = nullptr;

    // Looked up before an ad is shown, because a singleton must not be reached from the SDK's thread.
    std::atomic<GameController*> _game = nullptr;
    std::atomic<StatisticsToolManager*> _statistics = nullptr;
};
