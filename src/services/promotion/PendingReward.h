#pragma once

#include <string_view>

/// Points that the save records as given but whose popup has not paid them yet. They are kept in the settings, so that
/// closing the game under the popup loses nothing.
namespace PendingReward {

inline constexpr std::string_view KEY = "PendingVisitReward";

/// Notes the debt. Call it in the frame that records the reward, so that both are stored together.
void Promise(double points);
/// Adds the points to the player's and takes them off the debt.
void Pay(double points);
/// Pays whatever an earlier launch still owed. Called once, when the lobby stands.
void PayLeftOver();

} // namespace PendingReward
