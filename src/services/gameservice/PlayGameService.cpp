/*
 * Implements the game service with Google Play Games. Saving runs through sign-in, open and
 * commit; loading runs through sign-in, list, open and read. Each step starts the next from its
 * callback, and the first failure answers the caller and ends the chain. File names, data and
 * callbacks are captured by value, because the chain can outlast the call that began it.
 */
#include "services/gameservice/PlayGameService.h"

#include "services/gameservice/GameServiceCommon.h"

using namespace GameService::Common::GameServiceCommon;

namespace GPGS {
namespace {

using OnResult = GameServiceImpl::OnResult;
using OnText = GameServiceImpl::OnText;

/// For the outcomes of a load that have no text.
OnResult WithEmptyText(const OnText& onFinish)
{
    // Adapts a load's callback to the plain result callback that the shared sign-in and open steps
    // expect.
    return [onFinish](EResult result) { SafeInvoke(onFinish, result, ""); };
}

// Ends a chain: after this answer the caller must not start another step.
void GiveUp(const OnResult& onFinish, EResult result, std::string_view warning)
{
    Log::Warning("{0}", warning);
    SafeInvoke(onFinish, result);
}

// Exactly one of the two callbacks takes over: `onOpened` must see to the final answer, while
// `onFailure` receives `Fail`.
void OpenSavedGame(const std::string& filename, const OnResult& onFailure, const GameServiceImpl::Action& onOpened)
{
    ServiceSdk().OpenSavedGame(filename, [filename, onFailure, onOpened](bool opened) {
        if (opened)
            onOpened();
        else
            GiveUp(onFailure, EResult::Fail, "Error opening Saved Game: " + filename);
    });
}

void CommitSavedGame(const std::string& dataToSave, const std::string& filename, const OnResult& onFinish)
{
    // Relies on `OpenSavedGame` having succeeded for the same file name; `SaveToCloud` keeps that
    // order.
    ServiceSdk().CommitSavedGame(filename, StringToBytes(dataToSave), [onFinish](bool committed) {
        if (committed) {
            Log::Info("Success Saving");
            SafeInvoke(onFinish, EResult::Success);
        } else {
            GiveUp(onFinish, EResult::Fail, "Error Saving");
        }
    });
}

void ReadSavedGame(const std::string& filename, const OnText& onFinish)
{
    ServiceSdk().ReadSavedGame(filename, [onFinish](const std::optional<Sdk::Bytes>& content) {
        // Tests whether there is content at all, not whether it is empty: a saved game of zero
        // bytes still counts as `Success`.
        if (content) {
            Log::Info("Success Loading");
            SafeInvoke(onFinish, EResult::Success, BytesToString(*content));
        } else {
            GiveUp(WithEmptyText(onFinish), EResult::Fail, "Error Loading");
        }
    });
}

/// Opening creates a saved game that is not there, so the list is asked first.
void LoadIfListed(const std::string& filename, const OnText& onFinish)
{
    ServiceSdk().FetchAllSavedGames([filename, onFinish](const std::optional<std::vector<std::string>>& names) {
        // A missing list means that the request failed and gives `Fail`. A list without the name
        // gives `NotExistFile`, so callers can tell a player without a cloud save from an error.
        // This test must come first, as the next one dereferences the list.
        if (!names) {
            GiveUp(WithEmptyText(onFinish), EResult::Fail, "Error FetchAllSavedGames : failure");
        } else if (std::ranges::find(*names, filename) == names->end()) {
            GiveUp(WithEmptyText(onFinish), EResult::NotExistFile,
                   "Can't find saved game file from FetchAllSavedGames().");
        } else {
            Log::Info("Found file : {0}, Start to load data.", filename);
            PlayGameService::LoadData(filename, onFinish);
        }
    });
}

} // namespace

void PlayGameService::Initialize(GameServiceManager::EServiceFlag serviceFlag)
{
    // The flag is compared as a whole value, not tested as a bit, so saved games are on for
    // exactly `CloudSave`.
    ServiceSdk().Initialize(
        {.savedGames = serviceFlag == GameServiceManager::EServiceFlag::CloudSave, .debugLog = true});
    ServiceSdk().Activate();
}

void PlayGameService::Logout()
{
    Log::Info("PlayGameService.Logout() IsLogin:{0}", IsLogin());
    if (!IsLogin())
        return;
    ServiceSdk().SignOut();
    Log::Info("PlayGameService.Logout() Success");
}

void PlayGameService::ShowLeaderBoard(const std::string& id, const Action& onLogin)
{
    // The id is copied, since the sign-in may wait for the player long after the caller's string
    // is gone.
    ShowAfterLogin(onLogin, [id] { ServiceSdk().ShowLeaderboard(id); });
}

void PlayGameService::UnlockAchievement(const std::string& achievementID, float progress, const OnResult& onFinish)
{
    Log::Info("Unlock achievement : {0} ({1})", achievementID, progress);
    // With `false`, an unlock does not ask the player to turn sign-in on; `onFinish` then gets
    // `LoginDisabled`.
    ActAfterLogin(false, onFinish, [achievementID, progress, onFinish] {
        ServiceSdk().ReportProgress(achievementID, progress,
                                    [onFinish](bool reported) { SafeInvoke(onFinish, ResultOf(reported)); });
    });
}

void PlayGameService::SaveToCloud(const std::string& dataToSave, const std::string& filename, const OnResult& onFinish)
{
    Log::Info("SaveToCloud : {0}", filename);
    // Wraps the caller's callback so that a failed sign-in, a failed open and the commit's outcome
    // are all logged in one place before they are passed on.
    const OnResult answer = [onFinish](EResult result) {
        Log::Info("SaveToCloud result:{0}", NameOf(result));
        SafeInvoke(onFinish, result);
    };
    // `answer` goes to every step, but only the step that ends the chain calls it.
    ActAfterLogin(true, answer,
                  [=] { OpenSavedGame(filename, answer, [=] { CommitSavedGame(dataToSave, filename, answer); }); });
}

void PlayGameService::LoadFromCloud(const std::string& filename, const OnText& onFinish)
{
    // A failed sign-in has no text to give, so it is answered through the adapter; after a
    // successful one, `LoadIfListed` answers `onFinish` itself.
    ActAfterLogin(true, WithEmptyText(onFinish), [=] { LoadIfListed(filename, onFinish); });
}

// Does not sign in or check the list itself. `LoadFromCloud` gets here only after both, and
// without the list check, opening would create a missing file.
void PlayGameService::LoadData(const std::string& filename, const OnText& onFinish)
{
    OpenSavedGame(filename, WithEmptyText(onFinish), [=] { ReadSavedGame(filename, onFinish); });
}

} // namespace GPGS
