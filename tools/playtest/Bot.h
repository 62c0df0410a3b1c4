#pragma once

#include "foundation/Prelude.h"

namespace Playtest {

/// Plays a run with one finger. It looks at the field and decides where the finger goes; the driver moves it.
class Bot {
public:
    /// Where the finger is, 0..1 from the bottom left. It is put down here before the first Steer.
    Vec2 Finger() const { return _finger; }
    /// Moves the finger for one frame and returns its new place.
    Vec2 Steer();

private:
    Vec2 _finger{0.5F, 0.2F};
};

} // namespace Playtest
