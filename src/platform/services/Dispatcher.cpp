/*
 * Moves work between the main thread and others, in step with the frame. `BeginFrame` first waits
 * for the events that the last `EndFrame` set going, then sets the clock and runs the answers that
 * are due. Background work forms a chain in which each piece waits for the one before.
 */
#include "platform/services/Dispatcher.h"

#include "engine/core/Clock.h"
#include "engine/core/Time.h"

#include <fmt/core.h>

#include <utility>

namespace Platform {

using namespace Engine;

void Dispatcher::Later(Action answer)
{
    _timers.push_back({Time::UnscaledNow() + LATENCY, std::move(answer)});
}

void Dispatcher::OnSdkThread(Action event)
{
    _waitingEvents.push_back(std::move(event));
}

std::shared_future<void> Dispatcher::Enqueue(Action work)
{
    // The captured copy also keeps this assignment from blocking: dropping the last reference to a
    // `std::async` result waits for it.
    _lastWork = std::async(std::launch::async, [earlier = _lastWork, work = std::move(work)]() mutable {
        // Letting go of it keeps finished work from piling up as one long chain.
        if (earlier.valid())
            std::exchange(earlier, {}).wait();
        work();
    });
    return _lastWork;
}

std::string Dispatcher::Timestamp() const
{
    using namespace std::chrono;
    // For example, 100000 seconds are one day and 13600 seconds, which gives
    // "1970-01-02T03:46:40".
    const local_seconds now{seconds(_clockSeconds.load())};
    const local_days midnight = floor<days>(now);
    const year_month_day date(midnight);
    const hh_mm_ss time(now - midnight);
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}", static_cast<int>(date.year()),
                       static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()), time.hours().count(),
                       time.minutes().count(), time.seconds().count());
}

void Dispatcher::BeginFrame()
{
    if (_runningEvents.valid())
        _runningEvents.get();
    _clockSeconds = std::chrono::floor<std::chrono::seconds>(Clock::Now()).time_since_epoch().count();

    // All timers have the same latency, so they fall due in their order. An answer may add more.
    while (!_timers.empty() && _timers.front().dueTime <= Time::UnscaledNow()) {
        // Taken out before the call, because an answer that calls `Later` may reallocate
        // `_timers`.
        const Action answer = std::move(_timers.front().answer);
        _timers.erase(_timers.begin());
        answer();
    }
}

void Dispatcher::EndFrame()
{
    if (_waitingEvents.empty())
        return;
    _runningEvents = std::async(std::launch::async, [events = std::exchange(_waitingEvents, {})] {
        for (const Action& event : events)
            event();
    });
}

void Dispatcher::Finish()
{
    if (_runningEvents.valid())
        _runningEvents.wait();
    // The last piece has waited for all earlier ones, so this covers the whole chain. Timers and
    // events not yet started are left alone.
    if (_lastWork.valid())
        _lastWork.wait();
}

} // namespace Platform
