#pragma once

#include "engine/core/Pinned.h"
#include "engine/scene/Scene.h"
#include "foundation/pools/ObjectPool.h"

#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace FrameWork {

/// The name of the scene object under which every pool keeps its free objects.
inline constexpr std::string_view ROOT_OBJECTPOOL = "ObjectPool";

/// That scene object, made if need be. It is searched for, so keep the result.
inline Engine::SceneObject& GetPoolTrans()
{
    Engine::SceneObject* root = Engine::Scene::Find(ROOT_OBJECTPOOL);
    return root ? *root : Engine::Scene::Create(std::string(ROOT_OBJECTPOOL));
}

/// Hands out components M by a key T, reusing returned objects and making new ones without limit.
template <typename T, typename M>
class PooledObjectFactory : Engine::Pinned {
public:
    /// Makes one new object, or gives null.
    using LoadObjectFunc = std::function<IPoolable<T>*()>;

    virtual ~PooledObjectFactory() = default;

    /// Once, before anything else.
    void Initialize() { _objectPool.Initialize(GetPoolTrans()); }

    /// An active object of that key, which its user places and later releases; null when none can be made.
    M* Create(PoolKey<T> objectType)
    {
        IPoolable<T>* obj = _objectPool.AllocObject(objectType);
        if (!obj)
            obj = LoadObject(objectType);
        if (!obj)
            return nullptr;

        OnObjectCreated(*obj);
        Engine::SceneObject& object = obj->GetSceneObject();
        object.SetActive(true);
        obj->OnActivated();

        M* component = object.Find<M>();
        if (!component)
            Engine::Log::Error("This object doesn't contain component!!");
        return component;
    }

    void Release(IPoolable<T>& obj) { _objectPool.ReleaseObject(obj.Type(), &obj); }

    /// Takes what `Create` gave, null included.
    void Release(IPoolable<T>* obj)
    {
        if (obj)
            Release(*obj);
        else
            _objectPool.ReleaseObject({}, nullptr);
    }

    /// Destroys the free objects; the pool stays usable.
    void Destroy() { _objectPool.Destroy(); }

    int PooledObjectCount(PoolKey<T> objectType) const { return _objectPool.ObjectCount(objectType); }

protected:
    /// Asked once for each key, or again after it gave no loader.
    virtual LoadObjectFunc GetLoader(PoolKey<T> objectType) = 0;

    /// On every object that is handed out, new or reused, before it is activated.
    virtual void OnObjectCreated(IPoolable<T>& /*obj*/) {}

private:
    IPoolable<T>* LoadObject(PoolKey<T> objectType)
    {
        LoadObjectFunc& loader = _loaderMap[objectType];
        if (!loader)
            loader = GetLoader(objectType);
        if (!loader) {
            Engine::Log::Error("Can't find object loader.");
            return nullptr;
        }

        IPoolable<T>* obj = loader();
        if (obj)
            obj->Load(objectType);
        return obj;
    }

    ObjectPool<T> _objectPool;
    std::map<T, LoadObjectFunc> _loaderMap;
};

} // namespace FrameWork
