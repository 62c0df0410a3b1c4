#pragma once

#include "platform/services/LocalAd.h"

namespace Platform {

/// An ad network that knows only the studio's own games.
class LocalAds : public Sdk::IAdsSdk {
public:
    explicit LocalAds(Dispatcher& dispatcher) : _dispatcher(dispatcher) {}

    /// While it does not work, loads fail and what has been loaded cannot be shown.
    void SetWorking(bool working) { _working = working; }

    /// Neither means anything to ads that are already on the machine.
    void SetPauseInBackground(bool /*pause*/) override {}
    void Initialize(const std::string& /*appId*/) override {}

    Sdk::IAd& CreateBanner() override { return Create(LocalAd::EFormat::Banner); }
    Sdk::IAd& CreateInterstitial() override { return Create(LocalAd::EFormat::Interstitial); }
    Sdk::IAd& RewardedVideo() override { return _rewardedVideo; }

    void Destroy(Sdk::IAd& ad) override
    {
        std::erase_if(_ads, [&ad](const std::shared_ptr<LocalAd>& owned) { return owned.get() == &ad; });
    }

private:
    LocalAd& Create(LocalAd::EFormat format)
    {
        return *_ads.emplace_back(std::make_shared<LocalAd>(format, _dispatcher, _working));
    }

    Dispatcher& _dispatcher;
    bool _working = true;
    /// Shared only so that a load under way can tell that its ad is gone.
    std::vector<std::shared_ptr<LocalAd>> _ads;
    LocalAd& _rewardedVideo = Create(LocalAd::EFormat::RewardedVideo);
};

} // namespace Platform
