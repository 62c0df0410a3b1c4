#pragma once

#include "engine/animation/TweenAnimation.h"
#include "foundation/Prelude.h"

namespace Content {

/// Keeps an object going gently to and fro: `apply` poses it for a factor that takes `seconds` from 0 to 1.
inline void Sway(SceneObject& object, float seconds, std::function<void(SceneObject& object, float factor)> apply)
{
    object.Add<TweenAnimation>(Tween{.duration = seconds,
                                     .ease = Ease::InOutSine,
                                     .loop = ELoop::Yoyo,
                                     .autoPlay = true,
                                     .apply = std::move(apply)});
}

} // namespace Content
