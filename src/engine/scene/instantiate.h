#pragma once

#include "engine/scene/scene_object.h"

namespace Engine {

/// Copies the tree under `root` into the scene and gives the copy of `wanted`, a part of that tree.
Ref<Object> CloneTree(const Object& wanted, const SceneObject& root, SceneObject* parent);

/// A copy with the same saved settings. For a scene object or a component the whole object is
/// copied with all below it, under `parent` if given and with its local placement; references
/// within it lead to the copies, and nothing wakes before all of it is there.
template <class T>
Ref<T> Instantiate(const T& original, SceneObject* parent = nullptr) {
    const Object& object = original;
    const auto* component = dynamic_cast<const Component*>(&object);
    const auto* root = component ? &component->Owner() : dynamic_cast<const SceneObject*>(&object);
    return (root ? CloneTree(object, *root, parent) : object.Clone()).template As<T>();
}

}  // namespace Engine
