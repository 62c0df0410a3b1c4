/*
 * Turns a textual path into a scene object by gathering every match and then choosing among them.
 * The first segment picks the starting objects, the other segments are followed down through the
 * children, and FindObject returns one winner or null. ObjectAt and IsShown both rest on
 * FindObject: on null, one throws and the other answers false.
 */
#include "playtest/ScenePath.h"

#include "engine/render/TextMesh.h"
#include "engine/ui/Text.h"
#include "playtest/Driver.h"

namespace Playtest {
namespace {

/// Where a path may begin: at the tagged objects, or at those of that name, roots first.
std::vector<SceneObject*> PathStarts(std::string_view head)
{
    std::vector<SceneObject*> starts;
    for (SceneObject* root : Scene::Roots()) {
        root->Visit(ESearch::IncludeInactive, [&](SceneObject& object) {
            if (head.starts_with('#') ? object.Tag() == head.substr(1) : object.Name() == head)
                starts.push_back(&object);
        });
    }
    // Stable, so that the objects with and without a parent each keep the order of the visit,
    // which decides ties in FindObject.
    std::stable_partition(starts.begin(), starts.end(), [](const SceneObject* object) { return !object->Parent(); });
    return starts;
}

/// Unlike SceneObject::FindChild, this looks at every sibling of a name, since pools and lists hold many.
void CollectMatches(SceneObject& object, std::string_view rest, std::vector<SceneObject*>& matches)
{
    if (rest.empty()) {
        matches.push_back(&object);
        return;
    }
    // Here rest begins with a slash: "/B/C" becomes "B/C", name is "B", and the recursion receives
    // "/C". After the last segment nothing is left, which ends the descent.
    rest.remove_prefix(1);
    const std::string_view name = rest.substr(0, rest.find('/'));
    for (SceneObject* child : object.Children()) {
        if (child->Name() == name)
            CollectMatches(*child, rest.substr(name.size()), matches);
    }
}

} // namespace

SceneObject* FindObject(std::string_view path)
{
    const std::string_view head = path.substr(0, path.find('/'));
    std::vector<SceneObject*> matches;
    // A bare # would ask for objects whose tag is empty, so it matches nothing.
    if (head != "#") {
        for (SceneObject* start : PathStarts(head))
            CollectMatches(*start, path.substr(head.size()), matches);
    }
    const auto active = std::ranges::find_if(matches, &SceneObject::IsActiveInHierarchy);
    if (active != matches.end())
        return *active;
    return matches.empty() ? nullptr : matches.front();
}

SceneObject& ObjectAt(std::string_view path)
{
    SceneObject* object = FindObject(path);
    if (!object)
        throw DriverError(fmt::format("no object at {}", path));
    return *object;
}

bool IsShown(std::string_view path)
{
    const SceneObject* object = FindObject(path);
    return object && object->IsActiveInHierarchy();
}

std::optional<std::string> TextOf(const SceneObject& object)
{
    if (const auto* text = object.FindInChildren<Text>())
        return text->GetText();
    if (const auto* text = object.FindInChildren<TextMesh>())
        return text->GetText();
    return std::nullopt;
}

} // namespace Playtest
