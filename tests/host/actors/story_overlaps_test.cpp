/*
 * Lets changes, commands and failures of several actors overlap, and checks that each property
 * ends where its latest change put it. The fixture adds a picture character and an undrawable
 * skeleton to the shared ones, then restarts the story engine so that its provider sees them. The
 * tests either start change tasks on an actor directly or play a script, advance the time past the
 * ends of the changes and read the resulting state. The helpers hide the differences between the
 * kinds, so the same cases run on a puppet, a skeleton and a picture.
 */
#include "engine/render/capture.h"
#include "engine/render/sprite.h"
#include "engine/story/picture_actor.h"
#include "engine/story/render_canvas.h"
#include "engine/story/script.h"
#include "engine/story/script_player.h"
#include "engine/toolkit/canvas.h"
#include "host/novel/assigned_resources.h"
#include "story_actors_test.h"

namespace Testing {
namespace {

using namespace Engine;
using Story::Actor;
using Story::CancellationToken;
using Story::CharacterActor;
using Look = CharacterActor::Look;

Task Play(std::string text) {
    co_await Story::Runtime::Get<Story::ScriptPlayer>().PreloadAndPlay(
        Story::Script::FromText("chapter", text), 0);
}

/// The characters "alice", a puppet, and "hero", a skeleton, of the fixture, "ren", a picture of
/// plain grey, and "giant", a skeleton whose canvas needs a texture wider than any.
class StoryOverlapsTest : public StoryActorsTest {
protected:
    StoryOverlapsTest() {
        characters->actorImplementations["ren"] = "PictureCharacter";
        characters->actorImplementations["giant"] = "SpineCharacter";
        const Ref<Texture> grey = Texture::Create(8, 8);
        for (int y = 0; y < 8; ++y) {
            for (int x = 0; x < 8; ++x) grey->SetPixel(x, y, {0.5f, 0.5f, 0.5f, 1});
        }
        // Written by hand because Put would split at the first slash, name this "ren/Default" and
        // list it as an object, not as a sprite.
        table->resources.push_back(
            {"Default", "Characters/ren/Default", "Characters", "Engine.Sprite", "Assets/ren.png"});
        Lua("loaded['Assets/ren.png'] = ...", Ref<Object>(Sprite::Create(grey)));
        const Ref<SceneObject> giant = HeroTemplate("idle");
        // At 2 pixels a unit this asks for a texture of 10000 × 40 pixels; the drawing itself is
        // the hero's.
        giant->GetComponent<Story::RenderCanvas>()->size = {5000, 20};
        Put("Characters/giant", giant);
        // The provider reads its table when the story starts.
        Story::Runtime::Shutdown();
        // The same provider is used again, so the settings made above and in the base constructor
        // still hold.
        StartTask(Story::Runtime::Initialize(provider));
        EXPECT_TRUE(StepUntil([] { return Story::Runtime::IsInitialized(); }, 5));
    }
    void TearDown() override {
        TakeErrors("未找到动画");  // the skeletons have no animation "Default"
        StoryActorsTest::TearDown();
    }

    // Makes the actor, or finds the one already made, and shows it at once. The reference holds
    // only until the actor is removed, and the cast throws for an actor that is not a character.
    static CharacterActor& Shown(const std::string& id) {
        const Ref<Actor> actor = MakeActor(Story::Runtime::Get<Story::CharacterManager>(), id);
        EXPECT_TRUE(actor);
        // The picture character's only image is the one named "Default", so it is asked for by
        // name.
        if (id == "ren") {
            actor->StartTask(actor->ChangeAppearance("Default", 0, CancellationToken::None()));
        }
        actor->StartTask(actor->ChangeVisibility(true, 0, CancellationToken::None()));
        Step();
        return dynamic_cast<CharacterActor&>(*actor);
    }

