/*
 * Works out how much room an object claims, and queues the layouts that depend on it when that
 * changes. Both directions skip components that are dying or switched off.
 */
#include "engine/toolkit/layout_source.h"

#include "engine/scene/behaviour.h"
#include "engine/toolkit/layout_group.h"

namespace Engine {
namespace {

bool IsOn(const Component& component) {
    // A component that is no Behaviour has no switch, so it counts as on until it dies.
    const auto* behaviour = dynamic_cast<const Behaviour*>(&component);
    return !component.IsDying() && (!behaviour || behaviour->IsActiveAndEnabled());
}

void MarkControllers(SceneObject& object) {
    for (Component* component : object.Components()) {
        auto* controller = dynamic_cast<LayoutController*>(component);
        auto* behaviour = dynamic_cast<Behaviour*>(component);
        if (controller && behaviour && IsOn(*component)) controller->MarkForLayout(*behaviour);
    }
}

}  // namespace

LayoutSizes SizesOf(const SceneObject& object, int axis) {
    LayoutSizes sizes;
    for (const Component* component : object.Components()) {
        const auto* source = dynamic_cast<const LayoutSource*>(component);
        if (!source || !IsOn(*component)) continue;
        const LayoutSizes given = source->SizesAlong(axis);
        sizes.min = std::max(sizes.min, given.min);
        sizes.preferred = std::max(sizes.preferred, given.preferred);
        sizes.flexible = std::max(sizes.flexible, given.flexible);
    }
    // The fields are merged apart, so they may come from different sources: a minimum of 100 from
    // one and a preferred 80 from another end as 100 and 100.
    sizes.preferred = std::max(sizes.preferred, sizes.min);
    return sizes;
}

void NoteSizesChanged(SceneObject& object) {
    MarkControllers(object);
    // The climb stops at the first ancestor without a group.
    for (SceneObject* at = object.Parent(); at && at->FindComponent<LayoutGroup>();
         at = at->Parent()) {
        MarkControllers(*at);
    }
}

}  // namespace Engine
