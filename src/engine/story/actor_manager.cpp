/*
 * Makes actors on demand through a table of factories shared by all managers, and drives their
 * updates from the runtime's update event. Actors are kept by id, and a set of failing ids lets
 * drawing be switched only when an actor starts or stops failing.
 */
#include "engine/story/actor_manager.h"

#include <map>

#include "engine/base/log.h"
#include "engine/story/configuration.h"
#include "engine/story/runtime.h"

namespace Engine::Story {

namespace {

// The static is built on first use, so implementations can register during static initialisation
// in any order.
std::map<std::string, ActorManager::Factory>& Implementations() {
    static std::map<std::string, ActorManager::Factory> implementations;
    return implementations;
}

}  // namespace

ActorManager::ActorManager(const ActorsConfiguration& configuration, RectLayout& layer)
    : configuration(configuration), layer(layer) {
    updates = Runtime::Updated().Add([this] { UpdateActors(); });
}

void ActorManager::UpdateActors() {
    // An update may add or remove actors.
    std::vector<std::pair<std::string, Ref<Actor>>> each(actors.begin(), actors.end());
    for (const auto& [id, actor] : each) {
        if (!actor) continue;
        try {
            actor->OnStoryUpdate();
        } catch (const std::exception& error) {
            // Only the first failure in a row gets past the insert: an actor that fails for three
            // frames and then recovers is logged once, hidden once and shown once.
            if (failing.insert(id).second) {
                Log::Error("the actor {} is not drawn: {}", id, Describe(error));
                actor->SetDrawn(false);
            }
            continue;
        }
        if (failing.erase(id) > 0) actor->SetDrawn(true);
    }
}

ActorManager::~ActorManager() {
    // The listener holds `this`, so it goes before anything it uses.
    Runtime::Updated().Remove(updates);
    RemoveAll();
}

void ActorManager::RegisterImplementation(std::string name, Factory factory) {
    Implementations()[std::move(name)] = factory;
}

TaskOf<Ref<Actor>> ActorManager::GetOrAddActor(std::string id) {
    if (Actor* found = Find(id)) co_return Ref<Actor>(found);
    const std::string* own = Engine::Find(configuration.actorImplementations, id);
    const std::string& implementation = own ? *own : configuration.implementation;
    const auto factory = Implementations().find(implementation);
    if (factory == Implementations().end()) {
        throw Error("no actor implementation {}", implementation);
    }
    Ref<Actor> actor = factory->second(layer.Owner());
    actor->Owner().name = id;
    // Entered before the wait, so a second request for the id meanwhile gets this actor, perhaps
    // still initialising, and does not make another.
    actors[id] = actor;
    try {
        co_await actor->Initialize(id, configuration);
    } catch (...) {
        // A half-made actor is taken out again, so the next request for the id starts afresh.
        RemoveActor(id);
        throw;
    }
    co_return actor;
}

Actor* ActorManager::Find(const std::string& id) const {
    const Ref<Actor>* found = Engine::Find(actors, id);
    return found && *found ? found->Get() : nullptr;
}

void ActorManager::RemoveActor(const std::string& id) {
    if (const Ref<Actor>* found = Engine::Find(actors, id); found && *found) {
        (*found)->Owner().Destroy();
    }
    actors.erase(id);
    // Forgotten with the actor, so that a later one of the same id has its first failure logged
    // and is hidden for it.
    failing.erase(id);
}

void ActorManager::RemoveAll() {
    for (const auto& [id, actor] : actors) {
        if (actor) actor->Owner().Destroy();
    }
    actors = {};
    failing.clear();
}

}  // namespace Engine::Story
