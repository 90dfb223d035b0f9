/*
 * Finds resources by asking the configured providers in order, and records for each object who
 * holds it. Factories are shared by all managers, while each manager makes a provider on first use
 * and keeps it. Releasing only takes holders out of an object's set; CleanHolderMap then drops the
 * entries whose set is empty.
 */
#include "engine/story/resource_provider_manager.h"

#include "engine/base/error.h"
#include "engine/story/configuration.h"

namespace Engine::Story {

namespace {

// A static inside the function is made at the first call, so providers can be registered even
// while other files' globals are being initialised.
std::map<std::string, ResourceProviderManager::Factory>& Factories() {
    static std::map<std::string, ResourceProviderManager::Factory> factories{
        {"Memory", [] { return std::make_unique<MemoryResourceProvider>(); }}};
    return factories;
}

}  // namespace

ResourceProviderManager::ResourceProviderManager(const ResourceProviderConfiguration& configuration)
    : configuration(configuration) {}

ResourceProviderManager::~ResourceProviderManager() = default;

void ResourceProviderManager::RegisterProvider(const std::string& typeKey, Factory factory) {
    // Replaces an earlier factory of the same key, but a manager that has already made that
    // provider keeps the old one.
    Factories()[typeKey] = std::move(factory);
}

ResourceProvider* ResourceProviderManager::GetProvider(const std::string& typeKey) {
    if (auto found = providers.find(typeKey); found != providers.end()) return found->second.get();
    const auto factory = Factories().find(typeKey);
    if (factory == Factories().end()) return nullptr;
    // Made before it is stored, so that a provider that fails to be made is asked for again.
    std::unique_ptr<ResourceProvider> made = factory->second();
    return (providers[typeKey] = std::move(made)).get();
}

std::vector<ResourceProvider*> ResourceProviderManager::GetProviders(
    const std::vector<std::string>& typeKeys) {
    std::vector<ResourceProvider*> list;
    for (const std::string& key : typeKeys) {
        ResourceProvider* provider = GetProvider(key);
        if (!provider) throw Error("no resource provider of the kind {}", key);
        list.push_back(provider);
    }
    return list;
}

std::vector<ResourceProvider*> ResourceProviderManager::ConfiguredProviders() {
    return GetProviders(configuration.providers);
}

TaskOf<Resource> ResourceProviderManager::LoadResource(std::string path, const Type& type,
                                                       const void* holder) {
    // One unknown key in the configuration throws here, even if an earlier provider has the
    // resource. A resource that no provider has is not an error: the caller gets an invalid
    // Resource and must test it.
    for (ResourceProvider* provider : ConfiguredProviders()) {
        if (!provider->SupportsType(type)) continue;
        Resource resource = co_await provider->LoadResource(path, type);
        if (!resource.IsValid()) continue;
        // A null holder loads without recording a hold.
        if (holder) Hold(*resource.object, holder);
        co_return resource;
    }
    co_return Resource{path, nullptr};
}

void ResourceProviderManager::Release(const Object& object, const void* holder) {
    // The entry stays in the map when its last holder goes; an object without an entry is ignored.
    if (auto found = holders.find(&object); found != holders.end()) found->second.erase(holder);
}

void ResourceProviderManager::ReleaseAll(const void* holder) {
    for (auto& [object, set] : holders) set.erase(holder);
}

std::size_t ResourceProviderManager::HolderCount(const Object& object) const {
    const auto found = holders.find(&object);
    return found == holders.end() ? 0 : found->second.size();
}

void ResourceProviderManager::CleanHolderMap() {
    std::erase_if(holders, [](const auto& entry) { return entry.second.empty(); });
}

}  // namespace Engine::Story
