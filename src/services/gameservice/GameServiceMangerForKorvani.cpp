/*
 * Connects the game's achievements, scores and save to the game service. `Init` must run first,
 * because it creates the service that the other operations fetch through `CurrentService`. Each
 * operation turns the busy indicator on before its request and off in the callback. Achievements
 * are tracked in the save by an earned and a confirmed flag, so an unconfirmed one can be reported
 * again; cloud saving and loading start from a question and end in a message.
 */
#include "services/gameservice/GameServiceMangerForKorvani.h"

#include "foundation/save/GameSaveLoadManager.h"
#include "foundation/tables/AchivementTable.h"
#include "foundation/tables/LeaderboardTable.h"
#include "run/flow/GameController.h"
#include "screens/popups/PopupController.h"
#include "services/gameservice/GameServiceImpl.h"

namespace {

constexpr int LEADERBOARD_TID = 1;
constexpr float FULL_PROGRESS = 100;

/// Where the save keeps that an achievement has been earned, and that the service has confirmed it.
struct AchievementFlags {
    EAchievment achievement;
    // Pointers to members let one constant table serve whatever `SaveData` object is at hand.
    bool SaveData::*earned;
    bool SaveData::*confirmed;
};

// The order decides which pending achievement is reported first. An achievement without a row here
// is ignored by `UnlockAchivement`.
constexpr std::array ACHIEVEMENT_FLAGS{
    AchievementFlags{EAchievment::FirstCharBuy, &SaveData::FirstCharBuyArchivEnableFlag,
                     &SaveData::FirstCharBuyArchivProcessFlag},
    AchievementFlags{EAchievment::LastCharBuy, &SaveData::LastCharBuyArchivEnableFlag,
                     &SaveData::LastCharBuyArchivProcessFlag},
    AchievementFlags{EAchievment::AllUpgrade, &SaveData::AllUpgradeArchivEnableFlag,
                     &SaveData::AllUpgradeBuyArchivProcessFlag},
};

// Dereferences a pointer that is null until `Init` has created the service.
GameServiceImpl& CurrentService()
{
    return *GameServiceManager::Instance().GameService();
}

bool IsInEditor()
{
    return Application::Platform() == ERuntimePlatform::Editor;
}

std::string IdForPlatform(const std::string& android, const std::string& ios)
{
    switch (Application::Platform()) {
    case ERuntimePlatform::Android: return android;
    case ERuntimePlatform::Ios: return ios;
    default: return {};
    }
}

void ShowBusy()
{
    GameController::Instance().Indicator().SetActive(true);
}

void HideBusy()
{
    GameController::Instance().Indicator().SetActive(false);
}

// The editor counts as unreachable, so there a cloud save or load ends in the failure message,
// while the other operations return silently.
bool IsCloudReachable()
{
    return !IsInEditor() && Application::Reachability() != EReachability::NotReachable;
}

void FinishCloudSave(bool saved)
{
    HideBusy();
    PopupController::Instance().Tell(saved ? "Cloud_Save_OK" : "Cloud_Save_Fail");
}

void FinishCloudLoad(bool restored)
{
    HideBusy();
    PopupController::Instance().Tell(restored ? "Cloud_Load_OK" : "Cloud_Load_Fail");
}

void BeginCloudSave()
{
    if (!IsCloudReachable()) {
        FinishCloudSave(false);
        return;
    }
    ShowBusy();
    // The save is turned into text now, before any sign-in or upload, so progress made while those
    // are running is not part of the cloud copy.
    CurrentService().SaveToCloud(GameSaveLoadManager::Instance().GetSaveDataStringFromSaveData(),
                                 std::string(GameServiceMangerForKorvani::CLOUD_SAVE_KEY),
                                 [](EResult result) { FinishCloudSave(result == EResult::Success); });
}

void BeginCloudLoad()
{
    if (!IsCloudReachable()) {
        FinishCloudLoad(false);
        return;
    }
    ShowBusy();
    const auto restore = [](EResult result, const std::string& text) {
        // Success needs both a finished load and a text that the save accepts. The `&&` keeps the
        // text of a failed load away from the local save.
        FinishCloudLoad(result == EResult::Success && GameSaveLoadManager::Instance().SetSaveDataFromString(text));
    };
    CurrentService().LoadFromCloud(std::string(GameServiceMangerForKorvani::CLOUD_SAVE_KEY), restore);
}

} // namespace

