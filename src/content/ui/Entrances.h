#pragma once

#include "foundation/Prelude.h"

/// The ways in which an element arrives, as poses for a progress of 0..1.
namespace Content::Entrances {

inline constexpr float SECONDS = 0.25F;

/// The object needs a CanvasGroup for these two.
void Fade(SceneObject& object, float progress);
void Pop(SceneObject& object, float progress);

} // namespace Content::Entrances
