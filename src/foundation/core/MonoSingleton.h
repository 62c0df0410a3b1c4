#pragma once

#include "engine/core/GameLocal.h"
#include "engine/scene/Scene.h"

#include <cstddef>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

namespace Generic {

/// A type's name with its namespace, such as "FrameWork.SoundController".
std::string FullNameOf(const std::type_info& type);
void WarnOfSecondSingleton(const std::type_info& type, std::size_t count);

/// Base of a component of which the scene holds exactly one. A class that overrides `Awake` calls this one's first.
template <typename T>
class MonoSingleton : public Engine::Component {
public:
    /// The one in the scene, or else a new one on an object of its own. A class that needs wiring cannot be made that
    /// way: content must have built it, or this throws `std::logic_error`.
    static T& Instance()
    {
        T* instance = Current();
        if (!instance) [[unlikely]] {
            instance = &FindOrCreate();
            Current() = instance;
        }
        return *instance;
    }

    void Awake() override
    {
        const T* other = Current();
        if (other && other != this && other->Object().IsActiveInHierarchy()) {
            WarnOfSecondSingleton(typeid(T), Engine::Scene::FindAll<T>().size());
            Object().Destroy();
        } else {
            Current() = static_cast<T*>(this);
        }
    }

private:
    struct Slot {
        Engine::Ref<T> instance;
    };

    static Engine::Ref<T>& Current() { return Engine::GameLocal<Slot>().instance; }

    static T& FindOrCreate()
    {
        const std::vector<T*> found = Engine::Scene::FindAll<T>();
        if (found.empty())
            return CreateInstance();

        if (found.size() > 1)
            WarnOfSecondSingleton(typeid(T), found.size());
        for (std::size_t extra = 1; extra < found.size(); ++extra)
            found[extra]->Object().Destroy();
        return *found.front();
    }

    static T& CreateInstance()
    {
        if constexpr (std::is_default_constructible_v<T>)
            return Engine::Scene::Create(FullNameOf(typeid(T))).template Add<T>();
        else
            throw std::logic_error("the scene has no " + FullNameOf(typeid(T)));
    }
};

} // namespace Generic
