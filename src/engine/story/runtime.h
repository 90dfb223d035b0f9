#pragma once

#include <functional>
#include <typeindex>
#include <unordered_map>

#include "engine/base/event.h"
#include "engine/story/configuration.h"
#include "engine/story/resource_provider_manager.h"

namespace Engine::Story {

class StoryHost;

/// The story engine of the process: its configuration, its services and the stage they draw on.
/// `Initialize` makes them; `Get` finds one. The stage and the tasks of the services belong to a
/// scene object that is kept across scenes. Main thread only.
class Runtime {
public:
    using ManagerFactory = std::function<std::unique_ptr<ResourceProviderManager>(
        const ResourceProviderConfiguration&)>;

    /// Makes every service with the configuration that `provider` gives (the engine's own when it
    /// is null), replacing those of an earlier call. Fails when a configuration or a UI cannot be
    /// had; the runtime is then not initialised.
    static Task Initialize(std::shared_ptr<ConfigurationProvider> provider);
    static bool IsInitialized();

    /// The service of that type; throws when the runtime has none.
    template <class T>
    static T& Get() {
        return *static_cast<T*>(Find(typeid(T)));
    }
    template <class T>
    static T* TryGet() {
        return IsInitialized() ? static_cast<T*>(Lookup(typeid(T))) : nullptr;
    }

    /// The configuration object of that type.
    template <class T>
    static T& GetConfiguration() {
        return static_cast<T&>(*Configuration(TypeOf<T>()));
    }

    /// Puts a resource provider manager of the app's in the place of the engine's. The one of
    /// the highest priority serves; at equal ones the later.
    static void ReplaceResourceProviderManager(int priority, ManagerFactory factory);

    /// Where the runtime's tasks run; they end with it.
    static StoryHost& Host();
    /// Raised once per frame while the runtime is there, after the scene's updates.
    static Event<>& Updated();

    /// Runs `task` as a task of the runtime's own and waits for it, failing as it fails. Stopping
    /// the task that waits does not stop it.
    static Task Detached(Task task);

    /// Ends every service, for a new initialisation.
    static void Shutdown();

private:
    static void* Find(std::type_index type);
    static void* Lookup(std::type_index type);
    static Ref<Story::Configuration> Configuration(const Type& type);
};

}  // namespace Engine::Story
