#pragma once

#include "engine/animation/TweenAnimation.h"

namespace Engine::Tweens {

/// The first tween with that id on the object or below it; throws std::runtime_error when there is none.
TweenAnimation& WithId(SceneObject& object, std::string_view id);

/// Runs `action` once, after that many seconds of unscaled time.
void DelayedCall(float seconds, std::function<void()> action);

/// Ready-made poses for Tween::apply, between two local positions or scales.
inline auto Move(Vec3 from, Vec3 to)
{
    return [=](SceneObject& object, float factor) { object.SetLocalPosition(glm::mix(from, to, factor)); };
}

inline auto Scale(Vec3 from, Vec3 to)
{
    return [=](SceneObject& object, float factor) { object.SetLocalScale(glm::mix(from, to, factor)); };
}

/// Advances every playing tween and delayed call. Called by the Runtime.
void Advance();

} // namespace Engine::Tweens
