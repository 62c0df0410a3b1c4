/*
 * Finds assets by path on disk and keeps the builders of templates and scenes, in maps that belong
 * to the current game. Load remembers what it found, while LoadText reads the file anew at each
 * call. Templates and scenes must be registered before they are asked for, and both are built
 * inside Scene::Build.
 */
#include "engine/resources/Resources.h"

#include "engine/core/GameLocal.h"
#include "engine/core/Host.h"
#include "engine/scene/Scene.h"

#include <fmt/core.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

namespace Engine::Resources {
namespace {

struct Catalogue {
    std::map<std::string, TemplateBuilder, std::less<>> templates;
    std::map<int, std::function<void()>> scenes;
};

template <class T>
using AssetCache = std::map<std::string, std::optional<T>, std::less<>>;

bool IsFile(const std::string& file)
{
    std::error_code error;
    return std::filesystem::is_regular_file(file, error);
}

template <class T>
std::optional<T> Locate(std::string_view path)
{
    // The order of EXTENSIONS decides: a sprite that exists as both .svg and .png is taken from
    // the .svg.
    for (const char* extension : T::EXTENSIONS) {
        if (const std::string file = FileOf(path) + extension; IsFile(file))
            return T{{std::string(path), file}};
    }
    return std::nullopt;
}

} // namespace

std::string FileOf(std::string_view path)
{
    return fmt::format("{}/{}", CurrentHost().assetFolder, path);
}

std::optional<std::string> LoadText(std::string_view path)
{
    const std::string file = FileOf(path);
    const std::ifstream stream(IsFile(file) ? file : file + ".csv", std::ios::binary);
    if (!stream)
        return std::nullopt;
    std::ostringstream text;
    // An empty file sets the fail bit of `text`, not of `stream`, so the result is an empty string
    // and not nullopt.
    text << stream.rdbuf();
    return std::move(text).str();
}

template <class T>
const T* Load(std::string_view path)
{
    auto& cache = GameLocal<AssetCache<T>>();
    auto found = cache.find(path);
    // A miss is cached as well, so a file added later is not noticed. Map entries stay where they
    // are when others are added, which keeps the returned pointers valid.
    if (found == cache.end())
        found = cache.emplace(path, Locate<T>(path)).first;
    return found->second ? &*found->second : nullptr;
}

template const Sprite* Load(std::string_view path);
template const AudioClip* Load(std::string_view path);

void RegisterTemplate(std::string path, TemplateBuilder build)
{
    GameLocal<Catalogue>().templates.insert_or_assign(std::move(path), std::move(build));
}

bool HasTemplate(std::string_view path)
{
    return GameLocal<Catalogue>().templates.contains(path);
}

SceneObject& Instantiate(std::string_view path, SceneObject* parent)
{
    const auto& templates = GameLocal<Catalogue>().templates;
    const auto found = templates.find(path);
    if (found == templates.end())
        throw std::runtime_error(fmt::format("no template \"{}\"", path));

    // "UI/Icon/coin" gives "coin". Without a slash rfind returns npos, which wraps to 0 when 1 is
    // added, so the whole path becomes the name.
    SceneObject& root = Scene::Create(std::string(path.substr(path.rfind('/') + 1)), parent);
    root.SetTemplatePath(found->first);
    Scene::Build([&] { found->second(root); });
    return root;
}

SceneObject& Instantiate(const SceneObject& original)
{
    return Instantiate(original.TemplatePath());
}

void RegisterScene(int index, std::function<void()> build)
{
    GameLocal<Catalogue>().scenes[index] = std::move(build);
}

void LoadScene(int index)
{
    // An index that was never registered makes at() throw std::out_of_range.
    Scene::Build(GameLocal<Catalogue>().scenes.at(index));
}

} // namespace Engine::Resources
