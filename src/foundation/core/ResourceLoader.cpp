/*
 * Turns exceptions from instantiation into a logged error and a null, so the templates in the
 * header need only a null check.
 */
#include "foundation/core/ResourceLoader.h"

#include "foundation/Prelude.h"

#include <exception>

namespace FrameWork {

SceneObject* ResourceLoader::CreatePrefab(std::string_view path)
{
    try {
        return &Resources::Instantiate(path);
    } catch (const std::exception& error) {
        // Only exceptions derived from `std::exception` end here; others reach the caller.
        Log::Error("CreatePrefab Fail! [{0}]\n{1}", path, error.what());
        return nullptr;
    }
}

SceneObject* ResourceLoader::Copy(const SceneObject& original)
{
    try {
        return &Resources::Instantiate(original);
    } catch (const std::exception& error) {
        Log::Error("LoadResource Fail! [{0}]\n{1}", original.Name(), error.what());
        return nullptr;
    }
}

} // namespace FrameWork
