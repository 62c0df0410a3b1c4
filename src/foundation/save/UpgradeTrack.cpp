/*
 * Prices an upgrade step from the level's value and a growth of 1.2 per level.
 */
#include "foundation/save/UpgradeTrack.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr float COEFFICIENT_FACTOR = 1.2F;
constexpr float INIT_COEFFICIENT = 40;
constexpr float STANDARD_PLAYTIME = 5;
constexpr float BASE_UPGRADE_PRICE = 50'000;

} // namespace

float UpgradeTrack::PriceAt(int level) const
{
    const float growth = std::pow(COEFFICIENT_FACTOR, static_cast<float>(level - 1));
    const float price = ValueAt(level) * (growth * INIT_COEFFICIENT * STANDARD_PLAYTIME * PriceFactor);
    // The cap comes after the base price, so it bounds the final sum.
    return std::min(PriceCap, price + BASE_UPGRADE_PRICE);
}
