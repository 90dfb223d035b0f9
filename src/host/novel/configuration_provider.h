#pragma once

#include "engine/story/configuration.h"

namespace Corvane::AssignedResources {

/// The story's configuration from the game's content: one asset per configuration type, loaded
/// through Lua when it is made, at `pathPrefix` + the type's short name + ".asset". The story
/// gets copies, so that it never changes the loaded assets.
class PeltoConfigurationProvider final : public Engine::Story::ConfigurationProvider {
public:
    static constexpr std::string_view pathPrefix = "Assets/Corvane/AB_Datas/StorlitAbConfigs/";

    /// Loads every configuration; throws at the first that Lua cannot give.
    PeltoConfigurationProvider();
    Engine::Ref<Engine::Story::Configuration> GetConfiguration(const Engine::Type& type) override;

private:
    std::map<const Engine::Type*, Engine::Ref<Engine::Story::Configuration>> configObjects;
};

}  // namespace Corvane::AssignedResources
