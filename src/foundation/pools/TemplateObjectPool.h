#pragma once

#include "foundation/Enums.h"
#include "foundation/core/ResourceLoader.h"
#include "foundation/pools/PooledObjectFactory.h"

#include <string>
#include <type_traits>
#include <utility>

namespace FrameWork {

/// The pool whose objects come from templates, as all of the game's do. An enumeration key names a template in the
/// pool's folder; a string key is a whole resource path.
///
///     struct ItemObjectPool : FrameWork::TemplateObjectPool<EItem, Item> {
///         ItemObjectPool() : TemplateObjectPool("Obj/Item") {}
///     };
template <typename T, typename M>
class TemplateObjectPool : public PooledObjectFactory<T, M> {
public:
    explicit TemplateObjectPool(std::string resourcePath = {}) : _resourcePath(std::move(resourcePath)) {}

protected:
    typename PooledObjectFactory<T, M>::LoadObjectFunc GetLoader(PoolKey<T> objectType) override
    {
        return [path = PathOf(objectType)] { return ResourceLoader::CreatePrefab<IPoolable<T>>(path); };
    }

private:
    std::string PathOf(PoolKey<T> objectType) const
    {
        if constexpr (std::is_enum_v<T>)
            return _resourcePath + '/' + std::string(NameOf(objectType));
        else
            return objectType;
    }

    std::string _resourcePath;
};

} // namespace FrameWork