std::string GameServiceMangerForKorvani::AchievementId(EAchievment achievement)
{
    // Table rows are numbered one above the enum's values: the value 0 reads row 1. A missing row
    // gives an empty id.
    const AchivementTable* row = AchivementTable::Get(static_cast<int>(achievement) + 1);
    return row ? IdForPlatform(row->AndroidAchivementID, row->iOSAchivementID) : std::string();
}

void GameServiceMangerForKorvani::Init()
{
    // Must come before the next call, which may send an achievement through the new service.
    GameServiceManager::Instance().Initialize(GameServiceManager::EServiceFlag::CloudSave);
    ProcessUnprocessedAchivement();
}

void GameServiceMangerForKorvani::ProcessUnprocessedAchivement()
{
    const SaveData& save = GameSaveLoadManager::Instance().SavedData;
    // Only the first match is reported per call. If `FirstCharBuy` is confirmed while
    // `LastCharBuy` and `AllUpgrade` are both pending, this picks `LastCharBuy`.
    const auto pending = std::ranges::find_if(ACHIEVEMENT_FLAGS, [&save](const AchievementFlags& flags) {
        return save.*flags.earned && !(save.*flags.confirmed);
    });
    if (pending != ACHIEVEMENT_FLAGS.end())
        UnlockAchivement(pending->achievement);
}

void GameServiceMangerForKorvani::UnlockAchivement(EAchievment acheivment)
{
    auto& saves = GameSaveLoadManager::Instance();
    const auto flags = std::ranges::find(ACHIEVEMENT_FLAGS, acheivment, &AchievementFlags::achievement);
    // The check against `end()` must stand before `flags->confirmed`, which would otherwise read
    // past the table. Confirmed achievements are not sent again.
    if (IsInEditor() || flags == ACHIEVEMENT_FLAGS.end() || saves.SavedData.*flags->confirmed)
        return;

    // Noted before the request goes out, so a report that fails still leaves a trace for
    // `ProcessUnprocessedAchivement` to find.
    saves.SetArchivmentEnableFlag(acheivment);
    ShowBusy();
    CurrentService().UnlockAchievement(AchievementId(acheivment), FULL_PROGRESS, [acheivment](EResult result) {
        // Any other result, such as `LoginDisabled`, leaves the achievement unconfirmed; the
        // indicator is hidden in either case.
        if (result == EResult::Success)
            GameSaveLoadManager::Instance().SetArchivmentProcessFlag(acheivment);
        HideBusy();
    });
}

void GameServiceMangerForKorvani::UpdateLeaderboard(std::int64_t score)
{
    if (IsInEditor())
        return;
    const LeaderboardTable* row = LeaderboardTable::Get(LEADERBOARD_TID);
    const std::string id = row ? IdForPlatform(row->AndroidLeaderboardID, row->iOSLeaderboardID) : std::string();
    ShowBusy();
    // The result is ignored: the indicator goes off whether or not the score was posted.
    CurrentService().PostScoreToLeaderBoard(score, id, [](EResult) { HideBusy(); });
}

void GameServiceMangerForKorvani::ShowLeaderboard()
{
    if (IsInEditor())
        return;
    ShowBusy();
    // `HideBusy` is passed as `onLogin`, so the indicator goes off when the sign-in step is over,
    // before the leaderboard opens, and also when the sign-in fails.
    CurrentService().ShowLeaderBoard("", HideBusy);
}

void GameServiceMangerForKorvani::ShowAchievement()
{
    if (IsInEditor())
        return;
    ShowBusy();
    CurrentService().ShowAchievement(HideBusy);
}

void GameServiceMangerForKorvani::CloudSave()
{
    PopupController::Instance().Ask("Ask_Cloud_Save", BeginCloudSave);
}

void GameServiceMangerForKorvani::ClouLoad()
{
    PopupController::Instance().Ask("Ask_Cloud_Load", BeginCloudLoad);
}

void GameServiceMangerForKorvani::OnLogin()
{
    // `GetName` has no value while nobody is signed in, hence the fallback.
    Log::Info("On Login : {0}", CurrentService().GetName().value_or(""));
}
