#pragma once

#include "engine/scene/Component.h"
#include "foundation/pools/IPoolable.h"

namespace FrameWork {

/// The usual base of a pooled component: it keeps its key. A class that overrides `Load` calls this one's first.
template <typename T>
class PoolableComponent : public Engine::Component, public IPoolable<T> {
public:
    void Load(PoolKey<T> type) override { _type = type; }
    Engine::SceneObject& GetSceneObject() const final { return Object(); }
    PoolKey<T> Type() const final { return _type; }

private:
    T _type{};
};

} // namespace FrameWork
