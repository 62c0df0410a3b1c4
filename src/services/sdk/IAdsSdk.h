#pragma once

#include "engine/core/Pinned.h"

#include <chrono>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace Sdk {

/// What the ad network is told about the audience.
struct AdRequest {
    enum class EGender { Unknown, Male, Female };

    std::vector<std::string> keywords{};
    EGender gender = EGender::Unknown;
    std::chrono::year_month_day birthday{};
    bool childDirected = false;
    std::map<std::string, std::string> extras{};
};

/// An ad's events; any may be unset. They may arrive on any thread.
struct AdListener {
    std::function<void()> loaded{};
    std::function<void(const std::string& message)> failedToLoad{};
    std::function<void()> opening{};
    /// These two come from a rewarded video only; `rewarded` comes before `closed`, or not at all.
    std::function<void()> started{};
    std::function<void(int amount, const std::string& type)> rewarded{};
    std::function<void()> closed{};
    std::function<void()> leavingApplication{};
};

/// One banner, interstitial or rewarded video. The SDK owns it.
class IAd : Engine::Pinned {
public:
    virtual ~IAd() = default;

    virtual void SetListener(AdListener listener) = 0;
    /// Answers with `loaded` or `failedToLoad`. A banner appears as soon as it is loaded, unless it has been hidden.
    virtual void Load(const std::string& unitId, const AdRequest& request) = 0;
    virtual bool IsLoaded() const = 0;
    /// Showing a full-screen ad uses it up, and always ends with `closed`.
    virtual void Show() = 0;
    /// For banners; only the player closes the others.
    virtual void Hide() = 0;
};

/// The ad network. Called on the main thread.
class IAdsSdk : Engine::Pinned {
public:
    virtual ~IAdsSdk() = default;

    /// For the iPhone: pause the game while it is in the background.
    virtual void SetPauseInBackground(bool pause) = 0;
    virtual void Initialize(const std::string& appId) = 0;

    /// A banner of the standard size at the bottom of the screen.
    virtual IAd& CreateBanner() = 0;
    virtual IAd& CreateInterstitial() = 0;
    /// Frees a banner or an interstitial.
    virtual void Destroy(IAd& ad) = 0;
    /// The one rewarded video, which is loaded anew for each showing.
    virtual IAd& RewardedVideo() = 0;
};

} // namespace Sdk
