/*
 * Finds tweens by id and drives both tweens and delayed calls. DelayedCall files an action under
 * its due time in unscaled seconds, and Advance, after moving the tweens, runs the due ones from
 * the front of the map.
 */
#include "engine/animation/Tweens.h"

#include "engine/core/GameLocal.h"
#include "engine/core/Time.h"

#include <fmt/core.h>

#include <map>
#include <stdexcept>

namespace Engine::Tweens {
namespace {

// Sorted by due time; calls due at the same moment keep the order in which they were added.
struct DelayedCalls {
    std::multimap<double, std::function<void()>> byDueTime;
};

} // namespace

TweenAnimation& WithId(SceneObject& object, std::string_view id)
{
    for (TweenAnimation* tween : object.FindAllInChildren<TweenAnimation>(ESearch::IncludeInactive)) {
        if (tween->Id() == id)
            return *tween;
    }
    throw std::runtime_error(fmt::format("\"{}\" has no tween \"{}\"", object.Path(), id));
}

void DelayedCall(float seconds, std::function<void()> action)
{
    GameLocal<DelayedCalls>().byDueTime.emplace(Time::UnscaledNow() + seconds, std::move(action));
}

void Advance()
{
    TweenAnimation::AdvanceAll();
    auto& calls = GameLocal<DelayedCalls>().byDueTime;
    // Each call is taken out of the map before it runs, so an action may add further calls. One
    // due exactly now waits for a later Advance.
    while (!calls.empty() && calls.begin()->first < Time::UnscaledNow())
        calls.extract(calls.begin()).mapped()();
}

} // namespace Engine::Tweens
