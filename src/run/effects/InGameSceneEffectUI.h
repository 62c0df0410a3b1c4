#pragma once

#include "foundation/Prelude.h"

/// The full-screen flash of a star clear or an all-clear. The animator on its object plays it and hides it again.
class InGameSceneEffectUI : public Component {
public:
    static constexpr std::string_view FLASH_TRIGGER = "ExterminationEffect";

    /// Hides the overlay.
    void Init();
    /// Plays the flash from its beginning.
    void StartExterminationScreenEffect();

private:
    Ref<Animator> _animator;
};
