#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace Platform {

/// What the local game service knows about its player. Dates read "2026-03-07".
struct PlayerRecords {
    struct Score {
        std::int64_t value = 0;
        std::string date;
    };

    /// As many as the leaderboard has places, the best first.
    std::vector<Score> scores;
    /// The date on which each was unlocked, by its identifier.
    std::map<std::string, std::string> achievements;

    void AddScore(Score score);

    std::string ToJson() const;
    /// Nothing when the text is not what `ToJson` writes.
    static std::optional<PlayerRecords> FromJson(const std::string& text);
};

} // namespace Platform
