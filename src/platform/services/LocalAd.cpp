/*
 * Plays the part of an ad network's ad: a load is answered after the dispatcher's latency, and
 * showing opens a screen whose routine runs the ad and closes it. The listener hears of each step
 * through `Raise`, which queues the events in the order they happen. A banner keeps one screen and
 * switches it on and off, while a full-screen ad uses up its load each time it is shown.
 */
#include "platform/services/LocalAd.h"

#include "engine/core/Time.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "platform/services/Dispatcher.h"
#include "platform/services/ServiceScreen.h"
#include "services/sdk/ServiceScreens.h"

namespace Platform {

using namespace Engine;
using namespace Sdk::ServiceScreens;

namespace {

Routine CloseAfter(ServiceScreen& screen, float seconds)
{
    co_await WaitRealSeconds(seconds);
    screen.Close();
}

} // namespace

LocalAd::LocalAd(EFormat format, Dispatcher& dispatcher, const bool& available)
    : _format(format), _dispatcher(dispatcher), _available(available)
{
}

LocalAd::~LocalAd()
{
    // The screen's callbacks hold a bare `this`, so it must not outlive the ad.
    if (_screen)
        _screen->Destroy();
}

template <class Handler, class... Arguments>
void LocalAd::Raise(const Handler& handler, Arguments... arguments)
{
    // The event takes copies, so it depends neither on the ad nor on a listener set later.
    if (handler)
        _dispatcher.OnSdkThread([handler, arguments...] { handler(arguments...); });
}

void LocalAd::Load(const std::string& unitId, const Sdk::AdRequest& /*request*/)
{
    _dispatcher.Later([self = weak_from_this(), knownUnit = !unitId.empty()] {
        // The switch is read when the answer is due, not when the load was asked for. An ad
        // destroyed in the meantime raises nothing.
        if (const auto ad = self.lock())
            ad->FinishLoading(knownUnit && ad->_available);
    });
}

void LocalAd::FinishLoading(bool filled)
{
    if (!filled) {
        Raise(_listener.failedToLoad, "no ad is available");
        return;
    }
    _loaded = true;
    Raise(_listener.loaded);
    if (_format == EFormat::Banner)
        RefreshBanner();
}

void LocalAd::Show()
{
    _hidden = false;
    if (_format == EFormat::Banner)
        RefreshBanner();
    else if (IsLoaded())
        ShowFullScreen();
    else
        Raise(_listener.closed);
}

void LocalAd::Hide()
{
    _hidden = true;
    if (_format == EFormat::Banner)
        RefreshBanner();
}

void LocalAd::RefreshBanner()
{
    // `_hidden` is remembered until the load is done, so a banner hidden early stays hidden, and
    // one never hidden appears without a call to `Show`.
    if (!_loaded)
        return;
    if (!_screen)
        Adopt(Resources::Instantiate(BANNER));
    _screen->SetActive(!_hidden);
}

void LocalAd::ShowFullScreen()
{
    _loaded = false;
    const bool isVideo = _format == EFormat::RewardedVideo;
    ServiceScreen& screen =
        ServiceScreen::Open(isVideo ? REWARDED_VIDEO : INTERSTITIAL, [this] { Raise(_listener.closed); });
    Adopt(screen.Object());
    Raise(_listener.opening);
    screen.StartRoutine(isVideo ? PlayVideo(screen) : CloseAfter(screen, INTERSTITIAL_SECONDS));
}

void LocalAd::Adopt(SceneObject& screen)
{
    _screen = screen;
    screen.Get<Button>(VISIT_BUTTON).OnClick.AddListener([this] { Raise(_listener.leavingApplication); });
}

/// Closing the screen ends this routine, which is why a video closed early earns nothing.
Routine LocalAd::PlayVideo(ServiceScreen& screen)
{
    const SceneObject& root = screen.Object();
    auto& secondsLeft = root.GetInChildren<Text>(COUNTDOWN);
    auto& progress = root.Get<Slider>(PROGRESS);
    Raise(_listener.started);

    for (float played = 0; played < VIDEO_SECONDS; played += Time::UnscaledDelta()) {
        // Rounding up keeps the countdown from showing 0 while the video runs: after 0.5 seconds
        // it says 4, and after 3.2 seconds 1.
        secondsLeft.SetText(std::to_string(Truncate<int>(std::ceil(VIDEO_SECONDS - played))));
        progress.SetValue(played / VIDEO_SECONDS);
        co_await NextFrame();
    }
    // The loop ends without drawing the full bar, since it draws only while `played` is below the
    // length.
    progress.SetValue(1);
    root.Child(COUNTDOWN).SetActive(false);
    root.Child(REWARD_EARNED).SetActive(true);
    // Raised before the outro, so closing the screen during those last 0.6 seconds does not lose
    // the reward.
    Raise(_listener.rewarded, 1, "reward");
    co_await CloseAfter(screen, OUTRO_SECONDS);
}

} // namespace Platform
