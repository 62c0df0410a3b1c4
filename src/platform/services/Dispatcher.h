#pragma once

#include "engine/core/Pinned.h"

#include <atomic>
#include <functional>
#include <future>
#include <string>
#include <vector>

namespace Platform {

/// Gives the local services their delays and their threads. Work on another thread really runs beside the game, but
/// the game always meets its result in the same frame, so a replayed game goes exactly as it did before.
/// Main thread only, unless said otherwise.
class Dispatcher : Engine::Pinned {
public:
    using Action = std::function<void()>;

    /// Unscaled seconds that a service takes to answer.
    static constexpr double LATENCY = 0.1;

    ~Dispatcher() { Finish(); }

    /// Runs `answer` on the main thread after the latency.
    void Later(Action answer);
    /// Runs `event` on another thread, between this frame's late updates and the next frame's input. It must not throw.
    void OnSdkThread(Action event);

    /// Runs `work` on another thread, after all earlier work, and hands its result to `answer` as `Later` does.
    template <class Work, class Answer>
    void InBackground(Work work, Answer answer)
    {
        auto result = std::make_shared<decltype(work())>();
        Later([done = Enqueue([result, work] { *result = work(); }), result, answer] {
            done.get();
            answer(std::move(*result));
        });
    }

    /// The local clock at the start of this frame, as "2026-03-07T09:00:00". Any thread may ask.
    std::string Timestamp() const;

    void BeginFrame();
    void EndFrame();
    /// Waits for whatever runs on other threads.
    void Finish();

private:
    struct Timer {
        double dueTime;
        Action answer;
    };

    std::shared_future<void> Enqueue(Action work);

    std::vector<Timer> _timers;
    std::vector<Action> _waitingEvents;
    std::future<void> _runningEvents;
    std::shared_future<void> _lastWork;
    std::atomic<std::int64_t> _clockSeconds = 0;
};

} // namespace Platform
