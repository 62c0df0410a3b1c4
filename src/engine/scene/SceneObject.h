#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

namespace Engine {

/// Which objects a search among children looks at.
enum class ESearch { ActiveOnly, IncludeInactive };

/// What re-parenting leaves as it is.
enum class EKeep { WorldPose, LocalPose };

/// A node of the scene: a name, a pose, children and components. The scene owns it; keep a Ref to it.
/// The `Find` functions return null for what is not there. The others take its presence as the content's promise and
/// throw std::runtime_error, naming the path, when that is broken.
class SceneObject : public Referable {
public:
    /// Made by Scene::Create and AddChild.
    SceneObject(int id, std::string name);
    ~SceneObject();

    /// Unique within a game; never reused.
    int Id() const { return _id; }
    const std::string& Name() const { return _name; }
    SceneObject& SetName(std::string name);
    /// The names from the root down, joined by "/".
    std::string Path() const;
    const std::string& Tag() const { return _tag; }
    SceneObject& SetTag(std::string_view tag);
    /// The physics layer, 0 to 31.
    int Layer() const { return _layer; }
    SceneObject& SetLayer(int layer);
    /// The resource path that the object was built from, if it is a template's root.
    const std::string& TemplatePath() const { return _templatePath; }
    void SetTemplatePath(std::string path) { _templatePath = std::move(path); }

    bool IsActiveSelf() const { return _activeSelf; }
    bool IsActiveInHierarchy() const { return _activeInHierarchy; }
    /// Costs next to nothing when nothing changes.
    SceneObject& SetActive(bool active);
    /// Deactivates the object for good and frees it, with its descendants, at the end of the frame.
    void Destroy();

    SceneObject* Parent() const { return _parent; }
    /// A re-parented object becomes the last child; null makes it a root. Its present parent changes nothing.
    void SetParent(SceneObject* parent, EKeep keep = EKeep::WorldPose);
    const std::vector<SceneObject*>& Children() const { return _children; }
    SceneObject& AddChild(std::string name);
    /// Follows a path such as "Panel/Button"; inactive children are found too.
    SceneObject* FindChild(std::string_view path) const;
    SceneObject& Child(std::string_view path) const;

    /// Visits this object and its descendants, depth first. The visitor must not change the hierarchy.
    template <class Visitor>
    void Visit(ESearch search, const Visitor& visit)
    {
        if (search == ESearch::ActiveOnly && !_activeInHierarchy)
            return;
        visit(*this);
        for (SceneObject* child : _children)
            child->Visit(search, visit);
    }

    template <std::derived_from<Component> T, class... Args>
    T& Add(Args&&... args)
    {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& added = *component;
        Attach(std::move(component), Component::PhasesOf<T>());
        return added;
    }

    const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }

    /// The first component that is a T, which may also be an interface.
    template <class T>
    T* Find() const
    {
        for (const auto& component : _components) {
            if (auto* match = dynamic_cast<T*>(component.get()))
                return match;
        }
        return nullptr;
    }

    template <class T>
    T& Get() const
    {
        return Require(Find<T>());
    }

    /// The T on the child at `path`.
    template <class T>
    T& Get(std::string_view path) const
    {
        return Child(path).Get<T>();
    }

    /// The first T on this object or below it, depth first.
    template <class T>
    T* FindInChildren(ESearch search = ESearch::IncludeInactive) const
    {
        if (search == ESearch::ActiveOnly && !_activeInHierarchy)
            return nullptr;
        T* match = Find<T>();
        for (auto child = _children.begin(); !match && child != _children.end(); ++child)
            match = (*child)->FindInChildren<T>(search);
        return match;
    }

    /// The first T on this object or below it, active or not.
    template <class T>
    T& GetInChildren() const
    {
        return Require(FindInChildren<T>());
    }

    /// The first T on or below the child at `path`, active or not.
    template <class T>
    T& GetInChildren(std::string_view path) const
    {
        return Child(path).GetInChildren<T>();
    }

    /// Every T on this object and below it, depth first.
    template <class T>
    std::vector<T*> FindAllInChildren(ESearch search)
    {
        std::vector<T*> matches;
        Visit(search, [&matches](const SceneObject& object) {
            for (const auto& component : object._components) {
                if (auto* match = dynamic_cast<T*>(component.get()))
                    matches.push_back(match);
            }
        });
        return matches;
    }

    /// The nearest T on this object or above it.
    template <class T>
    T* FindInParents() const
    {
        T* match = Find<T>();
        return match || !_parent ? match : _parent->FindInParents<T>();
    }

    Vec3 LocalPosition() const { return _localPosition; }
    Quat LocalRotation() const { return _localRotation; }
    Vec3 LocalScale() const { return _localScale; }
    SceneObject& SetLocalPosition(Vec3 position);
    SceneObject& SetLocalRotation(Quat rotation);
    SceneObject& SetLocalScale(Vec3 scale);

    /// The pose in the world.
    Vec3 Position() const { return {WorldMatrix()[3]}; }
    Quat Rotation() const;
    Vec3 Forward() const { return Rotation() * FORWARD; }
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);
    /// Moves by an offset in the world.
    void Translate(Vec3 offset);

    Mat4 LocalMatrix() const;

    /// From local to world coordinates; computed again only after a change.
    const Mat4& WorldMatrix() const
    {
        if (_worldMatrixStale)
            RefreshWorldMatrix();
        return _worldMatrix;
    }

private:
    friend class SceneGraph;

    template <class T>
    T& Require(T* component) const
    {
        if (!component)
            ThrowMissing(typeid(T).name());
        return *component;
    }

    [[noreturn]] void ThrowMissing(std::string_view what) const;
    void Attach(std::unique_ptr<Component> component, Component::PhaseSet phases);
    std::vector<SceneObject*>& Siblings() const;
    Vec3 WorldScale() const;

    bool ShouldBeActive() const;
    void RefreshActivation();
    void PropagateActivation();
    void SynchroniseComponents();

    void MarkMoved();
    void RefreshWorldMatrix() const;

    int _id;
    int _layer = 0;
    bool _activeSelf = true;
    bool _activeInHierarchy = true;
    bool _destroyed = false;
    mutable bool _worldMatrixStale = true;
    SceneObject* _parent = nullptr;

    Vec3 _localPosition{0};
    Quat _localRotation = NO_ROTATION;
    Vec3 _localScale{1};
    mutable Mat4 _worldMatrix{1};

    std::vector<SceneObject*> _children;
    std::vector<std::unique_ptr<Component>> _components;
    std::string _name;
    std::string _tag;
    std::string _templatePath;
};

} // namespace Engine
