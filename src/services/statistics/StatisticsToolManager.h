#pragma once

#include "foundation/Enums.h"
#include "foundation/Prelude.h"
#include "foundation/core/MonoSingleton.h"

#include <atomic>

struct OutsideServices;
struct ServiceConfig;

/// Reports how the game is played. It counts in the persistent settings whether or not analytics is there, posts the
/// counters as they cross their thresholds, and sends one-shot events to analytics and attribution.
class StatisticsToolManager : public Generic::MonoSingleton<StatisticsToolManager> {
public:
    /// How a counter is posted: as an event "<key>_<value>", or as an event "<key>" with the value as its parameter.
    enum class EParamType { None = -1, Single, Param, Count };

    static constexpr std::string_view LOGIN_PLATFORM_EVENT = "loginPlatformEvent";
    static constexpr std::string_view LEVEL_COMPLETE_EVENT = "levelCompleteEvent";
    static constexpr std::string_view REWARD_AD_USING_EVENT = "rewardADUsingEvent";
    static constexpr std::string_view CHAR_UNLOCK_EVENT = "charUnlockEvent";

    StatisticsToolManager();

    /// The two steps below, in their order.
    void Init();
    /// Counts the launch and starts the analytics service's readiness check.
    void PreInitForAnalytics();
    /// Reports the first start on a phone, once per install.
    void InitAttribution();

    /// Before analytics is ready, a direct post only counts.
    void AddPlayStatistics(EEventKey key, int addedValue, bool directlyPost);
    void UpdatePlayStatistics(EEventKey key, int value, bool directlyPost);
    int GetPlayStatistics(EEventKey key) const;
    /// Sets the counter and its posted value to 0.
    void ClearPlayStatistics(EEventKey key);
    static std::string GetPostedPlayStatisticsKey(EEventKey key);
    static EParamType GetParamType(EEventKey key);
    void PostPlayStatistics(EParamType paramType, std::string_view key, std::string_view value) const;

    /// One-shot events. Each is dropped while analytics is not ready, and for a key that is not its own.
    /// @{
    void SendFaceBookVisitEvent(EEventKey key) const;
    void SendLevelCompleteEvent(EEventKey key) const;
    /// Any thread may call this one.
    void SendRewardADUsingEvent(EEventKey key) const;
    void SendCharUnlockEvent(EEventKey key) const;
    /// @}

    /// Goes to attribution only, and does not wait for analytics.
    void SendFirstOpenPlatformEvent(EEventKey key) const;
    /// Sends attribution's test event, to check a new build's tokens.
    void TestForAndroid();

private:
    void Update() override;
    void CountPlayTime();
    void CheckForNewDay();

    void InitializeAnalytics();
    Routine UpdateEvent();
    void PostProgressOf(EEventKey key, const std::string& postedKey) const;
    void Post(EEventKey key, int value) const;

    void SendOneShot(EEventKey key, std::string_view event, std::string_view parameter, std::string_view value) const;
    bool TrackAttribution(std::string_view event) const;

    // Looked up once on the main thread, because other threads use them.
    const OutsideServices& _sdk;
    const ServiceConfig& _config;

    /// Set by whichever thread the readiness check answers on.
    std::atomic<bool> _analyticsInitialized = false;
    RoutineHandle _updateEventRoutine;
    /// Seconds of play that are not in the settings yet.
    float _elapsedTime = 0;
    int _testEventCount = 0;
};
