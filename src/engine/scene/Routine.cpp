/*
 * Steps chains of nested coroutines: each promise owns the frame it awaits through `inner`, and a
 * step goes down that chain to resume the innermost one first.
 */
#include "engine/scene/Routine.h"

namespace Engine {
namespace {

void DestroyFrames(Routine::Frame frame)
{
    if (!frame)
        return;
    // The handle lives in the promise that `destroy` frees, so the inner frame has to go first.
    DestroyFrames(frame.promise().inner);
    frame.destroy();
}

/// Steps the routine that `outer` awaits, if any; true while it still runs.
bool StepInner(Routine::promise_type& outer)
{
    const Routine::Frame inner = outer.inner;
    if (!inner)
        return false;
    // When the nested frame has just ended, its awaiter goes on within this same step.
    if (!StepInner(inner.promise()))
        inner.resume();
    if (inner.done())
        DestroyFrames(std::exchange(outer.inner, {}));
    else
        outer.wait = inner.promise().wait;
    return static_cast<bool>(outer.inner);
}

} // namespace

bool Routine::InnerAwaiter::await_ready() const
{
    return !StepInner(*outer);
}

std::suspend_always Routine::promise_type::await_transform(Wait next)
{
    wait = next;
    return {};
}

Routine::InnerAwaiter Routine::promise_type::await_transform(Routine&& routine)
{
    // Emptying the source keeps its destructor from destroying the frame.
    inner = std::exchange(routine._frame, {});
    return {this};
}

Routine::~Routine()
{
    DestroyFrames(_frame);
}

bool Routine::Step()
{
    if (!StepInner(_frame.promise()))
        _frame.resume();
    return !_frame.done();
}

Wait Routine::Waiting() const
{
    return _frame.promise().wait;
}

} // namespace Engine
