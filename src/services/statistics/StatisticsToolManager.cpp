/*
 * Keeps play counters in the persistent settings and posts their progress to analytics. Callers
 * change a counter through `AddPlayStatistics` or `UpdatePlayStatistics`; beside it lies a second
 * setting with the value last dealt with by the routine. `Update` adds up play time and, once
 * analytics is ready, starts `UpdateEvent`, which walks `playStatisticsRange` and lets
 * `PostProgressOf` compare the two settings. Counting therefore goes on without analytics or a
 * connection, and the difference is posted later.
 */
#include "services/statistics/StatisticsToolManager.h"

#include "foundation/utility/InternetChecker.h"
#include "services/CalendarDate.h"
#include "services/ServiceConfig.h"
#include "services/sdk/OutsideServices.h"

#include <span>

namespace {

using EParamType = StatisticsToolManager::EParamType;

// Holds the seconds that do not make up a full hour yet, so that they carry over to the next
// launch.
constexpr std::string_view UNCOUNTED_SECONDS_KEY = "StatisticsTimeSupport";
constexpr std::string_view LAST_DATE_KEY = "StatisticsDateSupport";
constexpr int PLAY_TIME_STEP = 10;
constexpr int SECONDS_PER_HOUR = 3600;
constexpr float SECONDS_BETWEEN_PASSES = 3;

// Emptied when the date changes, which makes these counts daily ones.
constexpr std::array midnightResetEvents{EEventKey::InterstitialADImpression, EEventKey::RewardADImpression};

using Thresholds = std::span<const int>;

/// When and how the posting routine reports one counter.
struct StatisticsInfo {
    EEventKey key;
    EParamType paramType;
    /// Ascending. Without any, every step is posted.
    std::optional<Thresholds> range;
};

// An empty optional, whereas `NO_STEP` is an optional that holds an empty span. `PostProgressOf`
// posts every value for the first and finds no threshold to loop over for the second, so the two
// must not be swapped.
constexpr std::optional<Thresholds> EVERY_STEP;
/// For a counter that only its own operation posts.
constexpr std::optional<Thresholds> NO_STEP = Thresholds{};
constexpr std::array PLAY_HOURS{1, 2, 3, 4, 5, 7, 10, 15, 20, 25, 30, 50, 100, 500, 1000, 2000, 5000};
constexpr std::array LAUNCHES{1, 2, 3, 4, 5, 7, 10, 15, 20, 25, 30, 40, 50, 60, 70, 100, 500, 1000, 2000, 5000};
constexpr std::array NORMAL_STARTS{1,  5,  10, 15, 20,  25,  30,  35,  40,  45,  50,  55,  60,  65,  70, 75,
                                   80, 85, 90, 95, 100, 105, 110, 115, 120, 125, 130, 135, 140, 145, 150};
constexpr std::array EXTRA_STARTS{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 15, 20, 25, 30};

constexpr std::array playStatisticsRange{
    StatisticsInfo{EEventKey::TotalPlayTime, EParamType::Param, PLAY_HOURS},
    StatisticsInfo{EEventKey::LaunchAppCount, EParamType::Param, LAUNCHES},
    StatisticsInfo{EEventKey::GameStartCount, EParamType::Param, NORMAL_STARTS},
    StatisticsInfo{EEventKey::ReachDifficulty, EParamType::Param, EVERY_STEP},
    StatisticsInfo{EEventKey::UpgradePower, EParamType::Param, EVERY_STEP},
    StatisticsInfo{EEventKey::UpgradeSpeed, EParamType::Param, EVERY_STEP},
    StatisticsInfo{EEventKey::UnlockGun, EParamType::Param, NO_STEP},
    StatisticsInfo{EEventKey::InterstitialADImpression, EParamType::Param, EVERY_STEP},
    StatisticsInfo{EEventKey::RewardADImpression, EParamType::Param, EVERY_STEP},
    StatisticsInfo{EEventKey::ExtraStageStartCount, EParamType::Single, EXTRA_STARTS},
    StatisticsInfo{EEventKey::GettingDragonFruitsCount, EParamType::Param, NO_STEP},
    StatisticsInfo{EEventKey::Reserved31, EParamType::None, NO_STEP},
    StatisticsInfo{EEventKey::Reserved32, EParamType::None, NO_STEP},
    StatisticsInfo{EEventKey::UnlockDragonWithPoint, EParamType::Single, NO_STEP},
};

// Gives null for a key without a row. `GetParamType` turns that into `None`, but `PostProgressOf`
// uses the result unchecked and so may only be given keys from the table.
const StatisticsInfo* FindStatistic(EEventKey key)
{
    const auto found = std::ranges::find(playStatisticsRange, key, &StatisticsInfo::key);
    return found == playStatisticsRange.end() ? nullptr : &*found;
}

int SaturatingSum(int first, int second)
{
    // A double holds the sum of two 32-bit integers exactly, so the addition cannot overflow
    // before `Truncate` brings it back to int.
    return Truncate<int>(static_cast<double>(first) + second);
}

bool IsOffline()
{
    using Generic::InternetChecker;
    return InternetChecker::GetCurrentConnection() == InternetChecker::EConnection::Unavailable;
}

} // namespace

