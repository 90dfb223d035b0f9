/*
 * Makes default configuration objects on request and lists the types they can be made from; both
 * demand a type that derives Configuration and can be created.
 */
#include "engine/story/configuration.h"

#include "engine/base/error.h"
#include "engine/base/type.h"

namespace Engine::Story {

Ref<Configuration> DefaultConfigurationProvider::GetConfiguration(const Type& type) {
    // Adds an empty slot before the type is checked; after a throw it stays null, so the next
    // request checks again.
    Ref<Configuration>& slot = made[&type];
    if (!slot) {
        if (!type.IsA(TypeOf<Configuration>()) || !type.create) {
            throw Error("{} is no configuration", type.name);
        }
        slot = Ref<Object>(type.Create()).As<Configuration>();
    }
    return slot;
}

std::vector<const Type*> ConfigurationTypes() {
    std::vector<const Type*> found;
    for (const Type* type : Types().All()) {
        if (type->kind == Type::Kind::Class && type != &TypeOf<Configuration>() &&
            type->IsA(TypeOf<Configuration>()) && type->create) {
            found.push_back(type);
        }
    }
    return found;
}

}  // namespace Engine::Story
