#pragma once

#include "engine/base/maths.h"
#include "engine/scene/component.h"

namespace Engine {

/// What stays as it is when an object gets a new parent.
enum class Keep { Local, World };

/// Places a scene object relative to its parent. Every object has exactly one; adding a component
/// of a derived class replaces it.
class Transform : public Component {
public:
    Vector3 LocalPosition() const { return localPosition; }
    virtual void SetLocalPosition(Vector3 position) { StoreLocalPosition(position); }
    Quaternion LocalRotation() const { return localRotation; }
    void SetLocalRotation(Quaternion rotation);
    Vector3 LocalEulerAngles() const { return localRotation.EulerAngles(); }
    void SetLocalEulerAngles(Vector3 degrees) { SetLocalRotation(Quaternion::Euler(degrees)); }
    Vector3 LocalScale() const { return localScale; }
    void SetLocalScale(Vector3 scale);

    Vector3 Position() const { return LocalToWorld().Column(3); }
    void SetPosition(Vector3 position);
    Quaternion Rotation() const;
    void SetRotation(Quaternion rotation);
    /// The product of the scales from the root down.
    Vector3 LossyScale() const;

    const Matrix4& LocalToWorld() const;
    /// Works with a scale of 0 too.
    Matrix4 WorldToLocal() const { return LocalToWorld().Inverse(); }
    Vector3 TransformPoint(Vector3 local) const { return LocalToWorld().TransformPoint(local); }
    Vector3 InverseTransformPoint(Vector3 world) const {
        return WorldToLocal().TransformPoint(world);
    }

    /// Changes whenever `LocalToWorld` may have changed, and is never 0.
    std::uint64_t WorldRevision() const;
    /// Changes whenever any transform does.
    static std::uint64_t AnyRevision();

    Ref<Transform> Parent() const;
    /// An empty `parent` makes it a root. Throws if that would make a cycle.
    void SetParent(Ref<Transform> parent, Keep keep = Keep::Local);
    int ChildCount() const;
    /// Throws when there is no such child.
    Transform& GetChild(int index) const;
    /// The descendant at a path of names such as "bg/mid/content", active or not.
    Ref<Transform> Find(std::string_view path) const;

protected:
    void StoreLocalPosition(Vector3 position);

private:
    friend class SceneObject;

    void CheckDestroyable() const final;
    /// Marks the world matrices of this object and all below it as stale.
    void Invalidate();

    Vector3 localPosition;
    Quaternion localRotation;
    Vector3 localScale{1, 1, 1};
    mutable Matrix4 localToWorld;
    mutable std::uint64_t worldRevision = 0;  ///< 0 while `localToWorld` is stale.
};

}  // namespace Engine
