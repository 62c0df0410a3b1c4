/*
 * Moves components through their life and calls their frame hooks. Synchronise compares the wanted
 * state with `_active` and calls Activate or Deactivate, which enter the component in the rosters
 * or take it out. RunPhase and BroadcastFocus first start whoever waits in `unstarted`, then call
 * one hook on the roster of that phase.
 */
#include "engine/scene/Component.h"

#include "engine/core/GameLocal.h"
#include "engine/scene/SceneGraph.h"
#include "engine/scene/SceneObject.h"

namespace Engine {
namespace {

struct ComponentRosters {
    Roster<Component> unstarted;
    std::array<Roster<Component>, static_cast<std::size_t>(EPhase::Count)> byPhase;
};

Roster<Component>& RosterOf(EPhase phase)
{
    return GameLocal<ComponentRosters>().byPhase[static_cast<std::size_t>(phase)];
}

} // namespace

void Component::SetEnabled(bool enabled)
{
    _enabled = enabled;
    Synchronise();
}

RoutineHandle Component::StartRoutine(Routine routine)
{
    if (!_object->IsActiveInHierarchy())
        return {};
    std::erase_if(_routines, [](const RoutineHandle& handle) { return !handle.IsRunning(); });
    RunningRoutine& running = RunningRoutine::Enlist(std::move(routine));
    // Listed before its first step, so that StopAllRoutines also reaches it if that step
    // deactivates the object.
    _routines.emplace_back(running);
    running.Step();
    return RoutineHandle(running);
}

void Component::StopAllRoutines()
{
    for (const RoutineHandle& routine : _routines)
        routine.Stop();
    _routines.clear();
}

void Component::RunPhase(EPhase phase)
{
    // In the order of EPhase, whose value is the index. Focus has no entry, as its hook takes an
    // argument; at() would throw for it.
    static constexpr std::array HOOKS{&Component::OnInput, &Component::FixedUpdate, &Component::Update,
                                      &Component::Animate, &Component::LateUpdate};
    const auto hook = HOOKS.at(static_cast<std::size_t>(phase));
    StartNewcomers();
    RosterOf(phase).ForEach([hook](Component& component) { (component.*hook)(); });
}

void Component::BroadcastFocus(bool hasFocus)
{
    StartNewcomers();
    RosterOf(EPhase::Focus).ForEach([hasFocus](Component& component) { component.OnApplicationFocus(hasFocus); });
}

void Component::StartNewcomers()
{
    auto& unstarted = GameLocal<ComponentRosters>().unstarted;
    // A Start may activate further components, so this repeats until none waits and they too are
    // started before the hook runs.
    while (!unstarted.IsEmpty()) {
        unstarted.ForEach([&unstarted](Component& component) {
            unstarted.Remove(component._startSeat);
            // Set before Start, so that a component that is switched off and on again within it
            // does not queue for a second one.
            component._started = true;
            component.Start();
        });
    }
}

bool Component::ShouldBeActive() const
{
    return _enabled && _object->IsActiveInHierarchy();
}

void Component::Synchronise()
{
    // Disabling just the component leaves its routines running; only the object's state ends them.
    if (!_object->IsActiveInHierarchy())
        StopAllRoutines();
    if (ShouldBeActive() == _active)
        return;
    if (_active)
        Deactivate();
    else if (_awoken || !SceneGraph::Current().HoldUntilBuilt(*this))
        Activate();
}

void Component::Activate()
{
    // The flag is set before Awake, so a Synchronise from within cannot wake it twice. If Awake
    // calls SetEnabled(false), the next Synchronise finds nothing to do and OnEnable is not
    // called; otherwise it comes back here and goes on below.
    if (!std::exchange(_awoken, true)) {
        // Awake may deactivate the object again, so the question is asked anew.
        Awake();
        Synchronise();
        return;
    }
    _active = true;
    auto& rosters = GameLocal<ComponentRosters>();
    if (!_started)
        rosters.unstarted.Add(*this, _startSeat);
    for (std::size_t phase = 0; phase < PHASE_COUNT; ++phase) {
        if (_phases[phase])
            rosters.byPhase[phase].Add(*this, _phaseSeats[phase]);
    }
    // Last, so that an OnEnable that disables the component finds it fully entered and Deactivate
    // can undo it all.
    OnEnable();
}

void Component::Deactivate()
{
    _active = false;
    auto& rosters = GameLocal<ComponentRosters>();
    rosters.unstarted.Remove(_startSeat);
    for (std::size_t phase = 0; phase < PHASE_COUNT; ++phase)
        rosters.byPhase[phase].Remove(_phaseSeats[phase]);
    OnDisable();
}

} // namespace Engine
