#pragma once

#include "foundation/Prelude.h"

namespace Content {

/// Lifts the hit-point colours, which are deep, to the brightness of the rest of the scene.
inline constexpr Color BLOCK_SHEEN{1.2F, 1.2F, 1.2F, 1};

/// Adds a block to a row: its bevelled body, shadow, collider and number.
SceneObject& AddBlock(SceneObject& row, Vec3 position);

} // namespace Content
