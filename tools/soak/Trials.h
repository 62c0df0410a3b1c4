#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>

/// Long trials of the whole game under abuse. Each prints what it did, and throws when the game fails it.
namespace Soak {

/// Taps, drags, the back key, focus, clock jumps, failing services and restarts, on all four platforms in turn.
void PlayAtRandom(int actions, std::uint64_t seed);

/// Kills a game that buys and banks, at random moments, and checks the save that each kill leaves.
void KillRepeatedly(int kills, std::uint64_t seed);
/// The game that KillRepeatedly kills. It prints its process id once it is shopping.
[[noreturn]] void ShopUntilKilled(const std::string& dataFolder);

/// Plays run after run and checks that the scene stops growing.
void PlayManyRuns(int runs, std::uint64_t seed);

/// Starts the game on each file of a folder that reads as a save, and starts a run from the lobby.
void StartOnEachSave(const std::string& folder);

inline void Require(bool holds, const std::string& complaint)
{
    if (!holds)
        throw std::runtime_error(complaint);
}

} // namespace Soak
