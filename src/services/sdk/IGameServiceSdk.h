#pragma once

#include "engine/core/Pinned.h"
#include "engine/resources/Assets.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Sdk {

using Bytes = std::vector<std::uint8_t>;

struct GameServiceOptions {
    bool savedGames = false;
    bool debugLog = false;
};

/// The platform's game service: the signed-in player, a leaderboard, achievements and saved games. Called on the main
/// thread; every completion runs there too, exactly once and in a later frame.
class IGameServiceSdk : Engine::Pinned {
public:
    using Completion = std::function<void(bool succeeded)>;

    virtual ~IGameServiceSdk() = default;

    virtual void Initialize(GameServiceOptions options) = 0;
    /// Makes this the service that the player signs in to.
    virtual void Activate() = 0;

    virtual bool IsAuthenticated() const = 0;
    /// Empty while nobody is signed in.
    virtual std::string UserId() const = 0;
    virtual std::string UserName() const = 0;
    virtual const Engine::Sprite* UserPicture() const = 0;
    /// May throw instead of answering.
    virtual void Authenticate(Completion onDone) = 0;
    virtual void SignOut() = 0;

    virtual void ReportScore(std::int64_t score, const std::string& leaderboardId, Completion onDone) = 0;
    /// A progress of 100 unlocks the achievement.
    virtual void ReportProgress(const std::string& achievementId, float progress, Completion onDone) = 0;
    /// An empty identifier stands for all leaderboards.
    virtual void ShowLeaderboard(const std::string& leaderboardId) = 0;
    virtual void ShowAchievements() = 0;

    /// The saved games' file names, from the cache or else the network; nothing on failure.
    virtual void FetchAllSavedGames(std::function<void(std::optional<std::vector<std::string>>)> onDone) = 0;
    /// Opens a saved game, which need not exist yet, from the cache or else the network. Of conflicting versions the
    /// one played longest is kept.
    virtual void OpenSavedGame(const std::string& fileName, Completion onDone) = 0;
    /// The content of an opened saved game; nothing on failure.
    virtual void ReadSavedGame(const std::string& fileName, std::function<void(std::optional<Bytes>)> onDone) = 0;
    /// Replaces the content of an opened saved game, and leaves its metadata as it is.
    virtual void CommitSavedGame(const std::string& fileName, Bytes content, Completion onDone) = 0;
};

} // namespace Sdk
