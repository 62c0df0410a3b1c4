#pragma once

#include "engine/scene/SceneObject.h"

#include <functional>
#include <map>

namespace Engine {

class Animator;

/// One named animation.
struct AnimatorState {
    std::string name;
    /// Seconds until it ends and holds its last pose. An unlimited one goes on, and loops by its own arithmetic.
    float length = UNLIMITED;
    /// Poses the model for the seconds since the state was entered.
    std::function<void(float seconds)> pose{};
    std::function<void()> onEnter{};
    std::function<void()> onEnd{};
    /// The state that follows the end, if any.
    std::string next{};
};

/// A way into a state. It is taken when its trigger (if it has one) is set and its condition (if it has one) holds.
struct AnimatorTransition {
    /// Empty for any state. Without a trigger, a transition never leads from a state to itself.
    std::string from{};
    std::string to;
    std::string trigger{};
    std::function<bool(const Animator&)> when{};
};

/// A state machine of animations. Each time it becomes active it starts over in its first state, or in the one that
/// Play asked for meanwhile; its parameters survive hiding. A trigger stays set until a transition uses it.
class Animator : public Component {
public:
    /// States and transitions are added while the template is built. Transitions are tried in order, once a frame.
    Animator& AddState(AnimatorState state);
    Animator& AddTransition(AnimatorTransition transition);
    Animator& IgnoreTimeScale();

    /// Enters a state from its beginning; throws std::runtime_error for an unknown name.
    void Play(std::string_view state);
    const std::string& CurrentState() const { return _states.at(_current).name; }

    /// A parameter that was never set reads as 0 or false.
    int GetInteger(std::string_view name) const;
    bool GetBool(std::string_view name) const { return GetInteger(name) != 0; }
    void SetInteger(std::string_view name, int value);
    void SetBool(std::string_view name, bool value) { SetInteger(name, value ? 1 : 0); }
    void SetTrigger(std::string_view name) { SetBool(name, true); }
    void ResetTrigger(std::string_view name) { SetBool(name, false); }

private:
    void OnEnable() override;
    void OnDisable() override;
    void Animate() override;

    bool IsOpen(const AnimatorTransition& transition) const;
    bool TakeTransition();
    void Enter();
    void End();
    void Pose() const;

    std::vector<AnimatorState> _states;
    std::vector<AnimatorTransition> _transitions;
    std::map<std::string, int, std::less<>> _parameters;
    std::size_t _current = 0;
    float _seconds = 0;
    bool _ended = false;
    bool _ignoreTimeScale = false;
};

} // namespace Engine
