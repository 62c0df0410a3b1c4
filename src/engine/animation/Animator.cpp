/*
 * Steps a state machine that poses a model. Each frame, Animate first looks for an open transition
 * and otherwise moves the state's clock on, poses, and ends the state when its length is reached.
 * Transitions, follow-up states and outside callers all go through Play, which enters the state at
 * once only while the component is active. Callbacks run in the middle of these steps and may call
 * Play themselves, so the fields are updated before each callback.
 */
#include "engine/animation/Animator.h"

#include "engine/core/Time.h"

#include <fmt/core.h>

#include <stdexcept>

namespace Engine {

Animator& Animator::AddState(AnimatorState state)
{
    _states.push_back(std::move(state));
    return *this;
}

Animator& Animator::AddTransition(AnimatorTransition transition)
{
    _transitions.push_back(std::move(transition));
    return *this;
}

Animator& Animator::IgnoreTimeScale()
{
    _ignoreTimeScale = true;
    return *this;
}

void Animator::Play(std::string_view state)
{
    const auto found = std::ranges::find(_states, state, &AnimatorState::name);
    if (found == _states.end())
        throw std::runtime_error(fmt::format("\"{}\" has no animation \"{}\"", Object().Path(), state));
    // While inactive, only the choice is recorded; OnEnable enters it later.
    _current = static_cast<std::size_t>(found - _states.begin());
    if (IsActive())
        Enter();
}

int Animator::GetInteger(std::string_view name) const
{
    const auto found = _parameters.find(name);
    return found == _parameters.end() ? 0 : found->second;
}

void Animator::SetInteger(std::string_view name, int value)
{
    if (const auto found = _parameters.find(name); found != _parameters.end())
        found->second = value;
    else
        _parameters.emplace(name, value);
}

void Animator::OnEnable()
{
    if (!_states.empty())
        Enter();
}

void Animator::OnDisable()
{
    // Back to the first state on hiding, so that a Play made while hidden still decides where the
    // next OnEnable starts.
    _current = 0;
}

void Animator::Animate()
{
    // Transitions are tried before _ended is looked at, so a state holding its last pose can still
    // be left. A frame that takes one does not advance the clock, and the new state shows its pose
    // at 0 seconds.
    if (_states.empty() || TakeTransition() || _ended)
        return;
    const float length = _states[_current].length;
    // Capped so that the last pose is exact: with length 1, 0.95 plus a delta of 0.1 gives 1, not
    // 1.05, and the state ends in this frame.
    _seconds = std::min(_seconds + (_ignoreTimeScale ? Time::UnscaledDelta() : Time::Delta()), length);
    Pose();
    if (_seconds >= length)
        End();
}

bool Animator::IsOpen(const AnimatorTransition& transition) const
{
    if (!transition.from.empty() && transition.from != CurrentState())
        return false;
    // With a trigger, a state may lead to itself and start over. Without one that is barred, or
    // the state would re-enter itself in every frame.
    const bool triggered = transition.trigger.empty() ? transition.to != CurrentState() : GetBool(transition.trigger);
    return triggered && (!transition.when || transition.when(*this));
}

bool Animator::TakeTransition()
{
    const auto open = std::ranges::find_if(_transitions, [this](const auto& transition) { return IsOpen(transition); });
    if (open == _transitions.end())
        return false;
    // Reset before Play, so that a trigger set again by onEnter is kept for the next frame.
    if (!open->trigger.empty())
        ResetTrigger(open->trigger);
    Play(open->to);
    return true;
}

void Animator::Enter()
{
    _seconds = 0;
    _ended = false;
    // Posed before onEnter, so the callback finds the model already in the new state's first pose.
    Pose();
    if (const auto& onEnter = _states[_current].onEnter)
        onEnter();
}

void Animator::End()
{
    // Set before onEnd because Enter clears it: if it is still set afterwards, the callback
    // entered no other state and `next` may follow.
    _ended = true;
    const AnimatorState& state = _states[_current];
    if (state.onEnd)
        state.onEnd();
    // The end event may have hidden the object or played something else.
    if (IsActive() && _ended && !state.next.empty())
        Play(state.next);
}

void Animator::Pose() const
{
    if (const auto& pose = _states[_current].pose)
        pose(_seconds);
}

} // namespace Engine
