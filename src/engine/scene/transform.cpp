/*
 * Stores each pose relative to the parent and derives world values on demand. Setters mark the
 * matrix and those below it stale through Invalidate, and LocalToWorld rebuilds them when next
 * read. The hierarchy itself belongs to the owning scene object, to which the parent and child
 * calls are passed on.
 */
#include "engine/scene/transform.h"

#include "engine/base/error.h"
#include "engine/scene/scene_object.h"

namespace Engine {
namespace {

// Starts at 1 because a `worldRevision` of 0 means a stale matrix.
std::uint64_t anyRevision = 1;

Transform* TransformOf(const SceneObject* object) {
    return object ? &object->GetTransform() : nullptr;
}

}  // namespace

void Transform::StoreLocalPosition(Vector3 position) {
    if (std::exchange(localPosition, position) != position) Invalidate();
}

void Transform::SetLocalRotation(Quaternion rotation) {
    if (std::exchange(localRotation, rotation) != rotation) Invalidate();
}

void Transform::SetLocalScale(Vector3 scale) {
    if (std::exchange(localScale, scale) != scale) Invalidate();
}

void Transform::SetPosition(Vector3 position) {
    const Transform* parent = TransformOf(Owner().Parent());
    SetLocalPosition(parent ? parent->InverseTransformPoint(position) : position);
}

Quaternion Transform::Rotation() const {
    const Transform* parent = TransformOf(Owner().Parent());
    return parent ? parent->Rotation() * localRotation : localRotation;
}

void Transform::SetRotation(Quaternion rotation) {
    const Transform* parent = TransformOf(Owner().Parent());
    // Undoes Rotation, which puts the parent's rotation on the left.
    SetLocalRotation(parent ? parent->Rotation().Inverse() * rotation : rotation);
}

Vector3 Transform::LossyScale() const {
    const Transform* parent = TransformOf(Owner().Parent());
    // Multiplies axis by axis and ignores rotation, so under a rotated parent with uneven scale it
    // is an approximation.
    return parent ? parent->LossyScale() * localScale : localScale;
}

const Matrix4& Transform::LocalToWorld() const {
    if (worldRevision == 0) {
        const Transform* parent = TransformOf(Owner().Parent());
        localToWorld = Matrix4::Compose(localPosition, localRotation, localScale);
        if (parent) localToWorld = parent->LocalToWorld() * localToWorld;
        worldRevision = anyRevision;
    }
    return localToWorld;
}

std::uint64_t Transform::WorldRevision() const {
    // Rebuilds first, so the caller never gets the 0 of a stale matrix.
    LocalToWorld();
    return worldRevision;
}

std::uint64_t Transform::AnyRevision() {
    return anyRevision;
}

void Transform::Invalidate() {
    // Counted even if the matrix is stale already, so AnyRevision shows each change.
    ++anyRevision;
    // Below a stale matrix all are stale already.
    if (std::exchange(worldRevision, 0) == 0) return;
    for (const SceneObject* child : Owner().Children()) child->GetTransform().Invalidate();
}

Ref<Transform> Transform::Parent() const {
    return TransformOf(Owner().Parent());
}

void Transform::SetParent(Ref<Transform> parent, Keep keep) {
    Owner().SetParent(parent ? &parent->Owner() : nullptr, keep);
}

int Transform::ChildCount() const {
    return static_cast<int>(Owner().Children().size());
}

Transform& Transform::GetChild(int index) const {
    if (index < 0 || index >= ChildCount()) throw Error("{} has no child {}", Owner().name, index);
    return Owner().Children()[index]->GetTransform();
}

Ref<Transform> Transform::Find(std::string_view path) const {
    return TransformOf(Owner().FindChild(path).Get());
}

void Transform::CheckDestroyable() const {
    // Dispose and ReplaceTransform do not ask here; they use MarkDestroyed directly.
    throw Error("a transform goes only with its scene object");
}

}  // namespace Engine
