#pragma once

#include "foundation/Prelude.h"

/// Gives the image on the same object the sprite of the platform that the game runs as.
class MultiImageButton : public Component {
public:
    struct Wiring {
        const Sprite* androidSprite = nullptr;
        const Sprite* iOSSprite = nullptr;
        /// The Android sprite serves every platform.
        bool androidIsDefault = true;
    };

    explicit MultiImageButton(const Wiring& wiring) : _wiring(wiring) {}

private:
    void Awake() override;

    Wiring _wiring;
};
