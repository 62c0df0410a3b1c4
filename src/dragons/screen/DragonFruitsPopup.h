/*
 * Extends the one-button title popup with a single text, which is wired in at construction and
 * filled in by Load.
 */
#pragma once

#include "screens/popups/OneButtonTitlePopup.h"

/// Announces the daily bonus of dragon fruit.
class DragonFruitsPopup : public OneButtonTitlePopup {
public:
    struct Wiring {
        Ref<Text> dragonFruitCountText;
    };

    explicit DragonFruitsPopup(const Wiring& wiring) : _dragonFruitCountText(wiring.dragonFruitCountText) {}

    void Load(EPopup type) override;

private:
    Ref<Text> _dragonFruitCountText;
};
