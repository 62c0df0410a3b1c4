#pragma once

#include "engine/scene/Ref.h"
#include "engine/scene/Routine.h"

namespace Engine {

/// A started routine and the moment it is due again. Once stopped it takes no further step, and it is freed at the
/// end of the frame, which is what lets a routine stop itself.
class RunningRoutine : public Referable {
public:
    /// Takes the routine over; the caller runs its first step.
    static RunningRoutine& Enlist(Routine routine);
    /// Steps every routine that is due after the updates.
    static void ResumeAfterUpdate();
    /// Steps every routine that waits for the end of the frame.
    static void ResumeAtEndOfFrame();
    static void FreeStopped();

    explicit RunningRoutine(Routine routine) : _routine(std::move(routine)) {}

    bool IsRunning() const { return _running; }
    void Stop() { _running = false; }
    void Step();

private:
    bool IsDueAfterUpdate() const;

    Routine _routine;
    bool _running = true;
    std::int64_t _suspendedInFrame = 0;
    double _dueTime = 0;
};

/// Lets a routine's starter stop it later. An empty handle, or one whose routine has ended, does nothing.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(RunningRoutine& routine) : _routine(routine) {}

    bool IsRunning() const { return _routine && _routine->IsRunning(); }

    void Stop() const
    {
        if (_routine)
            _routine->Stop();
    }

private:
    Ref<RunningRoutine> _routine;
};

} // namespace Engine
