/*
 * Forwards a component's calls to the object that owns it, and orders its teardown.
 */
#include "engine/scene/component.h"

#include "engine/base/type.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/scene_object.h"

namespace Engine {

Transform& Component::GetTransform() const {
    return owner->GetTransform();
}

std::string Component::ToString() const {
    return owner->name + " (" + GetType().name + ")";
}

Ref<Object> Component::Clone() const {
    return CloneTree(*this, *owner, nullptr);
}

void Component::Dispose() {
    // Detach comes last, so both hooks run while the component still has its place on the object.
    RefreshActivity();
    Finish();
    owner->Detach(*this);
}

}  // namespace Engine
