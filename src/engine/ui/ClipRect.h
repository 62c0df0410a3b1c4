#pragma once

#include "engine/scene/SceneObject.h"

namespace Engine {

/// Cuts everything below its object to the object's rectangle, for the eye and for the pointer.
class ClipRect : public Component {};

} // namespace Engine
