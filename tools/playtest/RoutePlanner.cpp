#include "playtest/RoutePlanner.h"

#include <array>

namespace Playtest {
namespace {

/// The places considered: the five columns and the quarters between them.
constexpr std::size_t PLACES = 17;
constexpr float PLACE_STEP = 0.25F;
constexpr float OUTER_COLUMN = FIELD_EDGE - 0.5F;

/// A block that is in the way but not steadily under the muzzle counts this many times over.
constexpr float UNSHOOTABLE = 8;
/// Nobody foresees a sliding block for longer than this many seconds.
constexpr float FORESIGHT = 0.7F;
/// What a unit of travel costs, in hit points: just enough to settle ties.
constexpr float TRAVEL_COST = 0.01F;
/// Likewise for a place in a sliding block's way: more than any detour, less than any shooting.
constexpr float SLIDER_RISK = 0.1F;
/// Planned dashes leave this share of the hand's speed in reserve.
constexpr float PLANNED_SPEED = HAND_SPEED * 0.7F;

using Costs = std::array<float, PLACES>;

float XOf(std::size_t place)
{
    return static_cast<float>(place) * PLACE_STEP - OUTER_COLUMN;
}

/// The hit points that stand between the ship at `x` and passing the line.
float CostOfPassing(const SeenLine& line, float x, float shipSize)
{
    float cost = 0;
    for (const SeenBlock& block : line.blocks) {
        const auto xAfter = [&block](float seconds) {
            return std::clamp(block.x + block.velocity * std::clamp(seconds, 0.0F, FORESIGHT), block.range.min,
                              block.range.max);
        };
        const float first = xAfter(line.arrival);
        const float last = xAfter(line.departure);
        const Span swept{std::min(first, last) - 0.5F, std::max(first, last) + 0.5F};
        if (swept.Overlaps(Span::Around(x, shipSize)))
            cost += block.hp * (block.velocity == 0 && std::abs(block.x - x) < PLACE_STEP / 2 ? 1 : UNSHOOTABLE);
    }
    return cost;
}

/// Foresight fails, so a place that a sliding block visits is less safe, and most so where a push would be fatal.
float RiskOfPassing(const SeenLine& line, float x, float shipSize)
{
    const auto visits = [&](const SeenBlock& block) {
        return block.velocity != 0 &&
               Span{block.range.min - 0.5F, block.range.max + 0.5F}.Overlaps(Span::Around(x, shipSize));
    };
    return std::ranges::any_of(line.blocks, visits) ? SLIDER_RISK * (1 + std::abs(x)) : 0;
}

/// The best place within reach of `x` in that many seconds, and what going on from there costs.
std::pair<std::size_t, float> BestWithinReach(const Costs& costs, float x, float seconds)
{
    const float reach = std::max(seconds * PLANNED_SPEED, PLACE_STEP * 0.9F);
    std::pair<std::size_t, float> best{x < 0 ? 0 : PLACES - 1, UNLIMITED};
    for (std::size_t place = 0; place < PLACES; ++place) {
        const float way = std::abs(XOf(place) - x);
        const float cost = costs[place] + way * TRAVEL_COST;
        if (way <= reach && cost < best.second)
            best = {place, cost};
    }
    return best;
}

} // namespace

Route PlanRoute(const std::vector<SeenLine>& lines, float shipX, float shipSize)
{
    if (lines.empty())
        return {.x = 0};

    // From the farthest line back: what it costs to pass this line at each place, and all that follow.
    Costs onwards{};
    for (std::size_t index = lines.size(); index-- > 0;) {
        const SeenLine& line = lines[index];
        const float freeSeconds = index + 1 < lines.size() ? lines[index + 1].arrival - line.departure : 0;
        // The later a line comes, the longer there is to shoot at it.
        const float urgency = 1 / std::max(line.arrival, 0.1F);
        Costs costs{};
        for (std::size_t place = 0; place < PLACES; ++place) {
            costs[place] = CostOfPassing(line, XOf(place), shipSize) * urgency +
                           RiskOfPassing(line, XOf(place), shipSize) +
                           BestWithinReach(onwards, XOf(place), freeSeconds).second;
        }
        onwards = costs;
    }
    const float x = XOf(BestWithinReach(onwards, shipX, lines.front().arrival).first);
    return {x, CostOfPassing(lines.front(), x, shipSize) == 0};
}

} // namespace Playtest
