#pragma once

#include "foundation/Prelude.h"

#include <optional>

/// Plays a sound effect whenever the button or toggle on the same object is clicked.
class ButtonSoundHelper : public Component {
public:
    explicit ButtonSoundHelper(std::optional<std::string> soundKey = {}) : ButtonSoundKey(std::move(soundKey)) {}

    /// A key of the effect sound table.
    std::optional<std::string> ButtonSoundKey;

private:
    void Awake() override;
    void PlaySound() const;
};
