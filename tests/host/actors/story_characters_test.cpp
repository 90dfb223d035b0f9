/*
 * Checks what characters do while a story runs: lip sync, looks, one-shot appearances and the
 * events that Lua hears. Scripts are played as tasks, and the test steps the engine beside them
 * and samples single pixels of each actor's texture to tell a pose. A puppet and a skeleton answer
 * the same requests differently: the puppet changes its own drawing, while the skeleton's picture
 * stays and its renderer mirrors the quad. The configured look of the artwork is read when the
 * actor is made, so tests set it first.
 */
#include "engine/render/capture.h"
#include "engine/story/input_manager.h"
#include "engine/story/script.h"
#include "engine/story/script_player.h"
#include "story_actors_test.h"

namespace Testing {
namespace {

using namespace Engine;
using Corvane::Storlit::CustomSpineController;
using Corvane::Storlit::Live2DCharacter;
using Corvane::Storlit::SpineCharacter;
using Look = Story::CharacterActor::Look;

// The text is taken by value, so it lives in the coroutine for as long as the script plays.
Task Play(std::string text) {
    co_await Story::Runtime::Get<Story::ScriptPlayer>().PreloadAndPlay(
        Story::Script::FromText("chapter", text), 0);
}

TEST_F(StoryActorsTest, APuppetsMouthMovesOnlyWhileItsCharacterSpeaks) {
    StartTask(
        Play("@char alice\nalice: Hello there, this line of mine takes a while to show.\n"
             "Narration that takes a while to show, and nobody speaks it.\n"));
    // The manager gets or adds by id, so this is the same actor that the script's @char command
    // asks for, not a second one.
    const Ref<Live2DCharacter> alice = Character<Live2DCharacter>("alice");
    ASSERT_TRUE(alice);
    // Steps frame by frame and counts those with an open mouth. A mouth that moves gives a count
    // between the extremes, which a single sample could not show.
    const auto framesOpen = [&](int frames) {
        int open = 0;
        for (int frame = 0; frame < frames; ++frame) {
            Step();
            open += MouthOpen(Picture(*alice));
        }
        return open;
    };
    const int speaking = framesOpen(60);
    // The bounds of 5 and 55 out of 60 rule out a mouth that stays shut and one that stays open.
    EXPECT_GT(speaking, 5) << "it opens";
    EXPECT_LT(speaking, 55) << "and closes again";
    // Gives the line time to appear in full; the mouth must then rest although the story has not
    // moved on.
    Advance(2);
    EXPECT_EQ(framesOpen(30), 0) << "once all of the line shows";
    // Moves the story on to the narration, which has no speaker.
    Story::Runtime::Get<Story::InputManager>().RequestContinue();
    EXPECT_EQ(framesOpen(60), 0) << "during the narration";

    alice->AllowLipSync(false);
    // The request arrives while lip sync is barred. It must have no effect now, yet be remembered,
    // because allowing it again is enough to move the mouth without a second request.
    alice->ReceiveLipSync(true);
    EXPECT_EQ(framesOpen(30), 0) << "while lip sync is not allowed";
    alice->AllowLipSync(true);
    EXPECT_GT(framesOpen(30), 0) << "the line still shows";
}

TEST_F(StoryActorsTest, APuppetTurnsItsLookAndASkeletonIsMirrored) {
    const Ref<Live2DCharacter> alice = Character<Live2DCharacter>("alice");
    const Ref<SpineCharacter> hero = Character<SpineCharacter>("hero");
    ASSERT_TRUE(alice && hero);
    Step();
    // Column 2 lies at the left edge of the 32 pixel wide picture and column 30 at the right, so
    // the turn shows as skin passing from one to the other.
    EXPECT_EQ(PixelOf(Picture(*alice), 2, 20), skin);
    const auto turn = [](Story::CharacterActor& actor, Look look) {
        StartTask(actor.ChangeLook(look, 0.5f, Story::CancellationToken::None()));
    };
    turn(*alice, Look::Right);
    Advance(1);
    EXPECT_EQ(PixelOf(Picture(*alice), 2, 20), none) << "the face has turned right";
    EXPECT_EQ(PixelOf(Picture(*alice), 30, 20), skin);
    EXPECT_EQ(alice->Renderer()->Mirror(), 1) << "a puppet is never mirrored";

    const Bitmap before = Picture(*hero);
    turn(*hero, Look::Right);
    // Half of the 0.5 second turn: the mirror value is on its way from 1 to -1 and must lie
    // strictly between them.
    Advance(0.25);
    EXPECT_GT(hero->Renderer()->Mirror(), -1);
    EXPECT_LT(hero->Renderer()->Mirror(), 1) << "half way round";
    Advance(0.5);
    EXPECT_EQ(hero->Renderer()->Mirror(), -1);
    EXPECT_EQ(hero->Renderer()->GetLookDirection(hero->BakedLook()), Look::Right);
    // The texture is compared whole, to show that the turn lies in the renderer and not in the
    // skeleton.
    EXPECT_EQ(Picture(*hero).pixels, before.pixels) << "the skeleton itself has not turned";
    const auto& corners = hero->Renderer()->Mesh().vertices;
    ASSERT_EQ(corners.size(), 4u);
    // Vertices 0 and 2 are opposite corners; once the quad is mirrored, the one that was on the
    // left has the greater x.
    EXPECT_GT(corners[0].position.x, corners[2].position.x) << "the quad is turned over";
}

TEST_F(StoryActorsTest, ASkeletonIsMirroredForTheSideThatItsConfigurationSaysItsArtworkFaces) {
    characters->bakedLookDirection = "center";
    // Set before the actor is made. The hero's own entry must win over "center", the value for
    // characters in general.
    characters->actorBakedLookDirections = {{"hero", "right"}};
    const Ref<SpineCharacter> hero = Character<SpineCharacter>("hero");
    ASSERT_TRUE(hero);
    EXPECT_EQ(hero->BakedLook(), Look::Right) << "its own side before the kind's";
    // The artwork faces right, so only Left needs the mirror. Left comes a second time just before
    // Center, so that Center is reached from -1 and must bring the value back to 1.
    for (auto [look, mirror] : {std::pair{Look::Left, -1.f},
                                {Look::Right, 1.f},
                                {Look::Left, -1.f},
                                {Look::Center, 1.f}}) {
        StartTask(hero->ChangeLook(look, 0, Story::CancellationToken::None()));
        Step();
        EXPECT_EQ(hero->Renderer()->Mirror(), mirror) << int(look);
        // Seen from artwork that faces right, a mirror of 1 reads as Right. Center is drawn with 1
        // too, and so it also reads as Right.
        EXPECT_EQ(hero->Renderer()->GetLookDirection(Look::Right),
                  look == Look::Center ? Look::Right : look);
    }
    const auto& corners = hero->Renderer()->Mesh().vertices;
    ASSERT_EQ(corners.size(), 4u);
    EXPECT_LT(corners[0].position.x, corners[2].position.x) << "drawn as it is when ahead";
    StartTask(hero->ChangeLook(Look::Left, 0, Story::CancellationToken::None()));
    Step();
    EXPECT_GT(hero->Renderer()->Mesh().vertices[0].position.x,
              hero->Renderer()->Mesh().vertices[2].position.x)
        << "turned over to look left";

    characters->actorBakedLookDirections = {{"hero", "up"}};
    // The existing actor has to go first, or the manager would return it and the wrong value would
    // not be read.
    Story::Runtime::Get<Story::CharacterManager>().RemoveActor("hero");
    std::string failure;
    MakeActor(Story::Runtime::Get<Story::CharacterManager>(), "hero", &failure);
    EXPECT_THAT(failure, testing::HasSubstr("a look is center, left or right, not up"));
}

TEST_F(StoryActorsTest, AOneShotAppearancePlaysOnceAndReturnsToItsLoop) {
    const Ref<SpineCharacter> hero = Character<SpineCharacter>("hero");
    ASSERT_TRUE(hero);
    const Ref<CustomSpineController> controller = hero->GetController().As<CustomSpineController>();
    std::vector<std::string> raised;
    controller->onAppearanceChanged.Add([&](std::string name) { raised.push_back(name); });
    const Ref<AnimationState> state = controller->State();
    Step();
    EXPECT_TRUE(ArmOut(Picture(*hero)));

    StartTask(hero->ChangeAppearance("wave", 0, Story::CancellationToken::None()));
    EXPECT_EQ(state->GetCurrent(0)->AnimationName(), "wave");
    // Checked before any step, as the change with a duration of 0 takes effect within the call.
    EXPECT_EQ(state->GetCurrent(0)->mixDuration, 0) << "cut in without a blend";
    Step(3);
    EXPECT_FALSE(ArmOut(Picture(*hero))) << "the arm is up";
    // Pixel (16, 26) is the point (4, 12) of the hero, from 4 × 2 + 4 × 2 and 12 × 2 + 1 × 2; the
    // raised arm covers it.
    EXPECT_EQ(PixelOf(Picture(*hero), 16, 26), lips);
    Advance(0.6);
    EXPECT_EQ(state->GetCurrent(0)->AnimationName(), "idle");
    EXPECT_TRUE(state->GetCurrent(0)->loop);
    EXPECT_TRUE(ArmOut(Picture(*hero))) << "back in the loop";

    // Neither an empty appearance nor one without an animation breaks the loop; the skeleton's
    // animation state reports the missing one, and remembers it.
    for (const char* appearance : {"", "dance"}) {
        StartTask(hero->ChangeAppearance(appearance, 0, Story::CancellationToken::None()));
        Advance(1.5);
        EXPECT_EQ(state->GetCurrent(0)->AnimationName(), "idle") << appearance;
        EXPECT_TRUE(ArmOut(Picture(*hero))) << appearance;
    }
    // "dance" is announced although no such animation exists, so the event tells of the request
    // and not of a successful change.
    EXPECT_EQ(raised, (std::vector<std::string>{"wave", "dance"})) << "none for the empty one";
    EXPECT_EQ(TakeErrors("未找到动画，  spine 名称：hero  dance"), 1);
    EXPECT_EQ(state->lastName, "dance");
    // The request for the missing animation was made as a one-shot, not as a loop.
    EXPECT_FALSE(state->lastLoop);
}

}  // namespace
}  // namespace Testing

