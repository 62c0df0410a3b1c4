#pragma once

#include "foundation/Enums.h"

#include <cstdint>
#include <functional>

/// The few calls that the foundation makes into the rest of the game. They are set once at start-up; any may be unset.
struct GameHooks {
    static GameHooks& Instance();

    /// The record has been replaced from text, and everything that mirrors it must read it again.
    std::function<void()> SaveRestored;

    /// An upgrade has been bought: `UpgradePower` or `UpgradeSpeed`, and the new level.
    std::function<void(EEventKey statistic, int level)> UpgradeBought;

    std::function<void(EAchievment)> AchievementEarned;

    /// A run has beaten the best score, which belongs on the leaderboard.
    std::function<void(std::int64_t bestScore)> BestScoreBeaten;

    /// The new best score is due a milestone event. Whoever sends it also sets the save's flag for it.
    std::function<void(EEventKey milestone)> MilestoneReached;

    /// Whether a run is on, from its start until the lobby is back. Unset counts as no.
    std::function<bool()> IsRunOn;
};
