#pragma once

#include "engine/scene/SceneObject.h"

#include <functional>
#include <unordered_map>

namespace Engine {

/// Owns every scene object. For the engine's own use; the game goes through Scene.
class SceneGraph : Pinned {
public:
    static SceneGraph& Current();

    SceneObject& Create(std::string name, SceneObject* parent);
    std::vector<SceneObject*>& Roots() { return _roots; }
    std::size_t ObjectCount() const { return _objects.size(); }

    void Build(const std::function<void()>& build);
    /// While something is being built, notes the component for waking afterwards and returns true.
    bool HoldUntilBuilt(Component& component);

    void FreeLater(SceneObject& object);
    void FreeDestroyed();
    /// Destroys everything; nothing wakes any more.
    void Clear();

private:
    void Free(SceneObject& object);

    std::unordered_map<int, std::unique_ptr<SceneObject>> _objects;
    std::vector<SceneObject*> _roots;
    std::vector<Ref<SceneObject>> _destroyed;
    std::vector<Ref<Component>> _held;
    int _buildDepth = 0;
    int _lastId = 0;
};

} // namespace Engine
