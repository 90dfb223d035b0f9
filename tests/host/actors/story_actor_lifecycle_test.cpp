/*
 * Follows story actors from their hidden start through fades, animation callbacks and disposal,
 * and checks what is left behind. Actors are made through the character manager, and their changes
 * run as tasks that move on only when the test steps or advances the engine. Release is measured
 * in two places: the list that the Lua unload function fills, and the count of temporary render
 * textures. The last test covers templates that cannot become an actor.
 */
#include "engine/render/render_texture.h"
#include "story_actors_test.h"

namespace Testing {
namespace {

using namespace Engine;
using Corvane::Storlit::CustomSpineController;
using Corvane::Storlit::Live2DCharacter;
using Corvane::Storlit::SpineCharacter;
using Story::CancellationToken;

TEST_F(StoryActorsTest, AnActorStartsHiddenAndShowsToTheAlphaOfItsTint) {
    const Ref<Live2DCharacter> alice = Character<Live2DCharacter>("alice");
    ASSERT_TRUE(alice);
    Step();
    EXPECT_EQ(alice->Renderer()->Opacity(), 0);
    EXPECT_EQ(PixelOf(Picture(*alice), 16, 16), skin) << "drawn all the same";

    // With a duration of 0 the tint is in place as soon as the task has started, so the next line
    // needs no step.
    StartTask(alice->ChangeTint({1, 0.5f, 0, 0.5f}, 0, CancellationToken::None()));
    EXPECT_EQ(alice->Renderer()->TintColor(), (Color{1, 0.5f, 0, 0})) << "hidden, tinted";
    StartTask(alice->ChangeVisibility(true, 1, CancellationToken::None()));
    Advance(0.5);
    // Half way through a fade of 1 second towards the tint's alpha of 0.5, so 0.5 × 0.5 = 0.25;
    // the tolerance allows for the length of a frame.
    EXPECT_NEAR(alice->Renderer()->Opacity(), 0.25f, 0.02f);
    Advance(0.6);
    EXPECT_EQ(alice->Renderer()->Opacity(), 0.5f) << "the tint's alpha, not 1";
    StartTask(alice->ChangeTint({1, 1, 1, 1}, 0, CancellationToken::None()));
    EXPECT_EQ(alice->Renderer()->TintColor(), Color::White()) << "visible, it takes the alpha";

    StartTask(alice->Blur(0.5f, 1, CancellationToken::None()));
    Advance(1.1);
    EXPECT_EQ(alice->Renderer()->BlurIntensity(), 0.5f);
}

TEST_F(StoryActorsTest, ATrackEntryCallbackMaySetAnotherAnimationOrDestroyTheModel) {
    const Ref<SpineCharacter> hero = Character<SpineCharacter>("hero");
    ASSERT_TRUE(hero);
    const Ref<CustomSpineController> controller = hero->GetController().As<CustomSpineController>();
    const Ref<AnimationState> state = controller->State();

    StartTask(hero->ChangeAppearance("wave", 0, CancellationToken::None()));
    // The callback belongs to this one track entry. It replaces the entry at the moment when the
    // one-shot would give way to the default loop, and its choice has to win over "idle".
    state->GetCurrent(0)->Complete.Add(
        [&](Ref<TrackEntry>) { state->SetAnimation(0, "wave", false); });
    Advance(0.6);
    EXPECT_EQ(state->GetCurrent(0)->AnimationName(), "wave") << "the callback's choice";
    EXPECT_FALSE(ArmOut(Picture(*hero)));

    // End is raised once the entry is replaced, so the change of appearance on the next line leads
    // to the model being destroyed from inside its own animation state.
    state->GetCurrent(0)->End.Add([&](Ref<TrackEntry>) { controller->Owner().Destroy(); });
    StartTask(hero->ChangeAppearance("wave", 0, CancellationToken::None()));
    Step(3);
    EXPECT_FALSE(controller) << "the model is gone";
    const Bitmap last = Picture(*hero);
    Step(3);
    EXPECT_EQ(Picture(*hero).pixels, last.pixels) << "the last picture stays";
    // Nothing is expected of the picture here; the request and the step after it must simply get
    // through without a model.
    StartTask(hero->ChangeAppearance("idle", 0, CancellationToken::None()));
    Step();
}

TEST_F(StoryActorsTest, AnActorDisposedWhileItLoadsOrFadesLetsGoOfItsModelAndTexture) {
    auto& manager = Story::Runtime::Get<Story::CharacterManager>();
    // Counted before the actor exists, so that the same number at the end means its texture has
    // been given back.
    const std::size_t textures = RenderTexture::TemporaryCount();
    const Ref<Live2DCharacter> alice = Character<Live2DCharacter>("alice");
    ASSERT_TRUE(alice);
    Step();
    StartTask(alice->ChangeVisibility(true, 1, CancellationToken::None()));
    Advance(0.3);
    // Removed 0.3 seconds into a fade of 1 second, so the fade's task is still running when its
    // actor goes.
    manager.RemoveActor("alice");
    Advance(1);
    EXPECT_FALSE(alice);
    EXPECT_EQ(Lua<std::string>("return table.concat(released, ' ')"),
              "Assets/Characters/alice.template");
    // Textures returned to the pool still count until the idle ones are freed, so this has to come
    // before the comparison.
    RenderTexture::FreeIdleTemporaries();
    EXPECT_EQ(RenderTexture::TemporaryCount(), textures);

    // The loads of this host end within the call that asks, so the actor is disposed from
    // inside its own load.
    Lua("released = {}; local load = Game.HostraLoadResource; Game.HostraLoadResource = "
        "function(p) Engine.Object.DestroyImmediate(Engine.SceneObject.Find('hero')); return "
        "load(p) end");
    // Started without a catch around it, so the failure ends up among the logged errors, where the
    // next line takes it.
    StartAdding(manager, "hero");
    EXPECT_EQ(TakeErrors("the awaited object has been destroyed"), 1);
    Step(3);
    EXPECT_EQ(manager.Find("hero"), nullptr);
    // Exactly one entry: the template that arrived after its actor had gone is still released, and
    // only once.
    EXPECT_EQ(Lua<std::string>("return table.concat(released, ' ')"),
              "Assets/Characters/hero.template");
    RenderTexture::FreeIdleTemporaries();
    EXPECT_EQ(RenderTexture::TemporaryCount(), textures);
}

TEST_F(StoryActorsTest, AMissingOrUnfitTemplateFailsWithTheActorsName) {
    // "nobody" has neither a resource nor a setting and falls to the default Live2D kind; "ghost"
    // does load, but as an object without components.
    characters->actorImplementations["ghost"] = "SpineCharacter";
    Put("Characters/ghost", SceneObject::CreateDormant("ghost"));
    const std::pair<const char*, const char*> cases[] = {
        {"nobody",
         "Failed to load Live2D model prefab for `nobody` character. Make sure the "
         "resource is set up correctly in the character configuration."},
        {"ghost", "the template Characters/ghost of `ghost` has no SpineController"}};
    for (const auto& [id, message] : cases) {
        std::string failure;
        EXPECT_FALSE(MakeActor(Story::Runtime::Get<Story::CharacterManager>(), id, &failure));
        EXPECT_EQ(failure, message);
        // An actor that failed to initialise must not stay registered under its id.
        EXPECT_EQ(Story::Runtime::Get<Story::CharacterManager>().Find(id), nullptr);
    }
}

}  // namespace
}  // namespace Testing
