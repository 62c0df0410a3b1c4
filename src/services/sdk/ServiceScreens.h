#pragma once

#include <string_view>

/// The screens that the local services show. Content builds them under these resource paths, with the children named
/// here, and the platform fills them.
namespace Sdk::ServiceScreens {

inline constexpr std::string_view BANNER = "Services/Banner";
inline constexpr std::string_view INTERSTITIAL = "Services/Interstitial";
inline constexpr std::string_view REWARDED_VIDEO = "Services/RewardedVideo";
inline constexpr std::string_view LEADERBOARD = "Services/Leaderboard";
inline constexpr std::string_view ACHIEVEMENTS = "Services/Achievements";

/// On every screen but the banner.
inline constexpr std::string_view CLOSE_BUTTON = "Window/Button_Close";
/// On every ad: it opens the advertised game's page.
inline constexpr std::string_view VISIT_BUTTON = "Window/Button_Visit";

/// On the rewarded video: the seconds left, a Slider of its progress, and what replaces the countdown at its end.
inline constexpr std::string_view COUNTDOWN = "Window/Countdown";
inline constexpr std::string_view PROGRESS = "Window/Progress";
inline constexpr std::string_view REWARD_EARNED = "Window/Earned";

/// On the leaderboard a row for each place, best first; on the achievements screen a row named after each identifier.
inline constexpr std::string_view ROWS = "Window/Rows";
inline constexpr int LEADERBOARD_PLACES = 5;
/// In each row: what shows while it is unclaimed, and what shows once it has been won, with the texts under that.
inline constexpr std::string_view ROW_OPEN = "Open";
inline constexpr std::string_view ROW_WON = "Won";
inline constexpr std::string_view ROW_DATE = "Won/Date";
inline constexpr std::string_view ROW_SCORE = "Won/Score";

} // namespace Sdk::ServiceScreens
