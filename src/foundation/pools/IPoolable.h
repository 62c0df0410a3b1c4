#pragma once

#include <type_traits>

namespace Engine {
class SceneObject;
}

namespace FrameWork {

/// How a pool's key is passed: an enumeration by value, a resource path by reference.
template <typename T>
using PoolKey = std::conditional_t<std::is_enum_v<T>, T, const T&>;

/// A component whose object is kept in a pool under a key of type T.
template <typename T>
class IPoolable {
public:
    /// Once, on a newly made object, with the key that `Type` returns from then on.
    virtual void Load(PoolKey<T> type) = 0;

    /// The pool is being destroyed while this object is free.
    virtual void Destroy() {}

    /// Handed out; the scene object is active by now.
    virtual void OnActivated() {}

    /// Returned; the scene object is still active.
    virtual void OnDeactivated() {}

    virtual Engine::SceneObject& GetSceneObject() const = 0;
    virtual PoolKey<T> Type() const = 0;

protected:
    ~IPoolable() = default;
};

} // namespace FrameWork
