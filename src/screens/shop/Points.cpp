/*
 * Checks prices against the player's saved points and deducts them, reading the balance afresh on
 * each call.
 */
#include "screens/shop/Points.h"

#include "foundation/save/PlayerData.h"
#include "screens/popups/PopupController.h"

namespace Points {
namespace {

double OwnedPoints()
{
    return static_cast<double>(PlayerData::Instance().AccumulateGameScore());
}

} // namespace

bool CanAfford(double price)
{
    return price <= OwnedPoints();
}

bool TryPay(double price)
{
    if (!CanAfford(price)) {
        PopupController::Instance().Tell("NotEnoughPoint");
        return false;
    }
    // With 500 points, a price of 120 writes back 380.
    PlayerData::Instance().SetAccumScore(Truncate<std::int64_t>(OwnedPoints() - price));
    return true;
}

} // namespace Points
