#pragma once

#include <algorithm>

#include "engine/base/error.h"
#include "engine/scene/behaviour.h"

/// How the event system finds and calls handlers. Private to this folder.
namespace Engine::EventDispatch {

inline bool Takes(const Component& component) {
    if (component.IsDying()) return false;
    const auto* behaviour = dynamic_cast<const Behaviour*>(&component);
    return !behaviour || behaviour->IsActiveAndEnabled();
}

template <class Handler>
bool HasHandler(const SceneObject& object) {
    if (!object.ActiveInHierarchy()) return false;
    return std::ranges::any_of(object.Components(), [](const Component* component) {
        return dynamic_cast<const Handler*>(component) && Takes(*component);
    });
}

/// Calls `call` on each handler of the object itself. Handlers may change the object as they go.
template <class Handler, class Call>
bool Execute(SceneObject* object, Call call) {
    if (!object || !HasHandler<Handler>(*object)) return false;
    for (const Ref<Component>& component : object->GetComponents<Component>()) {
        auto* handler = dynamic_cast<Handler*>(component.Get());
        // An error ends that one handler's step, and the dispatch goes on.
        if (handler && Takes(*component)) Guard([&] { call(*handler); });
    }
    return true;
}

/// The object itself or the nearest ancestor that takes the event.
template <class Handler>
SceneObject* HandlerOf(SceneObject* object) {
    for (SceneObject* at = object; at; at = at->Parent()) {
        if (HasHandler<Handler>(*at)) return at;
    }
    return nullptr;
}

template <class Handler, class Call>
SceneObject* ExecuteHierarchy(SceneObject* object, Call call) {
    SceneObject* target = HandlerOf<Handler>(object);
    Execute<Handler>(target, call);
    return target;
}

}  // namespace Engine::EventDispatch
