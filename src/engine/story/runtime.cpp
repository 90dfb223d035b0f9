/*
 * Holds the process's one set of services and brings it up and down in a fixed order. `Initialize`
 * first shuts down what is there, then sets the configuration provider, the stage's host and the
 * services one after another, and marks the runtime ready at the very end. Lookups go by exact
 * type through the same list that `Shutdown` empties from the back, so a service may rely on those
 * made before it, in its destructor too. A failure while the services are made runs `Shutdown` and
 * reaches the caller.
 */
#include "engine/story/runtime.h"

#include "engine/scene/scene.h"
#include "engine/story/actor_manager.h"
#include "engine/story/audio_manager.h"
#include "engine/story/backlog.h"
#include "engine/story/camera_manager.h"
#include "engine/story/commands.h"
#include "engine/story/input_manager.h"
#include "engine/story/picture_actor.h"
#include "engine/story/script_player.h"
#include "engine/story/state_manager.h"
#include "engine/story/story_host.h"
#include "engine/story/ui_manager.h"
#include "engine/story/variables.h"

namespace Engine::Story {

namespace {

struct Services {
    std::shared_ptr<ConfigurationProvider> provider;
    Ref<StoryHost> host;
    /// In the order made; ended in reverse.
    std::vector<std::pair<std::type_index, std::shared_ptr<void>>> list;
    // Set once `Initialize` has run to its end. Until then `TryGet` gives null, though `Get`
    // already finds the services made so far.
    bool ready = false;

