#pragma once

#include "engine/assets/asset.h"
#include "engine/story/resource_provider_manager.h"

namespace Corvane::AssignedResources {

/// One entry of the table: the story's path of a resource, the game's asset path of it and the
/// type that it is loaded as.
struct AssignedResource {
    std::string name, fixPath, pathPrefix, type, path;

    const std::string& Name() const { return name; }
    const std::string& FixPath() const { return fixPath; }
    const std::string& PathPrefix() const { return pathPrefix; }
    const std::string& Type() const { return type; }
    const std::string& Path() const { return path; }
};

using ResourceMap = Engine::OrderedMap<std::string, AssignedResource>;

/// The table of every story resource, as the game's content gives it.
class AssignedResources final : public Engine::Asset {
public:
    static constexpr std::string_view GAME_FRAMEWORK_RESOURCES_PATH =
        "Assets/GameMain/ModuleResources/AssignedResources.asset";
    static inline Engine::Ref<AssignedResources> Instance;

    std::vector<AssignedResource> resources;

    /// `Instance` when Lua set it, else the table loaded through Lua (not kept); none when Lua
    /// gives none.
    static Engine::Ref<AssignedResources> GetResourcesInfo();
    static Engine::Ref<AssignedResources> GetAssignedResourcesInfo();
    /// Throws when two entries have the same story path.
    ResourceMap GetAssignedResourceInfos() const;
    void AddResources(AssignedResource resource) { resources.push_back(std::move(resource)); }
};

/// The story's only resource provider: every resource through the table and Lua's
/// `Game.HostraLoadResource` and `Game.HostraUnLoadResource`. Main thread only.
class AssignedResourceProvider final : public Engine::Story::ResourceProvider {
public:
    static constexpr std::string_view typeKey =
        "Storlit.AssignedResources.Runtime.AssignedResourceProvider";
    /// The map of the last provider made.
    static inline ResourceMap resources;

    /// Reads the table; throws when there is none.
    AssignedResourceProvider();

    bool SupportsType(const Engine::Type&) const override { return true; }

protected:
    std::unique_ptr<Engine::Story::LoadRunner> CreateLoadRunner(const std::string& path,
                                                                const Engine::Type& type) override;
    void DisposeResource(const Engine::Story::Resource& resource) override;
};

/// The manager that serves every request from the assigned-resource provider alone.
class AssignedResourceProviderManager final : public Engine::Story::ResourceProviderManager {
public:
    using ResourceProviderManager::ResourceProviderManager;

    std::vector<Engine::Story::ResourceProvider*> GetProviders(
        const std::vector<std::string>& typeKeys) override;

    /// Registers the provider and puts this manager in the engine's place.
    static void Register();
};

}  // namespace Corvane::AssignedResources
