#pragma once

#include "content/dragons/DragonBreed.h"

namespace Content {

/// A dragon's template: about 0.7 long, facing +z, hovering about its origin above a ground at y = 0.
void BuildDragon(SceneObject& root, const DragonBreed& breed);

} // namespace Content
