#pragma once

#include <vector>

#include "engine/base/type.h"
#include "engine/scene/transform.h"

namespace Engine {

/// A node of the scene: a name, a place in the hierarchy, and components.
///
/// `Children` and `Components` are for walks that run no script and change nothing. To call out
/// while walking, take a snapshot with `GetComponents` or `GetComponentsInChildren`.
class SceneObject final : public Object {
public:
    static constexpr std::string_view defaultName = "New Scene Object";

    std::string name;
    std::string tag = "Untagged";

    /// A new active object: a root of the scene, or the last child of `parent`.
    static Ref<SceneObject> Create(std::string_view name = defaultName,
                                   SceneObject* parent = nullptr,
                                   const Type& transformType = TypeOf<Transform>());

    /// A root outside the scene, in which nothing wakes. It is a template, or a tree that is being
    /// built and will `EnterScene`. Until then it ends with its last reference.
    static Ref<SceneObject> CreateDormant(std::string_view name,
                                          const Type& transformType = TypeOf<Transform>());
    /// Puts a dormant root into the scene, under `newParent` if given, and wakes what is active.
    void EnterScene(SceneObject* newParent = nullptr);
    /// Whether it belongs to a tree outside the scene.
    bool IsDormant() const;

    bool ActiveSelf() const { return activeSelf; }
    bool ActiveInHierarchy() const { return activeInHierarchy; }
    void SetActive(bool active);

    int Layer() const { return layer; }
    /// Throws unless it is from 0 to 31.
    void SetLayer(int newLayer);
    /// The same for this object and all below it.
    void SetLayerOfTree(int newLayer);

    Transform& GetTransform() const { return static_cast<Transform&>(*components.front()); }
    SceneObject* Parent() const { return parent; }
    std::span<SceneObject* const> Children() const { return children; }
    void SetParent(SceneObject* newParent, Keep keep = Keep::Local);
    int SiblingIndex() const;
    /// An index outside the siblings means the nearest end.
    void SetSiblingIndex(int index);
    /// True for `ancestor` itself too.
    bool IsUnder(const SceneObject& ancestor) const;

    /// The descendant at a path of names, active or not; the first child of a name wins. ".." is
    /// the parent and "." the object itself.
    Ref<SceneObject> FindChild(std::string_view path) const;
    /// The names from the root down, joined by "/".
    std::string Path() const;

    /// Adds the type's missing companions and then the component, which wakes at once if the object
    /// is active.
    Ref<Component> AddComponent(const Type& type);
    template <class T>
    Ref<T> AddComponent() {
        CheckNotDying();
        AddCompanions(TypeOf<T>());
        return static_cast<T*>(Attach(new T()));
    }
    /// The two halves of `AddComponent`, for those who build whole trees.
    Component& AddBareComponent(const Type& type);
    void AddCompanions(const Type& type);

    std::span<Component* const> Components() const { return components; }

    /// The first component that is a `T`, which may be any interface; null when there is none.
    template <class T>
    T* FindComponent() const {
        for (Component* component : components) {
            if (T* found = dynamic_cast<T*>(component)) return found;
        }
        return nullptr;
    }

    template <class T>
    Ref<T> GetComponent() const {
        return FindComponent<T>();
    }
    template <class T>
    Ref<T> GetOrAddComponent() {
        T* found = FindComponent<T>();
        return found ? found : AddComponent<T>();
    }
    /// Looks at this object first, then upward.
    template <class T>
    Ref<T> GetComponentInParent() const {
        T* found = FindComponent<T>();
        return found || !parent ? found : parent->GetComponentInParent<T>();
    }
    template <class T>
    std::vector<Ref<T>> GetComponents() const {
        std::vector<Ref<T>> found;
        CollectComponents(found);
        return found;
    }
    /// This object first, then depth first. Inactive objects below it count only if asked for.
    template <class T>
    std::vector<Ref<T>> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<Ref<T>> found;
        Walk([&](const SceneObject& object) {
            if (&object != this && !object.activeSelf && !includeInactive) return false;
            object.CollectComponents(found);
            return true;
        });
        return found;
    }
    template <class T>
    Ref<T> GetComponentInChildren(bool includeInactive = false) const {
        const std::vector<Ref<T>> found = GetComponentsInChildren<T>(includeInactive);
        return found.empty() ? nullptr : found.front();
    }
    Ref<Component> GetComponent(const Type& type) const;

    /// Visits this object and then its descendants, depth first. Where `visit` returns false, what
    /// lies below is left out. `visit` must not change the hierarchy.
    template <class Visit>
    void Walk(const Visit& visit) const {
        if (!visit(const_cast<SceneObject&>(*this))) return;
        for (const SceneObject* child : children) child->Walk(visit);
    }

    /// Calls the method on every component that declares it.
    bool Receive(std::string_view method, Arguments arguments) override;
    Ref<Object> Clone() const override;
    std::string ToString() const override;

private:
    friend class Component;

    explicit SceneObject(std::string_view name) : name(name) {}

    template <class T>
    void CollectComponents(std::vector<Ref<T>>& found) const {
        for (Component* component : components) {
            if (T* match = dynamic_cast<T*>(component)) found.emplace_back(match);
        }
    }
    std::vector<Component*> ComponentsOfTree() const;

    Component* Attach(Component* component);
    Component* ReplaceTransform(Transform& replacement);
    void Detach(Component& component);

    std::vector<SceneObject*>& Siblings() const;
    void CheckNotDying() const;
    void CheckCanMoveTo(const SceneObject* newParent) const;
    void Link(SceneObject* newParent);
    void Unlink();
    void AnnounceMove(SceneObject* oldParent);
    void AnnounceChildren();
    void RefreshActive();
    void Dispose() override;

    SceneObject* parent = nullptr;
    std::vector<SceneObject*> children;
    std::vector<Component*> components;  ///< The transform comes first.
    int layer = 0;
    bool activeSelf = true;
    bool activeInHierarchy = false;
    bool linked = false;  ///< It is in its parent's list or among the scene's roots.
};

template <class T>
Ref<T> Component::GetComponent() const {
    return owner->GetComponent<T>();
}

template <class T>
Ref<T> Component::GetComponentInParent() const {
    return owner->GetComponentInParent<T>();
}

}  // namespace Engine
