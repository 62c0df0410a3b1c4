/*
 * Maintains the hierarchy and the cached activity that follows from it. An object is active when
 * its own flag is set, it is not destroyed and its parent is active. `SetActive`, `Destroy` and
 * `SetParent` change one of these and end in `RefreshActivation`, which updates the flags of the
 * subtree and then synchronises its components. Child lists hold plain pointers, since the
 * `SceneGraph` owns the objects.
 */
#include "engine/scene/SceneObject.h"

#include "engine/scene/SceneGraph.h"

#include <fmt/core.h>

#include <stdexcept>

namespace Engine {

SceneObject::SceneObject(int id, std::string name) : _id(id), _name(std::move(name)) {}

SceneObject::~SceneObject() = default;

SceneObject& SceneObject::SetName(std::string name)
{
    _name = std::move(name);
    return *this;
}

std::string SceneObject::Path() const
{
    return _parent ? _parent->Path() + "/" + _name : _name;
}

SceneObject& SceneObject::SetTag(std::string_view tag)
{
    _tag = tag;
    return *this;
}

SceneObject& SceneObject::SetLayer(int layer)
{
    _layer = layer;
    return *this;
}

SceneObject& SceneObject::SetActive(bool active)
{
    if (active != _activeSelf) {
        _activeSelf = active;
        RefreshActivation();
    }
    return *this;
}

void SceneObject::Destroy()
{
    if (std::exchange(_destroyed, true))
        return;
    // Only queues the object: it stays in memory until `FreeDestroyed`, so hooks that run below
    // can still use it.
    SceneGraph::Current().FreeLater(*this);
    RefreshActivation();
}

void SceneObject::SetParent(SceneObject* parent, EKeep keep)
{
    if (parent == _parent)
        return;
    // The world pose depends on the parent, so it has to be read before the parent changes.
    const Vec3 position = Position();
    const Quat rotation = Rotation();
    const Vec3 scale = WorldScale();

    // `Siblings` follows `_parent`, so this removes from the old list, and the same call after the
    // assignment adds to the new one.
    std::erase(Siblings(), this);
    _parent = parent;
    Siblings().push_back(this);
    MarkMoved();

    if (keep == EKeep::WorldPose) {
        SetPosition(position);
        SetRotation(rotation);
        // A world scale of 6 under a parent of scale 2 becomes a local scale of 3.
        SetLocalScale(_parent ? scale / _parent->WorldScale() : scale);
    }
    RefreshActivation();
}

SceneObject& SceneObject::AddChild(std::string name)
{
    return SceneGraph::Current().Create(std::move(name), this);
}

SceneObject* SceneObject::FindChild(std::string_view path) const
{
    const std::size_t slash = path.find('/');
    for (SceneObject* child : _children) {
        if (child->_name != path.substr(0, slash) || child->_destroyed)
            continue;
        // If this child lacks the rest of the path, the loop tries the next sibling of the same
        // name. For "Panel/Button", a first Panel without a Button does not end the search.
        if (SceneObject* found = slash == std::string_view::npos ? child : child->FindChild(path.substr(slash + 1)))
            return found;
    }
    return nullptr;
}

SceneObject& SceneObject::Child(std::string_view path) const
{
    SceneObject* child = FindChild(path);
    if (!child)
        ThrowMissing(path);
    return *child;
}

void SceneObject::ThrowMissing(std::string_view what) const
{
    throw std::runtime_error(fmt::format("\"{}\" has no \"{}\"", Path(), what));
}

void SceneObject::Attach(std::unique_ptr<Component> component, Component::PhaseSet phases)
{
    // The owner and the phases must be in place before `Synchronise`, the first call that the
    // component gets as part of an object.
    component->_object = this;
    component->_phases = phases;
    _components.emplace_back(std::move(component))->Synchronise();
}

std::vector<SceneObject*>& SceneObject::Siblings() const
{
    return _parent ? _parent->_children : SceneGraph::Current().Roots();
}

bool SceneObject::ShouldBeActive() const
{
    return _activeSelf && !_destroyed && (!_parent || _parent->_activeInHierarchy);
}

/// The whole subtree changes state before any hook runs, so that hooks can search it.
void SceneObject::RefreshActivation()
{
    if (ShouldBeActive() == _activeInHierarchy)
        return;
    // Goes from the top down, because `ShouldBeActive` reads the parent's cached flag.
    PropagateActivation();
    SynchroniseComponents();
}

void SceneObject::PropagateActivation()
{
    _activeInHierarchy = ShouldBeActive();
    for (SceneObject* child : _children) {
        // A child switched off by itself is inactive whatever its parents do, so its subtree
        // cannot change.
        if (child->_activeSelf)
            child->PropagateActivation();
    }
}

/// Goes by index, since hooks may add components and add or take away children.
void SceneObject::SynchroniseComponents()
{
    for (std::size_t index = 0; index < _components.size(); ++index) // NOLINT(modernize-loop-convert)
        _components[index]->Synchronise();

    for (std::size_t index = 0; index < _children.size();) {
        SceneObject* child = _children[index];
        if (child->_activeSelf)
            child->SynchroniseComponents();
        // With children A, B and C, if B's hook detaches A, slot 1 now holds C, and moving on to
        // slot 2 would skip it. The walk therefore starts over, which may synchronise some
        // children again.
        const bool stillInPlace = index < _children.size() && _children[index] == child;
        index = stillInPlace ? index + 1 : 0;
    }
}

} // namespace Engine
