#pragma once

#include "engine/core/Roster.h"
#include "engine/scene/Ref.h"
#include "engine/scene/RunningRoutine.h"

#include <array>
#include <vector>

namespace Engine {

class BoxCollider;
class SceneObject;

/// The calls that the frame makes on every active component that overrides the matching hook.
enum class EPhase { Input, FixedUpdate, Update, Animate, LateUpdate, Focus, Count };

/// A behaviour on a scene object, which owns it; made by SceneObject::Add. It is active while it is enabled and its
/// object is active in the hierarchy. Object() is not yet available in the constructor: use Awake.
class Component : public Referable {
public:
    virtual ~Component() = default;

    SceneObject& Object() const { return *_object; }

    bool IsEnabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    /// Between OnEnable and OnDisable.
    bool IsActive() const { return _active; }

    /// Runs the routine's first step at once. It ends when the object stops being active in the hierarchy; on an
    /// object that is not, nothing starts.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines();

    /// Once, when the component first becomes active and its whole template stands.
    virtual void Awake() {}
    virtual void OnEnable() {}
    /// Once, before the first of the per-frame hooks below.
    virtual void Start() {}
    /// First in every frame, at any time scale: for whoever must see the pointer or the back key before the game.
    virtual void OnInput() {}
    /// Before each physics step; there is none at time scale 0.
    virtual void FixedUpdate() {}
    virtual void Update() {}
    /// After the routines and tweens.
    virtual void Animate() {}
    virtual void LateUpdate() {}
    virtual void OnTriggerEnter(BoxCollider& /*other*/) {}
    virtual void OnApplicationFocus(bool /*hasFocus*/) {}
    virtual void OnDisable() {}

    /// Starts the components that wait for it, then calls one hook on all that have it. Called by the Runtime.
    static void RunPhase(EPhase phase);
    static void BroadcastFocus(bool hasFocus);

protected:
    Component() = default;

private:
    friend class SceneObject;
    friend class SceneGraph;

    static constexpr auto PHASE_COUNT = static_cast<std::size_t>(EPhase::Count);
    using PhaseSet = std::array<bool, PHASE_COUNT>;

    /// A hook that T has not overridden still has Component's member type, which keeps it out of that phase's roster.
    template <class T>
    static constexpr PhaseSet PhasesOf()
    {
        using Plain = void (Component::*)();
        using PlainFocus = void (Component::*)(bool);
        // clang-format off
        return {!requires { requires std::same_as<decltype(&T::OnInput), Plain>; },
                !requires { requires std::same_as<decltype(&T::FixedUpdate), Plain>; },
                !requires { requires std::same_as<decltype(&T::Update), Plain>; },
                !requires { requires std::same_as<decltype(&T::Animate), Plain>; },
                !requires { requires std::same_as<decltype(&T::LateUpdate), Plain>; },
                !requires { requires std::same_as<decltype(&T::OnApplicationFocus), PlainFocus>; }};
// clang-format on
} // namespace Engine

static void StartNewcomers();
bool ShouldBeActive() const;
/// Calls whichever hooks bring the component in line with its own and its object's state.
void Synchronise();
void Activate();
void Deactivate();

SceneObject* _object = nullptr;
bool _enabled = true;
bool _active = false;
bool _awoken = false;
bool _started = false;
PhaseSet _phases{};
std::array<RosterSeat, PHASE_COUNT> _phaseSeats;
RosterSeat _startSeat;
std::vector<RoutineHandle> _routines;
}
;

} // namespace Engine
