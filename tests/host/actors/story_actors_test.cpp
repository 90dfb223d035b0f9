/*
 * Builds the world that the story tests share: Lua functions that stand in for the app's loader, a
 * resource table, templates in memory and a running story engine. A load goes from the engine's
 * provider through the table to the Lua function, which looks the asset path up in `loaded`; an
 * unload adds the path to `released`. The constructor therefore fills the Lua tables, the resource
 * table and the configurations before it initialises the engine. Actors are made by coroutines,
 * while the caller steps the engine until they finish.
 */
#include "story_actors_test.h"

#include "engine/story/render_canvas.h"
#include "host/novel/assigned_resources.h"

namespace Testing {

using namespace Engine;

namespace {

// Turns the outcome into one of two values, so that the caller can wait for whichever comes. The
// id is taken by value, which keeps it alive in the coroutine across the await.
Task AddActor(Story::ActorManager& manager, std::string id, Ref<Story::Actor>& made,
              std::optional<std::string>& failure) {
    try {
        made = co_await manager.GetOrAddActor(id);
    } catch (const std::exception& error) {
        failure = error.what();
    }
}

// Lets an exception leave the coroutine, unlike AddActor, so a test can look for it among the
// logged errors.
Task Adding(Story::ActorManager& manager, std::string id) {
    co_await manager.GetOrAddActor(id);
}

}  // namespace

Ref<Story::Actor> StoryActorsTest::MakeActor(Story::ActorManager& manager, const std::string& id,
                                             std::string* failure) {
    Ref<Story::Actor> made;
    std::optional<std::string> error;
    StartTask(AddActor(manager, id, made, error));
    // Waits for an actor or an error, and fails the test when neither has come by the limit of 5.
    EXPECT_TRUE(StepUntil([&] { return made || error; }, 5));
    // A caller that passes `failure` gets an empty string on success, and a null actor beside the
    // message on an error.
    if (failure) {
        *failure = error.value_or("");
    } else {
        // The message is evaluated only when the expectation fails, so the empty optional is not
        // dereferenced.
        EXPECT_FALSE(error) << *error;
    }
    return made;
}

void StoryActorsTest::StartAdding(Story::ActorManager& manager, const std::string& id) {
    StartTask(Adding(manager, id));
}

StoryActorsTest::StoryActorsTest() {
    // The app's resource provider asks Lua for each template by the path that its table gives.
    Lua("loaded, released = {}, {}; Game = {"
        "HostraLoadResource = function(p) return loaded[p] end,"
        "HostraUnLoadResource = function(p) released[#released + 1] = p end}");
    table = Make<Corvane::AssignedResources::AssignedResources>();
    // As an index `...` is cut to its first value, the path, and select(2, ...) yields the object:
    // loaded[path] = object.
    Lua("loaded[...] = select(2, ...)",
        std::string(Corvane::AssignedResources::AssignedResources::GAME_FRAMEWORK_RESOURCES_PATH),
        Ref<Object>(table));
    Put("Characters/alice", FaceTemplate());
    Put("Characters/hero", HeroTemplate("idle"));
    Put("Backgrounds/sky", HeroTemplate("swing"));
    provider = std::make_shared<Story::DefaultConfigurationProvider>();
    // These point into the provider's own objects, so a test can still change a setting after the
    // start, before it makes the actor concerned.
    characters = &static_cast<Story::CharactersConfiguration&>(
        *provider->GetConfiguration(TypeOf<Story::CharactersConfiguration>()));
    characters->implementation = "Live2DCharacter";
    characters->actorImplementations["hero"] = "SpineCharacter";
    characters->pixelsPerUnit = 2;
    backgrounds = &static_cast<Story::BackgroundsConfiguration&>(
        *provider->GetConfiguration(TypeOf<Story::BackgroundsConfiguration>()));
    backgrounds->implementation = "SpineBackground";
    backgrounds->pixelsPerUnit = 2;
    StartTask(Story::Runtime::Initialize(provider));
    EXPECT_TRUE(StepUntil([] { return Story::Runtime::IsInitialized(); }, 5));
}

StoryActorsTest::~StoryActorsTest() {
    // Runs before the members and the base fixture are destroyed, while the provider and the table
    // still exist.
    Story::Runtime::Shutdown();
}

// "Characters/alice" becomes the name "alice" in the directory "Characters", with the asset
// "Assets/Characters/alice.template". That last string is the key in `loaded` and is also what
// `released` lists. Without a slash, both name and directory would be the whole path, since npos +
// 1 wraps to 0.
void StoryActorsTest::Put(const std::string& path, Ref<Object> object) {
    const std::string asset = "Assets/" + path + ".template";
    const std::size_t slash = path.find('/');
    table->resources.push_back(
        {path.substr(slash + 1), path, path.substr(0, slash), "Engine.SceneObject", asset});
    Lua("loaded[...] = select(2, ...)", asset, object);
}

Ref<SceneObject> StoryActorsTest::FaceTemplate() {
    const Ref<SceneObject> face = SceneObject::CreateDormant("face");
    face->AddComponent<PuppetModel>()->SetData(LoadFace());
    face->AddComponent<PuppetMouthController>();
    face->AddComponent<Corvane::Storlit::Live2DController>();
    face->AddComponent<Story::RenderCanvas>()->size = {16, 16};
    return face;
}

Ref<SceneObject> StoryActorsTest::HeroTemplate(const std::string& defaultAnimation) {
    const Ref<SceneObject> hero = SceneObject::CreateDormant("hero");
    hero->AddComponent<SkeletonAnimation>()->SetData(LoadHero());
    const Ref<Story::RenderCanvas> canvas = hero->AddComponent<Story::RenderCanvas>();
    canvas->size = {16, 20};
    canvas->offset = {4, 9};
    hero->AddComponent<Corvane::Storlit::CustomSpineController>()->defaultAnimationName =
        defaultAnimation;
    return hero;
}

}  // namespace Testing
