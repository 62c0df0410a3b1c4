#pragma once

#include "foundation/Prelude.h"

/// Notes, until the next update, that an interstitial's request has been answered. No ad is wired to it.
class InterstitialADLoading : public Component {
public:
    void OnRequest() { _isRequested = false; }
    void OnAdLoaded() { _isRequested = true; }
    void OnAdFailedToLoad() { _isRequested = true; }
    void OnAdClosed() { _isRequested = true; }
    bool IsRequested() const { return _isRequested; }

private:
    void Update() override { _isRequested = false; }

    bool _isRequested = false;
};
