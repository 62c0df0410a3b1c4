#include "services/promotion/PendingReward.h"

#include "foundation/GameFactor.h"
#include "run/flow/GameController.h"

#include <charconv>

namespace PendingReward {
namespace {

/// No more than a score can hold, which also keeps every sum here in range.
std::int64_t WholePoints(double points)
{
    return std::clamp<std::int64_t>(Truncate<std::int64_t>(points), 0, GameFactor::MaxNum);
}

/// A text, because the settings' integers have only 32 bits.
std::int64_t Debt()
{
    const std::string text = Settings::GetString(KEY);
    std::int64_t points = 0;
    std::from_chars(text.data(), text.data() + text.size(), points);
    return WholePoints(static_cast<double>(points));
}

void SetDebt(std::int64_t points)
{
    Settings::SetString(KEY, points > 0 ? std::to_string(points) : "");
}

} // namespace

void Promise(double points)
{
    SetDebt(Debt() + WholePoints(points));
}

void Pay(double points)
{
    SetDebt(Debt() - WholePoints(points));
    GameController::Instance().UpdateAccumScoreInLobby(points);
}

void PayLeftOver()
{
    if (const std::int64_t debt = Debt(); debt > 0)
        Pay(static_cast<double>(debt));
}

} // namespace PendingReward
