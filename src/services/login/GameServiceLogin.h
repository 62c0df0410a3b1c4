#pragma once

#include "foundation/Prelude.h"

/// Signs the player in when the game scene starts, unless automatic sign-in is off. It must start after the
/// `GameController`, so it is added to the scene after it.
class GameServiceLogin : public Component {
private:
    void Start() override;
};
