#pragma once

#include <functional>

#include "engine/story/resources.h"

namespace Engine::Story {

class ResourceProviderConfiguration;

/// Makes the providers by type key when they are first asked for, serves loads from the
/// configured ones in turn, and keeps, for each loaded object, the set of holders that hold it.
/// Main thread only; it lives as long as the runtime.
class ResourceProviderManager {
public:
    using Factory = std::function<std::unique_ptr<ResourceProvider>()>;

    explicit ResourceProviderManager(const ResourceProviderConfiguration& configuration);
    virtual ~ResourceProviderManager();

    /// Registers how a provider of a type key is made; "Memory" is registered from the start.
    static void RegisterProvider(const std::string& typeKey, Factory factory);

    /// The provider of that key, made now if need be, or none when no such key is registered.
    ResourceProvider* GetProvider(const std::string& typeKey);
    /// The providers that serve `typeKeys`, in that order.
    virtual std::vector<ResourceProvider*> GetProviders(const std::vector<std::string>& typeKeys);
    /// The providers that the configuration names, through `GetProviders`.
    std::vector<ResourceProvider*> ConfiguredProviders();

    /// The first valid load of `path` among the configured providers that support `type`, held
    /// by `holder`; an invalid resource when none has it.
    TaskOf<Resource> LoadResource(std::string path, const Type& type, const void* holder);
    template <class T>
    TaskOf<Resource> Load(std::string path, const void* holder) {
        return LoadResource(std::move(path), TypeOf<T>(), holder);
    }

    void Hold(const Object& object, const void* holder) { holders[&object].insert(holder); }
    void Release(const Object& object, const void* holder);
    /// Lets go of everything that `holder` held.
    void ReleaseAll(const void* holder);
    std::size_t HolderCount(const Object& object) const;
    /// Removes the entries of the holder map whose set of holders is empty.
    void CleanHolderMap();
    std::size_t HeldObjects() const { return holders.size(); }

private:
    const ResourceProviderConfiguration& configuration;
    std::map<std::string, std::unique_ptr<ResourceProvider>> providers;
    std::map<const Object*, std::set<const void*>> holders;
};

}  // namespace Engine::Story
