#pragma once

#include "foundation/Enums.h"
#include "foundation/Prelude.h"
#include "foundation/core/MonoSingleton.h"

/// The game's own view of the game service: its achievements, its leaderboard and the cloud copy of its save. It shows
/// the busy indicator while it waits, and skips the service on the editor platform.
class GameServiceMangerForKorvani : public Generic::MonoSingleton<GameServiceMangerForKorvani> {
public:
    static constexpr std::string_view CLOUD_SAVE_KEY = "saveFileName";

    /// What the game service calls an achievement on this platform; empty where it is not a phone.
    static std::string AchievementId(EAchievment achievement);

    void Init();

    /// Reports the first achievement that has been earned but not yet confirmed, if there is one.
    void ProcessUnprocessedAchivement();
    void UnlockAchivement(EAchievment acheivment);
    void UpdateLeaderboard(std::int64_t score);
    void ShowLeaderboard();
    void ShowAchievement();

    /// Each asks first, and ends in a message.
    void CloudSave();
    void ClouLoad();

    /// Logs the name of the signed-in player.
    void OnLogin();
};