    template <class T>
    T& Add(std::unique_ptr<T> service) {
        // The reference stays good after the move, since the object itself stays where it is on
        // the heap. The key is the static type `T`, and the `shared_ptr<void>` remembers how to
        // delete a `T`.
        T& added = *service;
        list.emplace_back(typeid(T), std::shared_ptr<void>(std::move(service)));
        return added;
    }
};

// Never destroyed: the scene that the services refer to ends before the process does.
Services& Current() {
    static Services& services = *new Services;
    return services;
}

struct Replacement {
    int priority = 0;
    Runtime::ManagerFactory factory;
};

// Lies outside `Services`, so a replacement outlasts `Shutdown` and serves later initialisations
// as well.
std::optional<Replacement>& ManagerReplacement() {
    static std::optional<Replacement> replacement;
    return replacement;
}

}  // namespace

namespace {

// Lets the task end normally and puts its exception into the slot, from where `Detached` throws it
// again. The slot is shared because the waiting side may be stopped, and its frame gone, while
// this task still runs.
Task Catching(Task task, std::shared_ptr<std::exception_ptr> failure) {
    try {
        co_await task;
    } catch (...) {
        *failure = std::current_exception();
    }
}

}  // namespace

Task Runtime::Detached(Task task) {
    auto failure = std::make_shared<std::exception_ptr>();
    const TaskHandle handle = Host().StartTask(Catching(std::move(task), failure));
    co_await handle;
    if (*failure) std::rethrow_exception(*failure);
}

bool Runtime::IsInitialized() {
    return Current().ready;
}

void Runtime::ReplaceResourceProviderManager(int priority, ManagerFactory factory) {
    std::optional<Replacement>& replacement = ManagerReplacement();
    // With 5 registered, another 5 takes its place and a 3 is ignored. The choice is read in
    // `Initialize`, so a manager already made is not exchanged.
    if (!replacement || priority >= replacement->priority) {
        replacement = Replacement{priority, std::move(factory)};
    }
}

Event<>& Runtime::Updated() {
    static Event<>& updated = *new Event<>;
    return updated;
}

StoryHost& Runtime::Host() {
    if (!Current().host) throw Error("the story engine is not initialised");
    return *Current().host;
}

// Matches the exact type under which a service was added, not a base or derived one. It needs no
// host and gives null for no match, so `Shutdown` may call it at any stage.
void* Runtime::Lookup(std::type_index type) {
    for (auto& [key, service] : Current().list) {
        if (key == type) return service.get();
    }
    return nullptr;
}

void* Runtime::Find(std::type_index type) {
    // Tests the host, not `ready`, so that services can find earlier ones while `Initialize` is
    // still under way.
    void* service = Current().host ? Lookup(type) : nullptr;
    if (!service) throw Error("the story engine is not initialised");
    return service;
}

Ref<Configuration> Runtime::Configuration(const Type& type) {
    if (!Current().provider) throw Error("the story engine is not initialised");
    return Current().provider->GetConfiguration(type);
}

// Works on a runtime that is empty or half made, as `Initialize` calls it both first and after a
// failure. The services are popped singly because a vector's own clearing promises no reverse
// order.
void Runtime::Shutdown() {
    Services& services = Current();
    // Comes first, so that code called during the teardown gets null from `TryGet`.
    services.ready = false;
    // The script is stopped while the services that its commands may use are still there.
    if (auto* player = static_cast<ScriptPlayer*>(Lookup(typeid(ScriptPlayer)))) player->Stop();
    // The stage's components are told that they are disabled while the services that they
    // listen to are still there; their destruction comes later, between frames.
    if (services.host) services.host->Owner().SetActive(false);
    while (!services.list.empty()) services.list.pop_back();
    if (services.host) services.host->Owner().Destroy();
    // From here on `Host` and `Find` throw again.
    services.host = nullptr;
    services.provider = nullptr;
}

Task Runtime::Initialize(std::shared_ptr<ConfigurationProvider> provider) {
    Shutdown();
    RegisterEngineCommands();
    ActorManager::RegisterImplementation("PictureCharacter", &PictureCharacter::Create);
    ActorManager::RegisterImplementation("PictureBackground", &PictureBackground::Create);
    Services& services = Current();
    services.provider =
        provider ? std::move(provider) : std::make_shared<DefaultConfigurationProvider>();
    // Every configuration is had now, so that a missing one fails the initialisation.
    for (const Type* type : ConfigurationTypes()) services.provider->GetConfiguration(*type);
    const Ref<SceneObject> object = SceneObject::Create("Story");
    Scene::KeepAcrossScenes(*object);
    // Once this is set, `Host` and `Get` work, which the constructors below may need. The `try`
    // starts right after, so that a later failure takes the scene object down too.
    services.host = object->AddComponent<StoryHost>();
    try {
        StoryHost& host = *services.host;
        host.Build(GetConfiguration<EngineConfiguration>());
        const auto& providers = GetConfiguration<ResourceProviderConfiguration>();
        const std::optional<Replacement>& replacement = ManagerReplacement();
        // Made first and so ended last. A replacement is also filed under
        // `ResourceProviderManager`, the type that its factory returns, so `Get` finds it under
        // that name.
        services.Add(replacement ? replacement->factory(providers)
                                 : std::make_unique<ResourceProviderManager>(providers));
        services.Add(std::make_unique<CustomVariables>())
            .Reset(GetConfiguration<StateConfiguration>().initialVariables);
        services.Add(std::make_unique<InputManager>());
        // The camera manager starts out disabled.
        services.Add(std::make_unique<CameraManager>(host)).SetEnabled(false);
        services.Add(std::make_unique<Backlog>());
        services.Add(
            std::make_unique<AudioManager>(host.Owner(), GetConfiguration<AudioConfiguration>()));
        services.Add(std::make_unique<BackgroundManager>(
            GetConfiguration<BackgroundsConfiguration>(), *host.backgrounds));
        services.Add(std::make_unique<CharacterManager>(GetConfiguration<CharactersConfiguration>(),
                                                        *host.characters));
        UIManager& ui = services.Add(std::make_unique<UIManager>(host));
        services.Add(std::make_unique<ScriptPlayer>());
        services.Add(std::make_unique<StateManager>());
        // The one wait in here, which may span frames; during it `IsInitialized` is still false.
        co_await ui.MakeCustomUIs(GetConfiguration<UIConfiguration>(),
                                  Get<ResourceProviderManager>());
    } catch (...) {
        Shutdown();
        throw;
    }
    services.ready = true;
}

}  // namespace Engine::Story
