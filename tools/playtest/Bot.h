#pragma once

#include "playtest/RoutePlanner.h"

#include <unordered_map>

class Obstacle;

namespace Playtest {

/// Plays a run with one finger, like a decent player: it heads for gaps, else for the weakest blocks, fetches
/// pick-ups, and shoots for points while it has time. It knows only what is on screen, looks a few times a second and
/// acts a moment later. It decides where the finger goes; the driver moves it.
class Bot {
public:
    /// Where the finger is, 0..1 from the bottom left. It is put down here before the first Steer.
    Vec2 Finger() const { return _finger; }
    /// Moves the finger for one frame and returns its new place.
    Vec2 Steer();
    /// When blocks have shoved the ship away from the finger, moves the finger under it and returns true: the driver
    /// then lifts the pointer and puts it down there.
    bool Regrip();

private:
    void Look();
    SeenBlock Judge(const Obstacle& block) const;

    Vec2 _finger{0.5F, 0.1F};
    /// The x that the hand is heading for, and the one that the eye has chosen since.
    std::optional<float> _targetX;
    std::optional<float> _chosenX;
    float _sinceLook = UNLIMITED;
    /// The blocks as they were at the last look, by the ids of their objects.
    std::unordered_map<int, SeenBlock> _lastSeen;
};

} // namespace Playtest