StatisticsToolManager::StatisticsToolManager() : _sdk(GameLocal<OutsideServices>()), _config(ServiceConfig::Instance())
{
}

void StatisticsToolManager::Init()
{
    PreInitForAnalytics();
    InitAttribution();
}

void StatisticsToolManager::PreInitForAnalytics()
{
    // Counted before the readiness check, so that a launch without analytics counts as well.
    AddPlayStatistics(EEventKey::LaunchAppCount, 1, false);
    // These two start from 0 at each launch, and so do their posted values, which lets the same
    // thresholds be posted again in the new session.
    ClearPlayStatistics(EEventKey::GameStartCount);
    ClearPlayStatistics(EEventKey::ExtraStageStartCount);
    _sdk.analytics->CheckReadiness([this](bool available) {
        if (available)
            InitializeAnalytics();
        else
            Log::Error("Analytics is not available, and stays off until the next launch.");
    });
}

void StatisticsToolManager::InitializeAnalytics()
{
    _sdk.analytics->SetCollectionEnabled(true);
    _sdk.analytics->SetUserProperty(Sdk::IAnalyticsSdk::SIGN_UP_METHOD, "Google");
    _sdk.analytics->SetUserId(_config.analyticsUserId);
    // Set last, because other threads read the flag: whoever sees it true also finds collection
    // switched on and the user set.
    _analyticsInitialized = true;
}

void StatisticsToolManager::AddPlayStatistics(EEventKey key, int addedValue, bool directlyPost)
{
    const int value = SaturatingSum(GetPlayStatistics(key), addedValue);
    Settings::SetInt(NameOf(key), value);
    Log::Info("AddPlayStatistics : {0} = {1}(+{2})", NameOf(key), value, addedValue);
    // A direct post leaves the posted value alone, so the routine may report the same number again
    // for a counter that has steps. Counters marked `NO_STEP` do not have that overlap.
    if (directlyPost)
        Post(key, value);
}

void StatisticsToolManager::UpdatePlayStatistics(EEventKey key, int value, bool directlyPost)
{
    Settings::SetInt(NameOf(key), value);
    Log::Info("UpdatePlayStatistics : {0} = {1}", NameOf(key), value);
    if (directlyPost)
        Post(key, value);
}

int StatisticsToolManager::GetPlayStatistics(EEventKey key) const
{
    return Settings::GetInt(NameOf(key));
}

void StatisticsToolManager::ClearPlayStatistics(EEventKey key)
{
    Settings::SetInt(NameOf(key), 0);
    // Both values must go back together. With a posted value of 12 left behind, a new count would
    // pass the thresholds 1, 5 and 10 without a post.
    Settings::SetInt(GetPostedPlayStatisticsKey(key), 0);
    Log::Info("ClearPlayStatistics : {0}", NameOf(key));
}

std::string StatisticsToolManager::GetPostedPlayStatisticsKey(EEventKey key)
{
    return fmt::format("Posted_{0}", NameOf(key));
}

EParamType StatisticsToolManager::GetParamType(EEventKey key)
{
    const StatisticsInfo* statistic = FindStatistic(key);
    return statistic ? statistic->paramType : EParamType::None;
}

void StatisticsToolManager::PostPlayStatistics(EParamType paramType, std::string_view key, std::string_view value) const
{
    if (!_analyticsInitialized)
        return;
    // `None` matches neither branch, so a key without a row in the table, or a reserved one, is
    // dropped here.
    if (paramType == EParamType::Single)
        _sdk.analytics->LogEvent(fmt::format("{0}_{1}", key, value));
    else if (paramType == EParamType::Param)
        _sdk.analytics->LogEvent(key, key, value);
}

