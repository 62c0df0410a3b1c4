#pragma once

#include "engine/resources/Resources.h"
#include "engine/scene/SceneObject.h"

#include <functional>
#include <string_view>

namespace FrameWork {

/// Loads and instantiates resources by path. A failure is logged and gives null.
struct ResourceLoader {
    /// A new root object from the template at `path`.
    static Engine::SceneObject* CreatePrefab(std::string_view path);

    /// The new object's M; null too when it has none.
    template <typename M>
    static M* CreatePrefab(std::string_view path)
    {
        const Engine::SceneObject* object = CreatePrefab(path);
        return object ? object->Find<M>() : nullptr;
    }

    /// Calls back at once with the new object's M, and not at all when no object could be made.
    template <typename M>
    static void CreatePrefab(std::string_view path, const std::function<void(M*)>& onFinish)
    {
        const Engine::SceneObject* object = CreatePrefab(path);
        if (object && onFinish)
            onFinish(object->Find<M>());
    }

    /// The M of a new object from the template that `original` was made from.
    template <typename M>
    static M* Instantiate(const Engine::SceneObject& original)
    {
        const Engine::SceneObject* copy = Copy(original);
        return copy ? copy->Find<M>() : nullptr;
    }

    /// A `Sprite` or an `AudioClip`; null, without a message, when there is none.
    template <typename M>
    static const M* LoadResource(std::string_view path)
    {
        return Engine::Resources::Load<M>(path);
    }

private:
    static Engine::SceneObject* Copy(const Engine::SceneObject& original);
};

} // namespace FrameWork
