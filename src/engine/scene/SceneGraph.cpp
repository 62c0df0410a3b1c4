/*
 * Owns the objects by id, and puts off both waking and freeing. During a build, components are
 * held and then synchronised once the outermost build ends; destroyed objects are queued until
 * `FreeDestroyed`. Both queues hold a `Ref`, which is tested before use because its target may
 * have gone meanwhile, such as a queued child freed with its parent.
 */
#include "engine/scene/SceneGraph.h"

#include "engine/core/GameLocal.h"

namespace Engine {

SceneGraph& SceneGraph::Current()
{
    return GameLocal<SceneGraph>();
}

SceneObject& SceneGraph::Create(std::string name, SceneObject* parent)
{
    const int id = ++_lastId;
    SceneObject& object = *_objects.emplace(id, std::make_unique<SceneObject>(id, std::move(name))).first->second;
    // `ShouldBeActive` and `Siblings` both read the parent, so it is set first.
    object._parent = parent;
    object._activeInHierarchy = object.ShouldBeActive();
    object.Siblings().push_back(&object);
    return object;
}

void SceneGraph::Build(const std::function<void()>& build)
{
    ++_buildDepth;
    try {
        build();
    } catch (...) {
        // What was half built must never wake, but later builds must.
        if (--_buildDepth == 0)
            _held.clear();
        throw;
    }
    if (--_buildDepth > 0)
        return;
    // Taking the list out first leaves `_held` free for builds that start during this loop.
    for (const Ref<Component>& component : std::exchange(_held, {})) {
        if (component)
            component->Synchronise();
    }
}

bool SceneGraph::HoldUntilBuilt(Component& component)
{
    if (_buildDepth > 0)
        _held.emplace_back(component);
    return _buildDepth > 0;
}

void SceneGraph::FreeLater(SceneObject& object)
{
    _destroyed.emplace_back(object);
}

void SceneGraph::FreeDestroyed()
{
    for (const Ref<SceneObject>& object : std::exchange(_destroyed, {})) {
        if (!object)
            continue;
        std::erase(object->Siblings(), object.Get());
        Free(*object);
    }
}

void SceneGraph::Clear()
{
    // Never lowered again, so `HoldUntilBuilt` keeps holding whatever comes to it from here on.
    ++_buildDepth;
    // Hooks may create new roots while the old ones go, hence the loop.
    while (!_roots.empty()) {
        for (SceneObject* root : std::vector(_roots))
            root->Destroy();
        RunningRoutine::FreeStopped();
        FreeDestroyed();
    }
}

void SceneGraph::Free(SceneObject& object)
{
    for (SceneObject* child : object._children)
        Free(*child);
    _objects.erase(object.Id());
}

} // namespace Engine
