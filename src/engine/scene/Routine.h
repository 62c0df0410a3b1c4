#pragma once

#include <coroutine>
#include <cstdint>
#include <utility>

namespace Engine {

/// What a routine waits for: `co_await NextFrame()`, `EndOfFrame()`, `WaitSeconds(s)` or `WaitRealSeconds(s)`.
struct Wait {
    enum class EKind { NextFrame, EndOfFrame, Seconds, RealSeconds };

    EKind kind = EKind::NextFrame;
    float seconds = 0;
};

/// Resumes after the updates of the next frame.
inline Wait NextFrame()
{
    return {};
}

/// Resumes after the late updates: of this frame, or of the next when they are already over.
inline Wait EndOfFrame()
{
    return {Wait::EKind::EndOfFrame};
}

/// Resumes after the updates of the first later frame by which that much scaled time has passed.
inline Wait WaitSeconds(float seconds)
{
    return {Wait::EKind::Seconds, seconds};
}

/// As WaitSeconds, whatever the time scale.
inline Wait WaitRealSeconds(float seconds)
{
    return {Wait::EKind::RealSeconds, seconds};
}

/// A coroutine that spreads its steps over frames; see Component::StartRoutine. Take its parameters by value: they
/// must outlive the caller's frame. A routine can also `co_await` another, which then runs to its end first.
class [[nodiscard]] Routine {
public:
    // The coroutine protocol dictates these names.
    // NOLINTBEGIN(readability-identifier-naming, readability-convert-member-functions-to-static)
    struct promise_type;
    using Frame = std::coroutine_handle<promise_type>;

    /// Runs an awaited routine's first step, and suspends the outer one only if that was not also its last.
    struct InnerAwaiter {
        promise_type* outer;

        bool await_ready() const;
        void await_suspend(std::coroutine_handle<>) const {}
        void await_resume() const {}
    };

    struct promise_type {
        Wait wait;
        /// The routine that this one awaits, which it owns.
        Frame inner;

        Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { throw; }
        std::suspend_always await_transform(Wait next);
        InnerAwaiter await_transform(Routine&& routine);
    };
    // NOLINTEND(readability-identifier-naming, readability-convert-member-functions-to-static)

    Routine(Routine&& other) noexcept : _frame(std::exchange(other._frame, {})) {}
    Routine& operator=(Routine&&) = delete;
    ~Routine();

    /// Runs to the next wait; false once the routine has ended.
    bool Step();
    /// What the last step ended on.
    Wait Waiting() const;

private:
    explicit Routine(Frame frame) : _frame(frame) {}

    Frame _frame;
};

} // namespace Engine
