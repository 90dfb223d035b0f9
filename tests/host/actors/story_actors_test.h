#pragma once

#include "actors_test.h"
#include "engine/story/actor_manager.h"
#include "engine/story/configuration.h"
#include "engine/story/runtime.h"
#include "host/actors/live2d_character.h"
#include "host/actors/spine_actor.h"

namespace Corvane::AssignedResources {
class AssignedResources;
}

namespace Testing {

/// The started host with the story engine running at 2 pixels a unit, and the templates of two
/// characters in its memory: "alice", the face as a puppet with a 16 × 16 canvas, and "hero", the
/// hero skeleton looping "idle" on a 16 × 20 canvas that covers it (x -4 to 12, y -1 to 19), so
/// that a drawn point (x, y) of the hero lands on the texture's pixel ((x + 4) × 2, (y + 1) × 2).
/// Characters are Live2D ones unless configured otherwise; "hero" is a Spine one, and so is the
/// background "sky", the hero again, looping "swing".
class StoryActorsTest : public ActorsTest {
protected:
    StoryActorsTest();
    ~StoryActorsTest() override;

    static Engine::Ref<Engine::SceneObject> FaceTemplate();
    static Engine::Ref<Engine::SceneObject> HeroTemplate(const std::string& defaultAnimation);
    /// Serves `object` as the resource at `path`; before the first load.
    void Put(const std::string& path, Engine::Ref<Engine::Object> object);

    /// Makes and initialises the character, failing the test when it cannot.
    template <class T>
    Engine::Ref<T> Character(const std::string& id) {
        return Get<T>(Engine::Story::Runtime::Get<Engine::Story::CharacterManager>(), id);
    }
    template <class T>
    Engine::Ref<T> Get(Engine::Story::ActorManager& manager, const std::string& id) {
        return MakeActor(manager, id).template As<T>();
    }
    /// With `failure`, an error is put there instead of failing the test.
    static Engine::Ref<Engine::Story::Actor> MakeActor(Engine::Story::ActorManager& manager,
                                                       const std::string& id,
                                                       std::string* failure = nullptr);
    /// Starts making it, and returns at once.
    static void StartAdding(Engine::Story::ActorManager& manager, const std::string& id);

    /// Whether the face's mouth is open, and the hero's arm out to the side as in "idle" (up in
    /// "wave").
    static bool MouthOpen(const Engine::Bitmap& face) { return PixelOf(face, 16, 8) == lips; }
    static bool ArmOut(const Engine::Bitmap& hero) { return PixelOf(hero, 28, 14) == lips; }

    /// The texture that the actor's drawer drew last.
    template <class T>
    static Engine::Bitmap Picture(T& actor) {
        return actor.Renderer()->GetMainTexture()->GetBitmap();
    }

    std::shared_ptr<Engine::Story::DefaultConfigurationProvider> provider;
    Engine::Story::CharactersConfiguration* characters = nullptr;
    Engine::Story::BackgroundsConfiguration* backgrounds = nullptr;
    Engine::Ref<Corvane::AssignedResources::AssignedResources> table;
};

}  // namespace Testing
