/*
 * Loads an asset for each configuration type on construction, checks its type and keeps a clone
 * under the type's address, so that later requests are plain lookups. One missing or wrongly typed
 * asset fails the whole construction, so a provider never exists with part of its set.
 */
#include "host/novel/configuration_provider.h"

#include "engine/base/error.h"
#include "engine/base/log.h"
#include "engine/base/type.h"
#include "host/luautil/util.h"

namespace Corvane::AssignedResources {

namespace Story = Engine::Story;

PeltoConfigurationProvider::PeltoConfigurationProvider() {
    for (const Engine::Type* type : Story::ConfigurationTypes()) {
        // A short name of "Sample" gives "Assets/Corvane/AB_Datas/StorlitAbConfigs/Sample.asset".
        const std::string path =
            std::string(pathPrefix) + std::string(type->ShortName()) + ".asset";
        const Engine::Ref<Engine::Object> loaded = Util::LoadMainAssetAtPath(path);
        if (!loaded) throw Engine::Error("no configuration at {}", path);
        if (!loaded->GetType().IsA(*type)) {
            throw Engine::Error("{} is a {}, not a {}", path, loaded->GetType().name, type->name);
        }
        configObjects[type] = loaded->Clone().As<Story::Configuration>();
        Engine::Log::Info(path);
    }
}

Engine::Ref<Story::Configuration> PeltoConfigurationProvider::GetConfiguration(
    const Engine::Type& type) {
    // The match is on the exact type: a base or derived type that `ConfigurationTypes` did not
    // list throws.
    const auto found = configObjects.find(&type);
    if (found == configObjects.end()) {
        throw Engine::Error("Failed to provide `" + std::string(type.ShortName()) +
                            "` configuration object: Requested configuration type not found in "
                            "project resources.");
    }
    return found->second;
}

}  // namespace Corvane::AssignedResources
