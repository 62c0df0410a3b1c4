#pragma once

#include <array>

/// A dragon's level-up roll that has been paid for and waits for the player to keep it. The save holds it together
/// with the payment, so that however the game ends, it is kept, at the latest when the game next starts.
struct LevelUpRoll {
    int dragonDBIndex = 0;      ///< The TID of the dragon rolled for.
    std::array<int, 3> gains{}; ///< Levels to gain, by `EDragonStatus`.

    bool operator==(const LevelUpRoll&) const = default;
};
