#pragma once

#include "engine/resources/Assets.h"

#include <functional>
#include <optional>
#include <span>
#include <string_view>

namespace Engine {

class SceneObject;

/// Fills a new, empty object with its children and components.
using TemplateBuilder = std::function<void(SceneObject& root)>;

/// Everything that is known by a resource path: files under the asset folder, object templates and scenes.
namespace Resources {

/// The file of an asset whose path includes its extension.
std::string FileOf(std::string_view path);
/// The text at `path`, whose extension may be left out when it is ".csv"; nothing when it cannot be read.
std::optional<std::string> LoadText(std::string_view path);

/// A Sprite or an AudioClip by its path without extension; null when there is none. Valid until shutdown.
template <class T>
const T* Load(std::string_view path);

void RegisterTemplate(std::string path, TemplateBuilder build);
bool HasTemplate(std::string_view path);
/// Builds an object named after the path's last piece. Its components wake once all of it stands, and once any
/// template that it is a piece of does. Throws std::runtime_error for an unknown path.
SceneObject& Instantiate(std::string_view path, SceneObject* parent = nullptr);
/// Builds another object from the template that `original` was made from.
SceneObject& Instantiate(const SceneObject& original);

/// `build` creates the scene's root objects.
void RegisterScene(int index, std::function<void()> build);
/// Adds the scene's objects to those already there; nothing is ever unloaded.
void LoadScene(int index);

} // namespace Resources
} // namespace Engine
