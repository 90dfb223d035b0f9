/*
 * Turns a story path into a game asset path by way of a table asset, then loads or unloads that
 * asset through the `Util` calls. Registering puts in a manager that answers each request with one
 * provider, whose constructor copies the table into a static map and announces every path in it as
 * a location. Loads look in that static map, while disposal fetches the table again and builds a
 * map of its own.
 */
#include "host/novel/assigned_resources.h"

#include "engine/assets/bundle.h"
#include "engine/base/error.h"
#include "engine/scene/scene_object.h"
#include "engine/story/runtime.h"
#include "host/luautil/util.h"

namespace Corvane::AssignedResources {

namespace Story = Engine::Story;

namespace {

class AssignedResourceLoader final : public Story::LoadRunner {
public:
    AssignedResourceLoader(Story::ResourceProvider& provider, std::string path,
                           const ResourceMap& map, const Engine::Type& type)
        : Story::LoadRunner(provider, std::move(path)), ResourcePathMap(map), type(type) {}

    // A path with no entry ends the run without setting a result. An asset that is missing or not
    // of the requested type does set one, holding a null object.
    Engine::Task Run() override {
        const AssignedResource* entry = Engine::Find(ResourcePathMap, path);
        if (!entry) co_return;
        const Engine::Ref<Engine::Object> object = Util::LoadMainAssetAtPath(entry->path);
        SetResult({path, object && object->GetType().IsA(type) ? object : nullptr});
    }

private:
    // Refers to the provider's static map, not to a copy: a run that starts after another provider
    // was made looks in the newer table.
    const ResourceMap& ResourcePathMap;
    const Engine::Type& type;
};

}  // namespace

Engine::Ref<AssignedResources> AssignedResources::GetResourcesInfo() {
    if (Instance) return Instance;
    return GetAssignedResourcesInfo();
}

Engine::Ref<AssignedResources> AssignedResources::GetAssignedResourcesInfo() {
    const Engine::Ref<Engine::Object> loaded =
        Util::LoadMainAssetAtPath(std::string(GAME_FRAMEWORK_RESOURCES_PATH));
    return loaded ? loaded.As<AssignedResources>() : nullptr;
}

ResourceMap AssignedResources::GetAssignedResourceInfos() const {
    ResourceMap map;
    for (const AssignedResource& entry : resources) {
        // `try_emplace` keeps the first entry and reports false for a repeated path, so a
        // duplicate is refused here and cannot silently replace the earlier one.
        if (!map.try_emplace(entry.fixPath, entry).second) {
            throw Engine::Error("AssignedResources: the path {} is there twice", entry.fixPath);
        }
    }
    return map;
}

AssignedResourceProvider::AssignedResourceProvider() {
    const Engine::Ref<AssignedResources> table = AssignedResources::GetResourcesInfo();
    if (!table)
        throw Engine::Error("AssignedResources: no table at {}",
                            AssignedResources::GAME_FRAMEWORK_RESOURCES_PATH);
    // A duplicate path throws before the assignment, so the map of an earlier provider then stays
    // as it was.
    resources = table->GetAssignedResourceInfos();
    for (const auto& [fixPath, entry] : resources) {
        AddLocation(fixPath, Engine::Types().Find(entry.type));
    }
}

std::unique_ptr<Story::LoadRunner> AssignedResourceProvider::CreateLoadRunner(
    const std::string& path, const Engine::Type& type) {
    return std::make_unique<AssignedResourceLoader>(*this, path, resources, type);
}

void AssignedResourceProvider::DisposeResource(const Story::Resource& resource) {
    const Engine::Ref<AssignedResources> table = AssignedResources::GetResourcesInfo();
    if (!table) throw Engine::Error("AssignedResources: no table");
    // Both the table and the entry are looked up before anything is released, so a failure here
    // leaves the object untouched.
    const ResourceMap map = table->GetAssignedResourceInfos();
    const AssignedResource* entry = Engine::Find(map, resource.path);
    if (!entry) throw Engine::Error("AssignedResources: no entry for {}", resource.path);
    Engine::Object* object = resource.object.Get();
    // Scene objects and components are not released one by one. For them, as for a null object,
    // only the unload by path below takes place.
    if (object && !dynamic_cast<Engine::SceneObject*>(object) &&
        !dynamic_cast<Engine::Component*>(object)) {
        Engine::Bundle::ReleaseAsset(*object);
    }
    Util::UnLoadMainAssetAtPath(entry->path);
}

std::vector<Story::ResourceProvider*> AssignedResourceProviderManager::GetProviders(
    const std::vector<std::string>&) {
    return {GetProvider(std::string(AssignedResourceProvider::typeKey))};
}

void AssignedResourceProviderManager::Register() {
    // Both calls hand over factories, not objects: the table is read when the provider's factory
    // runs, and a missing table throws from there.
    Story::ResourceProviderManager::RegisterProvider(
        std::string(AssignedResourceProvider::typeKey),
        [] { return std::make_unique<AssignedResourceProvider>(); });
    Story::Runtime::ReplaceResourceProviderManager(
        0, [](const Story::ResourceProviderConfiguration& configuration) {
            return std::make_unique<AssignedResourceProviderManager>(configuration);
        });
}

}  // namespace Corvane::AssignedResources
