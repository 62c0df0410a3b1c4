/*
 * Passes creation, building and listing on to the current `SceneGraph`, and adds searches by name
 * and by tag. Both searches start at the roots through `FirstMatch`, which skips an inactive
 * object together with all that is below it. Nothing is cached, so a repeated search walks the
 * tree again.
 */
#include "engine/scene/Scene.h"

#include "engine/scene/SceneGraph.h"

#include <fmt/core.h>

#include <stdexcept>

namespace Engine::Scene {
namespace {

/// The first answer that `match` gives for an active object, nearer siblings before anyone's children.
template <class Match>
SceneObject* FirstMatch(const std::vector<SceneObject*>& objects, const Match& match)
{
    for (SceneObject* object : objects) {
        if (SceneObject* found = object->IsActiveInHierarchy() ? match(*object) : nullptr)
            return found;
    }
    // One sibling's subtree is searched to its end before the next one's, so a deep match under
    // the first beats a shallow one under the second.
    for (const SceneObject* object : objects) {
        if (SceneObject* found = object->IsActiveInHierarchy() ? FirstMatch(object->Children(), match) : nullptr)
            return found;
    }
    return nullptr;
}

} // namespace

SceneObject& Create(std::string name, SceneObject* parent)
{
    return SceneGraph::Current().Create(std::move(name), parent);
}

void Build(const std::function<void()>& build)
{
    SceneGraph::Current().Build(build);
}

const std::vector<SceneObject*>& Roots()
{
    return SceneGraph::Current().Roots();
}

std::size_t ObjectCount()
{
    return SceneGraph::Current().ObjectCount();
}

SceneObject* Find(std::string_view path)
{
    const std::size_t slash = path.find('/');
    // For "A/B/C", an active object named A is sought at any depth, and `FindChild` follows "B/C"
    // from there. If that fails, null lets the search go on to another A.
    return FirstMatch(Roots(), [&](SceneObject& object) -> SceneObject* {
        if (object.Name() != path.substr(0, slash))
            return nullptr;
        return slash == std::string_view::npos ? &object : object.FindChild(path.substr(slash + 1));
    });
}

SceneObject* FindWithTag(std::string_view tag)
{
    return FirstMatch(Roots(), [tag](SceneObject& object) { return object.Tag() == tag ? &object : nullptr; });
}

SceneObject& WithTag(std::string_view tag)
{
    SceneObject* object = FindWithTag(tag);
    if (!object)
        throw std::runtime_error(fmt::format("no active object is tagged \"{}\"", tag));
    return *object;
}

} // namespace Engine::Scene
