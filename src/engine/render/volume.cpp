/*
 * Stores the volume components in one map keyed by C++ type, which the templates `Find` and `Get`
 * cast back to that type.
 */
#include "engine/render/volume.h"

#include <map>

#include "engine/base/global.h"

namespace Engine::VolumeStack::Detail {
namespace {

std::map<std::type_index, std::unique_ptr<VolumeComponent>>& Components() {
    struct Stack {
        std::map<std::type_index, std::unique_ptr<VolumeComponent>> components;
    };
    return Global<Stack>().components;
}

}  // namespace

VolumeComponent* Find(std::type_index type) {
    const auto found = Components().find(type);
    return found == Components().end() ? nullptr : found->second.get();
}

VolumeComponent& Add(std::type_index type, std::unique_ptr<VolumeComponent> component) {
    // Replaces and destroys a component already stored for `type`, leaving references to it
    // dangling; `Get` therefore looks with `Find` first.
    return *(Components()[type] = std::move(component));
}

}  // namespace Engine::VolumeStack::Detail
