#pragma once

#include "foundation/Prelude.h"

namespace Content {

/// Where the next character of the carousel waits; the previous one's place is its mirror image.
inline const Vec3 NEIGHBOUR_PLACE{1.5F, 0, 3.7F};

/// The floating island on which the characters stand. The tops of its podiums are at y = 0.
void BuildIsland(SceneObject& root);
/// What lies beyond it: a rainbow, clouds, far islets and a balloon.
void BuildIslandSky(SceneObject& root);

} // namespace Content
