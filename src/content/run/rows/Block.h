#pragma once

#include "engine/text/TextStyle.h"
#include "foundation/Prelude.h"

namespace Content {

/// Short numbers fill a block's top; long ones shrink to fit it.
TextStyle BlockNumberStyle();

/// Lifts the hit-point colours, which are deep, to the brightness of the rest of the scene.
inline constexpr Color BLOCK_SHEEN{1.2F, 1.2F, 1.2F, 1};

/// Adds a block to a row: its bevelled body, shadow, collider and number.
SceneObject& AddBlock(SceneObject& row, Vec3 position);

} // namespace Content
