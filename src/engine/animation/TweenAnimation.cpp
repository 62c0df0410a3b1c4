/*
 * Moves playing tweens along their own clocks and poses their objects. Playing means holding a
 * seat in a game-wide roster, which AdvanceAll walks once per call; Play takes the seat and Pause
 * gives it up. Time runs from 0 through the delay and the duration, and Apply turns it into
 * passes, looped progress and an eased factor.
 */
#include "engine/animation/TweenAnimation.h"

#include "engine/core/GameLocal.h"
#include "engine/core/Time.h"

namespace Engine {
namespace {

Roster<TweenAnimation>& PlayingTweens()
{
    return GameLocal<Roster<TweenAnimation>>();
}

float LoopedProgress(ELoop loop, float passes)
{
    switch (loop) {
    case ELoop::Repeat: return passes - std::floor(passes);
    // A triangle wave: 0.5 passes give 0.5, 1 gives 1, 1.5 give 0.5 again and 2 give 0.
    case ELoop::Yoyo: return 1 - std::abs(std::fmod(passes, 2.0F) - 1);
    case ELoop::Once: break;
    }
    return Clamp01(passes);
}

} // namespace

TweenAnimation::~TweenAnimation()
{
    // Gives up the seat, so that AdvanceAll does not reach a destroyed tween.
    Pause();
}

void TweenAnimation::Play()
{
    _backwards = false;
    PlayingTweens().Add(*this, _seat);
}

void TweenAnimation::PlayBackwards()
{
    Play();
    // Set after Play, which turns the direction forwards.
    _backwards = true;
}

void TweenAnimation::Pause()
{
    PlayingTweens().Remove(_seat);
}

void TweenAnimation::Rewind()
{
    Pause();
    _time = 0;
    Apply();
}

void TweenAnimation::Restart()
{
    _time = 0;
    Apply();
    Play();
}

void TweenAnimation::AdvanceAll()
{
    PlayingTweens().ForEach([](TweenAnimation& tween) { tween.Advance(); });
}

void TweenAnimation::Awake()
{
    if (_tween.autoPlay)
        Restart();
}

void TweenAnimation::Advance()
{
    const float delta = _tween.ignoreTimeScale ? Time::UnscaledDelta() : Time::Delta();
    // A looping tween has no end going forwards, but going backwards it still stops at 0.
    const float end = _tween.loop == ELoop::Once ? _tween.delay + _tween.duration : UNLIMITED;
    _time = std::clamp(_time + (_backwards ? -delta : delta), 0.0F, end);
    Apply();
    // The exact comparison works because the clamp yields the bound itself.
    if (_time != (_backwards ? 0 : end))
        return;
    // Paused before the event, so a listener that restarts this tween leaves it playing.
    Pause();
    if (!_backwards)
        OnComplete.Invoke();
}

void TweenAnimation::Apply()
{
    // Stays at 0 during the delay, holding the start pose. With delay 0.5 and duration 0.25, a
    // time of 0.6 gives 0.4 passes.
    const float passes = std::max(_time - _tween.delay, 0.0F) / _tween.duration;
    if (_tween.apply)
        _tween.apply(Object(), _tween.ease(LoopedProgress(_tween.loop, passes)));
}

} // namespace Engine
