#pragma once

#include "engine/scene/SceneObject.h"
#include "services/sdk/IAdsSdk.h"

#include <memory>

namespace Platform {

class Dispatcher;
class ServiceScreen;

/// An ad for one of the sister games, drawn by the game's own interface. Its events arrive on another thread.
class LocalAd : public Sdk::IAd, public std::enable_shared_from_this<LocalAd> {
public:
    enum class EFormat { Banner, Interstitial, RewardedVideo };

    /// Unscaled seconds: until a video earns its reward, from then until it closes, and the life of an interstitial.
    static constexpr float VIDEO_SECONDS = 4;
    static constexpr float OUTRO_SECONDS = 0.6F;
    static constexpr float INTERSTITIAL_SECONDS = 4;

    /// `available` is the network's switch, which outlives the ad.
    LocalAd(EFormat format, Dispatcher& dispatcher, const bool& available);
    ~LocalAd() override;

    void SetListener(Sdk::AdListener listener) override { _listener = std::move(listener); }
    void Load(const std::string& unitId, const Sdk::AdRequest& request) override;
    bool IsLoaded() const override { return _loaded && _available; }
    void Show() override;
    void Hide() override;

private:
    void FinishLoading(bool filled);
    void RefreshBanner();
    void ShowFullScreen();
    void Adopt(Engine::SceneObject& screen);
    Engine::Routine PlayVideo(ServiceScreen& screen);

    template <class Handler, class... Arguments>
    void Raise(const Handler& handler, Arguments... arguments);

    EFormat _format;
    Dispatcher& _dispatcher;
    const bool& _available;
    Sdk::AdListener _listener;
    Engine::Ref<Engine::SceneObject> _screen;
    bool _loaded = false;
    bool _hidden = false;
};

} // namespace Platform
