#pragma once

#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "foundation/pools/IPoolable.h"

#include <map>
#include <utility>
#include <vector>

namespace FrameWork {

/// The free objects of each key, kept inactive under one parent. What is handed out is not tracked, and must come
/// back only once. Nothing allocates once a key has seen its largest number of free objects.
template <typename T>
class ObjectPool {
public:
    void Initialize(Engine::SceneObject& parent) { _parent = parent; }

    /// Takes out the object that was returned last; null when the key has none.
    IPoolable<T>* AllocObject(PoolKey<T> objectType)
    {
        const auto found = _poolMap.find(objectType);
        while (found != _poolMap.end() && !found->second.empty()) {
            const FreeObject last = found->second.back();
            found->second.pop_back();
            if (last.object)
                return last.poolable;
        }
        return nullptr;
    }

    void ReleaseObject(PoolKey<T> objectType, IPoolable<T>* poolableObject)
    {
        if (!poolableObject) {
            Engine::Log::Error("object to release can't be null!");
            return;
        }
        poolableObject->OnDeactivated();
        Engine::SceneObject& object = poolableObject->GetSceneObject();
        object.SetParent(_parent);
        object.SetActive(false);
        _poolMap[objectType].push_back({poolableObject, object});
    }

    int ObjectCount(PoolKey<T> objectType) const
    {
        const auto found = _poolMap.find(objectType);
        return found == _poolMap.end() ? 0 : static_cast<int>(found->second.size());
    }

    /// Tells every free object, and forgets them all.
    void Destroy()
    {
        for (const auto& [key, freeObjects] : std::exchange(_poolMap, {})) {
            for (const FreeObject& free : freeObjects) {
                if (free.object)
                    free.poolable->Destroy();
            }
        }
    }

private:
    struct FreeObject {
        IPoolable<T>* poolable;
        Engine::Ref<Engine::SceneObject> object; ///< Empty once the scene has destroyed it behind the pool's back.
    };

    std::map<T, std::vector<FreeObject>> _poolMap;
    Engine::Ref<Engine::SceneObject> _parent;
};

} // namespace FrameWork
