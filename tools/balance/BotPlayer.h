#pragma once

#include "playtest/Driver.h"
#include "playtest/PreparedSave.h"
#include "playtest/ScratchFolder.h"

namespace Balance {

/// What some runs came to.
struct Tally {
    int runs = 0;
    float seconds = 0;
    float shortest = UNLIMITED;
    float longest = 0;
    double points = 0;
    int fruits = 0;

    void Add(const Tally& other);
    float SecondsARun() const { return seconds / static_cast<float>(runs); }
    double PointsARun() const { return points / runs; }
    double PointsAMinute() const { return points / seconds * 60; }
};

/// A fresh game in which the bot plays each run to its first death. It watches no video and follows no link.
class BotPlayer {
public:
    BotPlayer(const std::string& assetFolder, std::uint64_t seed);

    static const SaveData& Saved();
    /// Changes the save and has the game read it again, as it does after a restore from the cloud.
    void Edit(const Playtest::SaveEdit& edit);
    /// Plays from the lobby and back to it. Throws when a run does not end.
    Tally Play(int runs, EGameMode mode = EGameMode::Normal);
    void SleepUntilTomorrow();

private:
    Tally PlayOneRun(EGameMode mode);

    Playtest::ScratchFolder _folder;
    Playtest::Driver _driver;
};

/// An amount as the game shows it, such as "1.2M".
std::string ShortNumber(double amount);

} // namespace Balance
