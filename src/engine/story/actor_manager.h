#pragma once

#include <set>

#include "engine/base/event.h"
#include "engine/base/ordered_map.h"
#include "engine/story/background_actor.h"
#include "engine/story/character_actor.h"

namespace Engine::Story {

/// The actors of one kind, by id, made on first use by the implementation that the kind's
/// configuration names, on their layer of the stage. Each actor's story update stands alone: one
/// that fails is logged once, naming the actor, and is not drawn while it fails; the others go on.
/// Main thread only.
class ActorManager {
public:
    /// Adds the actor's component to a new object under `layer`.
    using Factory = Ref<Actor> (*)(SceneObject& layer);

    ActorManager(const ActorsConfiguration& configuration, RectLayout& layer);
    virtual ~ActorManager();

    /// Registers an implementation by the name that configurations give.
    static void RegisterImplementation(std::string name, Factory factory);

    TaskOf<Ref<Actor>> GetOrAddActor(std::string id);
    Actor* Find(const std::string& id) const;
    void RemoveActor(const std::string& id);
    void RemoveAll();
    const OrderedMap<std::string, Ref<Actor>>& Actors() const { return actors; }
    const ActorsConfiguration& Configuration() const { return configuration; }

private:
    void UpdateActors();

    const ActorsConfiguration& configuration;
    RectLayout& layer;
    OrderedMap<std::string, Ref<Actor>> actors;
    ListenerId updates = 0;
    std::set<std::string> failing;  ///< The ids whose last update failed.
};

class CharacterManager final : public ActorManager {
    using ActorManager::ActorManager;
};
class BackgroundManager final : public ActorManager {
    using ActorManager::ActorManager;
};

}  // namespace Engine::Story
