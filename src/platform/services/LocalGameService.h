#pragma once

#include "platform/services/PlayerRecords.h"
#include "platform/services/SavedGameFolder.h"
#include "platform/storage/DurableFile.h"

namespace Platform {

class Dispatcher;

/// A game service for the one player of this machine. The leaderboard and the achievements are kept in
/// "game-service.json", and the saved games under "cloud".
class LocalGameService : public Sdk::IGameServiceSdk {
public:
    LocalGameService(Dispatcher& dispatcher, const std::string& dataFolderPath);

    /// While it does not work, every request fails. Whoever is signed in stays so.
    void SetWorking(bool working) { _working = working; }

    void Initialize(Sdk::GameServiceOptions options) override;
    void Activate() override { _active = true; }

    bool IsAuthenticated() const override { return _authenticated; }
    std::string UserId() const override { return _authenticated ? "local-player" : ""; }
    std::string UserName() const override { return _authenticated ? "Player" : ""; }
    const Engine::Sprite* UserPicture() const override;
    /// Throws `std::logic_error` before `Activate`.
    void Authenticate(Completion onDone) override;
    void SignOut() override { _authenticated = false; }

    /// There is one leaderboard, whatever it is called.
    void ReportScore(std::int64_t score, const std::string& leaderboardId, Completion onDone) override;
    void ReportProgress(const std::string& achievementId, float progress, Completion onDone) override;
    void ShowLeaderboard(const std::string& leaderboardId) override;
    void ShowAchievements() override;

    void FetchAllSavedGames(std::function<void(std::optional<std::vector<std::string>>)> onDone) override;
    void OpenSavedGame(const std::string& fileName, Completion onDone) override;
    void ReadSavedGame(const std::string& fileName, std::function<void(std::optional<Sdk::Bytes>)> onDone) override;
    void CommitSavedGame(const std::string& fileName, Sdk::Bytes content, Completion onDone) override;

private:
    bool TakesReports() const { return _working && _authenticated; }
    bool ServesSavedGames() const { return TakesReports() && _options.savedGames; }
    std::string Today() const;
    PlayerRecords LoadRecords() const;
    void StoreRecords(bool accepted, Completion onDone);

    /// Does `work` in the background if `allowed`, and otherwise answers with a failure.
    template <class Work, class Answer>
    void Serve(bool allowed, Work work, Answer answer);

    Dispatcher& _dispatcher;
    DurableFile _recordsFile;
    SavedGameFolder _savedGames;
    PlayerRecords _records;
    Sdk::GameServiceOptions _options;
    bool _working = true;
    bool _active = false;
    bool _authenticated = false;
};

} // namespace Platform