    /// How opaque the actor is drawn: its renderer's alpha, or its pictures' group's.
    static float Opacity(const Actor& actor) {
        if (const auto* picture = dynamic_cast<const Story::PictureCharacter*>(&actor)) {
            return picture->Owner().GetComponent<CanvasGroup>()->alpha;
        }
        return actor.TintColor().a;
    }
    // The position from the stage's centre, in stage units. On a stage of 1920 × 1080, (0.5, 0.25)
    // gives ((0.5 - 0.5) × 1920, (0.25 - 0.5) × 1080) = (0, -270).
    static Vector2 At(const Actor& actor) {
        return actor.Owner().GetComponent<RectLayout>()->AnchoredPosition();
    }
};

// One id for each kind of character; "giant" is left out as it cannot be drawn.
constexpr std::array kinds{"alice", "hero", "ren"};

// Runs each pair of changes on each kind. The older change is given 0.5 seconds of its 2 or 3,
// then the newer one starts on the same property and must end the older one without a jump.
TEST_F(StoryOverlapsTest, ANewerChangeOfAPropertyTakesItOverOnEveryKindAndTheOlderOneEnds) {
    const CancellationToken none = CancellationToken::None();
    struct Case {
        const char* name;
        std::function<Task(CharacterActor&)> older, newer;
        std::function<void(CharacterActor&)> check;
    };
    const Color red{1, 0, 0, 1}, blue{0, 0, 1, 1};
    const std::vector<Case> cases{
        {"a hide after a slow show", [&](auto& a) { return a.ChangeVisibility(true, 3, none); },
         [&](auto& a) { return a.ChangeVisibility(false, 0.2f, none); },
         [](auto& a) {
             EXPECT_FALSE(a.IsVisible());
             EXPECT_EQ(Opacity(a), 0);
         }},
        {"a quick tint after a slow one", [&](auto& a) { return a.ChangeTint(red, 3, none); },
         [&](auto& a) { return a.ChangeTint(blue, 0.2f, none); },
         [&](auto& a) { EXPECT_EQ(a.TintColor(), blue); }},
        {"a quick turn after a slow one",
         [&](auto& a) { return a.ChangeLook(Look::Right, 2, none); },
         [&](auto& a) { return a.ChangeLook(Look::Left, 0.2f, none); },
         [](auto& a) { EXPECT_EQ(a.GetLook(), Look::Left); }},
        {"a quick move after a slow one",
         [&](auto& a) {
             return a.ChangePosition({0.9f, 0.5f}, 3, none);
         },
         [&](auto& a) {
             return a.ChangePosition({0.5f, 0.25f}, 0.2f, none);
         },
         [](auto& a) {
             EXPECT_NEAR(At(a).x, 0, 0.01f);
             EXPECT_NEAR(At(a).y, -0.25f * 1080, 0.01f);
         }},
    };
    for (const char* id : kinds) {
        CharacterActor& actor = Shown(id);
        for (const Case& each : cases) {
            SCOPED_TRACE(std::string(id) + ": " + each.name);
            // Puts the actor back to one known state with changes of duration 0, since the cases
            // share the actor and the last one has left its mark.
            actor.StartTask(actor.ChangePosition({0.5f, 0}, 0, none));
            actor.StartTask(actor.ChangeTint({1, 1, 1, 1}, 0, none));
            actor.StartTask(actor.ChangeLook(Look::Left, 0, none));
            actor.StartTask(actor.ChangeVisibility(true, 0, none));
            Step();
            const TaskHandle older = actor.StartTask(each.older(actor));
            Advance(0.5);
            const Vector2 before = At(actor);
            const TaskHandle newer = actor.StartTask(each.newer(actor));
            Step();
            EXPECT_FALSE(older.IsRunning()) << "the older change ends where the newer takes over";
            // The slow move heads for x = (0.9 - 0.5) × 1920 = 768. Had ending it put the actor at
            // its target, the difference would be far above 20.
            EXPECT_LT(std::abs(At(actor).x - before.x), 20) << "the move goes on from where it is";
            Advance(0.3);
            EXPECT_FALSE(newer.IsRunning());
            each.check(actor);
            // Goes past the time at which the older change would have ended, then checks again, so
            // that a late write by it would show.
            Advance(3);
            each.check(actor);
        }
    }
}

TEST_F(StoryOverlapsTest, AChangeOfAnotherPropertyGoesOnAndAChapterEndsOnItsLastCommands) {
    for (const char* id : kinds) {
        SCOPED_TRACE(id);
        const std::string name = id;
        // A slow tint goes on under a quick hide, a slow move under a quick turn; the hide and
        // the last move take their properties over, from where they stand.
        StartTask(Play("@char " + name + " Fade:0\n@char " + name +
                       " Tint:#FF000080 Pos:0.9,0 Fade:1 Wait:false\n@char " + name +
                       " Look:right Fade:0.1\n@hide " + name + " Fade:0.1\n@char " + name +
                       " Pos:0.25,0 Fade:0.1 Visible:false\n"));
        // Longer than the slow tint's 1 second and the short changes together, so that all of them
        // are over.
        Advance(1.5);
        CharacterActor& actor =
            *static_cast<CharacterActor*>(Story::Runtime::Get<Story::CharacterManager>().Find(id));
        EXPECT_FALSE(actor.IsVisible());
        EXPECT_EQ(Opacity(actor), 0) << "hidden whatever tint is set";
        // Only red, green and blue are compared: the alpha reads 0 on a hidden puppet or skeleton,
        // whatever the tint's 80 asked for.
        const Color tint = actor.TintColor();
        EXPECT_EQ(tint.r, 1);
        EXPECT_EQ(tint.g, 0);
        EXPECT_EQ(tint.b, 0) << "the slow tint ends as asked";
        EXPECT_EQ(actor.GetLook(), Look::Right);
        // The last move wins over the slow one to 0.9: (0.25 - 0.5) × 1920 = -480.
        EXPECT_NEAR(At(actor).x, -0.25f * 1920, 0.01f);
    }
}

TEST_F(StoryOverlapsTest, EveryChannelOfATintIsKept) {
    struct Case {
        const char* text;
        Color shown;
    };
    // Each pair of hex digits is a channel out of 255, so 80 is 128 / 255, and six digits leave
    // the alpha at 1. Unequal channels would reveal a swapped order, and the last case uses small
    // letters.
    const std::array cases{Case{"#FF8000", {1, 128 / 255.f, 0, 1}},
                           Case{"#204060", {32 / 255.f, 64 / 255.f, 96 / 255.f, 1}},
                           Case{"#10305080", {16 / 255.f, 48 / 255.f, 80 / 255.f, 128 / 255.f}},
                           Case{"#c0a0e0ff", {192 / 255.f, 160 / 255.f, 224 / 255.f, 1}}};
    for (const char* id : kinds) {
        for (const Case& each : cases) {
            SCOPED_TRACE(std::string(id) + " " + each.text);
            StartTask(Play(std::string("@char ") + id + " Fade:0 Tint:" + each.text + "\n"));
            Advance(0.1);
            const Actor& actor = *Story::Runtime::Get<Story::CharacterManager>().Find(id);
            const Color tint = actor.TintColor();
            EXPECT_NEAR(tint.r, each.shown.r, 1e-4f);
            EXPECT_NEAR(tint.g, each.shown.g, 1e-4f);
            EXPECT_NEAR(tint.b, each.shown.b, 1e-4f);
            EXPECT_NEAR(tint.a, each.shown.a, 1e-4f) << "a shown actor takes its alpha";
        }
    }
    // Five digits fit neither form, and the error has to quote the text as it was written.
    StartTask(Play("@char ren Tint:#12345\n"));
    Advance(0.1);
    EXPECT_EQ(TakeErrors("a tint is #RRGGBB or #RRGGBBAA, not #12345"), 1);
}

TEST_F(StoryOverlapsTest, OneActorsFailingDrawIsLoggedOnceAndTheOthersAreDrawn) {
    // "giant" is added first, so its failure comes before the other actors' turns to be drawn.
    StartTask(
        Play("@char giant Pos:0.5,0 Fade:0\n@char alice Pos:0.3,0.35 Fade:0\n"
             "@char hero Pos:0.7,0.35 Fade:0\n@char ren Fade:0\n"
             "alice: I am drawn, and my mouth moves while this line shows.\n"));
    const Ref<Corvane::Storlit::Live2DCharacter> alice =
        Character<Corvane::Storlit::Live2DCharacter>("alice");
    const Ref<Corvane::Storlit::SpineCharacter> hero =
        Character<Corvane::Storlit::SpineCharacter>("hero");
    // The actors after the failing one are drawn, frame after frame.
    int open = 0;
    for (int frame = 0; frame < 60; ++frame) {
        Step();
        // Picture reads the texture without a check, so a frame in which none has been drawn yet
        // counts as a closed mouth.
        open += alice->Renderer()->GetMainTexture() && MouthOpen(Picture(*alice));
    }
    EXPECT_GT(open, 5);
    EXPECT_LT(open, 55);
    ASSERT_TRUE(hero->Renderer()->GetMainTexture());
    EXPECT_TRUE(ArmOut(Picture(*hero)));
    EXPECT_EQ(TakeErrors("the actor giant is not drawn: a render texture of 10000 × 40 pixels"), 1)
        << "once, not every frame";
    const auto& manager = Story::Runtime::Get<Story::CharacterManager>();
    // A failed draw switches the renderer off, which is what this reads. The cast of a null result
    // from Find is null too, so an unknown id gives false.
    const auto drawn = [&](const char* id) {
        const auto* actor = dynamic_cast<const Corvane::Storlit::SpineCharacter*>(manager.Find(id));
        return actor && actor->Renderer()->Enabled();
    };
    EXPECT_FALSE(drawn("giant"));
    EXPECT_TRUE(drawn("hero"));

    // Once it can be drawn it is again, and a new failure is told again.
    manager.Find("giant")->Owner().GetComponentInChildren<Story::RenderCanvas>()->size = {16, 20};
    // The new size is taken up by the drawing without making the actor again.
    Step(2);
    EXPECT_TRUE(drawn("giant"));
    manager.Find("giant")->Owner().GetComponentInChildren<Story::RenderCanvas>()->size = {5000, 20};
    // Many frames fail within this half second but only one error may come, and the success in
    // between is what allows it to be told anew.
    Advance(0.5);
    EXPECT_EQ(TakeErrors("the actor giant is not drawn"), 1);
}

}  // namespace
}  // namespace Testing
