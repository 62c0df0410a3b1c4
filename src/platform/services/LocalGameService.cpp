/*
 * Keeps the player's records in memory, where reports change them at once, and saves them from a
 * background thread. Requests pass a gate, made of the working switch, the sign-in and, for saved
 * games, the chosen options. They are then answered on the main thread after the dispatcher's
 * latency, whether they succeed or fail. Background work gets its own copies of the file, the
 * folder and the text, so it never touches the service itself.
 */
#include "platform/services/LocalGameService.h"

#include "engine/resources/Resources.h"
#include "engine/ui/Text.h"
#include "platform/services/Dispatcher.h"
#include "platform/services/ResultOrNothing.h"
#include "platform/services/ServiceScreen.h"
#include "services/sdk/ServiceScreens.h"

#include <fmt/format.h>

namespace Platform {

using namespace Engine;
using namespace Sdk::ServiceScreens;

namespace {

// Progress of 99.5 unlocks nothing; 100 and above does.
constexpr float UNLOCKING_PROGRESS = 100;

/// 1234567 as "1,234,567".
std::string GroupedDigits(std::int64_t value)
{
    // A negative value is shown as "0".
    return fmt::format("{}", fmt::group_digits(std::max<std::int64_t>(value, 0)));
}

void ShowAsWon(const SceneObject& row, const std::string& date)
{
    row.Child(ROW_OPEN).SetActive(false);
    row.Child(ROW_WON).SetActive(true);
    row.Get<Text>(ROW_DATE).SetText(date);
}

} // namespace

LocalGameService::LocalGameService(Dispatcher& dispatcher, const std::string& dataFolderPath)
    : _dispatcher(dispatcher), _recordsFile(dataFolderPath + "/game-service.json"),
      _savedGames(dataFolderPath + "/cloud"), _records(LoadRecords())
{
}

void LocalGameService::Initialize(Sdk::GameServiceOptions options)
{
    _options = options;
}

const Sprite* LocalGameService::UserPicture() const
{
    return _authenticated ? Resources::Load<Sprite>("UI/Icon/person") : nullptr;
}

void LocalGameService::Authenticate(Completion onDone)
{
    if (!_active)
        throw std::logic_error("the game service has not been activated");
    _dispatcher.Later([this, onDone = std::move(onDone)] {
        // A failed attempt does not sign anyone out, so `onDone` may get false while the player is
        // still signed in. The switch is read when the answer is due.
        _authenticated = _authenticated || _working;
        onDone(_working);
    });
}

template <class Work, class Answer>
void LocalGameService::Serve(bool allowed, Work work, Answer answer)
{
    // The gate is judged at the call, so signing out afterwards does not stop work already
    // accepted. A refusal answers with an empty value, through the same delay as a success.
    if (allowed)
        _dispatcher.InBackground(std::move(work), std::move(answer));
    else
        _dispatcher.Later([answer = std::move(answer)] { answer({}); });
}

void LocalGameService::ReportScore(std::int64_t score, const std::string& /*leaderboardId*/, Completion onDone)
{
    const bool accepted = TakesReports();
    if (accepted)
        _records.AddScore({score, Today()});
    StoreRecords(accepted, std::move(onDone));
}

void LocalGameService::ReportProgress(const std::string& achievementId, float progress, Completion onDone)
{
    const bool accepted = TakesReports() && !achievementId.empty();
    // `try_emplace` keeps the first date when an achievement is reported again. Lower progress is
    // accepted too, but changes nothing in the records.
    if (accepted && progress >= UNLOCKING_PROGRESS)
        _records.achievements.try_emplace(achievementId, Today());
    StoreRecords(accepted, std::move(onDone));
}

void LocalGameService::ShowLeaderboard(const std::string& /*leaderboardId*/)
{
    const auto& rows = ServiceScreen::Open(LEADERBOARD).Object().Child(ROWS).Children();
    // The screen needs at least as many rows as there are stored scores. Rows beyond them stay as
    // the screen has them.
    for (std::size_t place = 0; place < _records.scores.size(); ++place) {
        const PlayerRecords::Score& score = _records.scores[place];
        ShowAsWon(*rows.at(place), score.date);
        rows.at(place)->Get<Text>(ROW_SCORE).SetText(GroupedDigits(score.value));
    }
}

void LocalGameService::ShowAchievements()
{
    for (const SceneObject* row : ServiceScreen::Open(ACHIEVEMENTS).Object().Child(ROWS).Children()) {
        // A row belongs to an achievement when its object's name equals the achievement's id.
        if (const auto unlocked = _records.achievements.find(row->Name()); unlocked != _records.achievements.end())
            ShowAsWon(*row, unlocked->second);
    }
}

void LocalGameService::FetchAllSavedGames(std::function<void(std::optional<std::vector<std::string>>)> onDone)
{
    const auto list = [folder = _savedGames] { return folder.List(); };
    Serve(ServesSavedGames(), list, std::move(onDone));
}

void LocalGameService::OpenSavedGame(const std::string& fileName, Completion onDone)
{
    // No file is touched: opening succeeds for a valid name even if nothing has been saved under
    // it.
    const bool opened = ServesSavedGames() && SavedGameFolder::IsValidName(fileName);
    _dispatcher.Later([onDone = std::move(onDone), opened] { onDone(opened); });
}

void LocalGameService::ReadSavedGame(const std::string& fileName, std::function<void(std::optional<Sdk::Bytes>)> onDone)
{
    const auto read = [folder = _savedGames, fileName] { return folder.Read(fileName); };
    Serve(ServesSavedGames(), read, std::move(onDone));
}

void LocalGameService::CommitSavedGame(const std::string& fileName, Sdk::Bytes content, Completion onDone)
{
    const auto write = [folder = _savedGames, fileName, bytes = std::move(content)] {
        return folder.Write(fileName, bytes);
    };
    Serve(ServesSavedGames(), write, std::move(onDone));
}

std::string LocalGameService::Today() const
{
    const std::string now = _dispatcher.Timestamp();
    // "2026-03-07T09:00:00" becomes "2026-03-07".
    return now.substr(0, now.find('T'));
}

PlayerRecords LocalGameService::LoadRecords() const
{
    return ResultOrNothing([this] {
        // Text that does not parse leads to the backup, and if that does not parse either, to
        // empty records.
        if (const auto records = PlayerRecords::FromJson(_recordsFile.Read().value_or("")))
            return *records;
        return PlayerRecords::FromJson(_recordsFile.ReadBackup().value_or("")).value_or(PlayerRecords{});
    });
}

void LocalGameService::StoreRecords(bool accepted, Completion onDone)
{
    // The text is made here, on the main thread, so later reports cannot change it while it is
    // written. As background work runs in order, an older state never overwrites a newer one.
    const auto write = [file = _recordsFile, text = _records.ToJson()] {
        return ResultOrNothing([&] {
            file.Write(text);
            return true;
        });
    };
    Serve(accepted, write, std::move(onDone));
}

} // namespace Platform
