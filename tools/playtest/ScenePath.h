#pragma once

#include "foundation/Prelude.h"

/// A path is `#Tag/child/child` or `RootName/child/child`. It finds inactive objects too, but prefers active ones.
namespace Playtest {

SceneObject* FindObject(std::string_view path);
/// Throws DriverError when there is none.
SceneObject& ObjectAt(std::string_view path);
/// The object exists and is active in the hierarchy.
bool IsShown(std::string_view path);

/// The first text on or under the object, on a canvas or in the world.
std::optional<std::string> TextOf(const SceneObject& object);

} // namespace Playtest