void StatisticsToolManager::Post(EEventKey key, int value) const
{
    PostPlayStatistics(GetParamType(key), NameOf(key), std::to_string(value));
}

void StatisticsToolManager::Update()
{
    // The routine is started from here and not from the readiness callback, which may run on
    // another thread. The check on the handle keeps a second routine from starting beside the
    // first.
    if (_analyticsInitialized && !_updateEventRoutine.IsRunning())
        _updateEventRoutine = StartRoutine(UpdateEvent());
    CountPlayTime();
}

void StatisticsToolManager::CountPlayTime()
{
    int uncounted = Settings::GetInt(UNCOUNTED_SECONDS_KEY);
    _elapsedTime += Time::Delta();
    if (_elapsedTime >= PLAY_TIME_STEP) {
        // Subtracting instead of zeroing keeps the remainder: 10.4 seconds leave 0.4. After a
        // frame of 25 seconds, the next frame takes the second step.
        _elapsedTime -= PLAY_TIME_STEP;
        uncounted = SaturatingSum(uncounted, PLAY_TIME_STEP);
        Settings::SetInt(UNCOUNTED_SECONDS_KEY, uncounted);
        CheckForNewDay();
    }
    // The seconds grow in tens, so the hour is normally reached at exactly 3600, which leaves 0.
    // Anything above that stays for the next hour.
    if (uncounted >= SECONDS_PER_HOUR) {
        AddPlayStatistics(EEventKey::TotalPlayTime, 1, false);
        Settings::SetInt(UNCOUNTED_SECONDS_KEY, uncounted - SECONDS_PER_HOUR);
    }
}

void StatisticsToolManager::CheckForNewDay()
{
    const CalendarDate date = CalendarDate::Today();
    // The text is only compared for equality, so a clock set back starts a new day as well.
    const std::string today = fmt::format("{:02}/{:02}/{:02}", date.month, date.day, date.year % 100);
    if (Settings::GetString(LAST_DATE_KEY) == today)
        return;
    Settings::SetString(LAST_DATE_KEY, today);
    if (!_analyticsInitialized)
        return;
    for (const EEventKey key : midnightResetEvents)
        ClearPlayStatistics(key);
}

/// Visits one counter a frame, so that reporting never costs a frame more than two look-ups.
Routine StatisticsToolManager::UpdateEvent()
{
    // Built once, in the order of the table, so that a visit needs no formatting and one index
    // serves both lists.
    std::vector<std::string> postedKeys;
    postedKeys.reserve(playStatisticsRange.size());
    for (const StatisticsInfo& statistic : playStatisticsRange)
        postedKeys.push_back(GetPostedPlayStatisticsKey(statistic.key));

    // `continue` still runs the wait in the loop header, so an offline pass is tried again after
    // three seconds instead of spinning.
    for (co_await NextFrame();; co_await WaitSeconds(SECONDS_BETWEEN_PASSES)) {
        if (IsOffline())
            continue;
        for (std::size_t index = 0; index < playStatisticsRange.size(); ++index) {
            PostProgressOf(playStatisticsRange[index].key, postedKeys[index]);
            co_await NextFrame();
        }
    }
}

void StatisticsToolManager::PostProgressOf(EEventKey key, const std::string& postedKey) const
{
    const int value = GetPlayStatistics(key);
    const int posted = Settings::GetInt(postedKey);
    if (value == posted)
        return;

    const std::optional<Thresholds>& range = FindStatistic(key)->range;
    if (!range) {
        // From a posted 3 to a value of 6 this posts 4, 5 and 6. A value that has dropped posts
        // nothing, but still becomes the new posted value.
        for (int step = posted; step < value; ++step)
            Post(key, step + 1);
        Settings::SetInt(postedKey, value);
        return;
    }
    // `posted` is read once and stays as it was while the setting changes, so a jump reports each
    // threshold it crossed: from 3 to 10 hours posts 4, 5, 7 and 10. Between thresholds nothing is
    // written, and 12 hours leave the posted value at 10.
    for (const int threshold : *range) {
        if (posted < threshold && threshold <= value) {
            Log::Info("Posted Value : {0}", posted);
            Post(key, threshold);
            Settings::SetInt(postedKey, value);
        }
    }
}