namespace Testing {
namespace {

// Drives the controller from Lua as well as from C++, and checks that both reach the same object.
// The speaking flag goes through tostring because table.concat does not join booleans.
TEST_F(StoryActorsTest, LuaWiresASkeletonCharactersEventsAndAllowsItsLipSync) {
    const Ref<SpineCharacter> hero = Character<SpineCharacter>("hero");
    ASSERT_TRUE(hero);
    SetGlobal("hero", hero);
    Lua("heard = {}; local c = hero.Controller;"
        "c.onIsSpeakingChanged:AddListener(function(v) heard[#heard + 1] = tostring(v) end);"
        "c.onAppearanceChanged:AddListener(function(a) heard[#heard + 1] = a end)");
    EXPECT_EQ(Lua<std::string>("return hero.Controller.defaultAnimationName"), "idle");
    EXPECT_EQ(Lua<double>("return hero.TransitionalRenderer.opacity"), 0);
    hero->ReceiveLipSync(true);
    Lua("hero:AllowLipSync(false); hero.Controller:ChangeAppearance('wave')");
    // Receiving lip sync raises true, barring it while it is active raises false, and the
    // appearance adds its name, in that order.
    EXPECT_EQ(Lua<std::string>("return table.concat(heard, ' ')"), "true false wave");
    EXPECT_EQ(hero->GetController()->State()->GetCurrent(0)->AnimationName(), "wave");
}

}  // namespace
}  // namespace Testing
