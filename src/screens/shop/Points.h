#pragma once

/// Spending the player's points on guns and characters.
namespace Points {

bool CanAfford(double price);
/// Takes the price from the points, or tells the player that they do not suffice.
bool TryPay(double price);

} // namespace Points
