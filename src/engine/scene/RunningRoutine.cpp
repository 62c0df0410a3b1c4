/*
 * Keeps started routines in one list and decides when they go on. `Enlist` adds one, its caller
 * takes the first step, and two passes then step those whose wait is over. A step that ends in a
 * wait records the frame and the due time for the next check. Stopping only clears a flag;
 * `FreeStopped` does the erasing.
 */
#include "engine/scene/RunningRoutine.h"

#include "engine/core/GameLocal.h"
#include "engine/core/Time.h"

#include <memory>

namespace Engine {
namespace {

using RoutineList = std::vector<std::unique_ptr<RunningRoutine>>;

/// Goes by index, since a step may start further routines; those have had their first step already.
template <class Predicate>
void StepRoutinesWhere(Predicate isDue)
{
    // New routines may move the vector's storage but not the objects behind its pointers, so
    // `routine` stays valid during its step.
    const auto& routines = GameLocal<RoutineList>();
    for (std::size_t index = 0, count = routines.size(); index < count; ++index) { // NOLINT(modernize-loop-convert)
        RunningRoutine& routine = *routines[index];
        if (routine.IsRunning() && isDue(routine))
            routine.Step();
    }
}

double NowFor(Wait wait)
{
    return wait.kind == Wait::EKind::RealSeconds ? Time::UnscaledNow() : Time::Now();
}

} // namespace

RunningRoutine& RunningRoutine::Enlist(Routine routine)
{
    return *GameLocal<RoutineList>().emplace_back(std::make_unique<RunningRoutine>(std::move(routine)));
}

void RunningRoutine::ResumeAfterUpdate()
{
    StepRoutinesWhere([](const RunningRoutine& routine) { return routine.IsDueAfterUpdate(); });
}

void RunningRoutine::ResumeAtEndOfFrame()
{
    StepRoutinesWhere(
        [](const RunningRoutine& routine) { return routine._routine.Waiting().kind == Wait::EKind::EndOfFrame; });
}

void RunningRoutine::FreeStopped()
{
    // Erasing shifts the indexes and destroys coroutine frames, so this must not run from within a
    // step.
    std::erase_if(GameLocal<RoutineList>(), [](const auto& routine) { return !routine->IsRunning(); });
}

void RunningRoutine::Step()
{
    if (!_routine.Step()) {
        Stop();
        return;
    }
    const Wait wait = _routine.Waiting();
    _suspendedInFrame = Time::FrameCount();
    _dueTime = NowFor(wait) + wait.seconds;
}

bool RunningRoutine::IsDueAfterUpdate() const
{
    const Wait wait = _routine.Waiting();
    // Without the frame test, a `WaitSeconds(0)` begun during this frame's updates could resume in
    // the same frame.
    return wait.kind != Wait::EKind::EndOfFrame && Time::FrameCount() > _suspendedInFrame && NowFor(wait) >= _dueTime;
}

} // namespace Engine
