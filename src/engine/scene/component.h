#pragma once

#include "engine/base/object.h"

namespace Engine {

class SceneObject;
class Transform;

/// A part of a scene object, made by `SceneObject::AddComponent`. It lives until it or its object
/// is destroyed. Its constructor runs before it has an object, and files and clones set its saved
/// settings before it wakes.
class Component : public Object {
public:
    SceneObject& Owner() const { return *owner; }
    Transform& GetTransform() const;

    /// These two need `scene_object.h`.
    template <class T>
    Ref<T> GetComponent() const;
    template <class T>
    Ref<T> GetComponentInParent() const;

    std::string ToString() const override;
    /// The counterpart in a copy of the whole scene object.
    Ref<Object> Clone() const override;

protected:
    Component() { SetOwned(true); }

    /// The object, or one above it, has a new parent.
    virtual void OnParentChanged() {}
    /// A child was added to the object, removed from it or moved among its siblings.
    virtual void OnChildrenChanged() {}

private:
    friend class SceneObject;
    friend class Behaviour;

    /// The object may have become active or inactive. It may be called when nothing has changed.
    virtual void RefreshActivity() {}
    /// The component is being destroyed. It may be called more than once.
    virtual void Finish() {}

    void Dispose() final;

    SceneObject* owner = nullptr;
};

}  // namespace Engine
