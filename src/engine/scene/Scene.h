#pragma once

#include "engine/scene/SceneObject.h"

#include <functional>

/// Making and finding scene objects. Searches see only what is active in the hierarchy; they walk the whole scene, so
/// keep what they find rather than search every frame.
namespace Engine::Scene {

SceneObject& Create(std::string name, SceneObject* parent = nullptr);
/// Runs `build`, and only then wakes the components that it added.
void Build(const std::function<void()>& build);

const std::vector<SceneObject*>& Roots();
std::size_t ObjectCount();

/// An object by its name, or by its name followed by a child path.
SceneObject* Find(std::string_view path);
SceneObject* FindWithTag(std::string_view tag);
/// As FindWithTag, but throws std::runtime_error when there is none.
SceneObject& WithTag(std::string_view tag);

template <class T>
std::vector<T*> FindAll(ESearch search = ESearch::ActiveOnly)
{
    std::vector<T*> matches;
    for (SceneObject* root : Roots()) {
        const std::vector<T*> underRoot = root->FindAllInChildren<T>(search);
        matches.insert(matches.end(), underRoot.begin(), underRoot.end());
    }
    return matches;
}

} // namespace Engine::Scene
