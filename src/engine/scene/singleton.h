#pragma once

#include "engine/scene/scene.h"

namespace Engine {

/// The component in `slot`. If it is missing, a new one is put there first, on a scene object of
/// its own that is kept across scenes.
template <class T>
T& EnsureSingleton(Ref<T>& slot, std::string_view name = SceneObject::defaultName) {
    if (!slot) {
        const Ref<SceneObject> object = SceneObject::Create(name);
        Scene::KeepAcrossScenes(*object);
        slot = object->AddComponent<T>();
    }
    return *slot;
}

}  // namespace Engine
