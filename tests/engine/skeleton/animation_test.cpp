/*
 * Checks the animation state by what reaches the screen, the listeners and the mesh. A test spawns
 * the hero, asks its state for animations on track 0, lets the frame loop run and then compares
 * pixels, bone rotations, recorded calls or Lua results. Time moves when a test steps or advances,
 * and At draws a frame as well, so the order of calls and expectations matters. The last test
 * spawns no hero and feeds broken skeleton files to the bundle loader instead.
 */
#include "engine/base/archive.h"
#include "engine/render/renderer.h"
#include "skeleton_test.h"

namespace Testing {
namespace {

using namespace Engine;
using testing::HasSubstr;

using AnimationTest = SkeletonTest;

/// Writes down what an entry's listeners hear, as "start wave".
void Record(TrackEntry& entry, std::string& heard) {
    // The listeners keep a reference to the string, so it must outlive every call they get. The
    // word in `what` is a literal, so holding the pointer is enough.
    const auto note = [&heard](const char* what) {
        return [&heard, what](const Ref<TrackEntry>& e) {
            heard += std::string(what) + " " + e->AnimationName() + ", ";
        };
    };
    entry.Start.Add(note("start"));
    entry.Interrupt.Add(note("interrupt"));
    entry.End.Add(note("end"));
    entry.Complete.Add(note("complete"));
    entry.Dispose.Add(note("dispose"));
    // An event is written under its own name, so "hit" during "wave" reads "hit wave".
    entry.OnEvent.Add([&heard](const Ref<TrackEntry>& e, const SkeletonEvent& event) {
        heard += event.name + " " + e->AnimationName() + ", ";
    });
}

TEST_F(AnimationTest, AOneShotAnimationReturnsToItsLoop) {
    const Ref<SkeletonAnimation> hero = SpawnHero();
    EXPECT_EQ(At(10, 6), sleeve) << "the setup pose: the arm points right";
    EXPECT_EQ(At(0, 6), body);
    EXPECT_EQ(At(0, 14), sky) << "no cap";

    const Ref<AnimationState> state = hero->State();
    state->SetAnimation(0, "wave", false);
    // This queues idle behind wave, which lasts 0.5 seconds, so the 0.6 seconds below are enough
    // for idle to take over.
    state->AddAnimation(0, "idle", true, 0);
    // The torso ends at x = 4, so red at 4.5 can only come from the raised arm.
    EXPECT_EQ(At(4.5f, 12), sleeve) << "the arm is up";
    EXPECT_EQ(At(10, 6), sky);
    EXPECT_EQ(At(0, 14), body) << "with a cap";
    Advance(0.6);
    EXPECT_EQ(state->GetCurrent(0)->AnimationName(), "idle");
    EXPECT_EQ(At(10, 6), sleeve) << "down again";
    EXPECT_EQ(At(0, 14), sky) << "the cap goes with the animation that showed it";
    Advance(3);
    EXPECT_EQ(At(10, 6), sleeve) << "the loop goes on";
}

TEST_F(AnimationTest, ListenersHearEachStepInOrder) {
    const Ref<SkeletonAnimation> hero = SpawnHero();
    const Ref<AnimationState> state = hero->State();
    std::string heard;
    Record(*state->SetAnimation(0, "wave", false), heard);
    Record(*state->AddAnimation(0, "idle", true, 0), heard);
    EXPECT_EQ(heard, "") << "listeners hear of a request at the next update";
    // The hit event lies at 0.25 and the end of wave at 0.5, so 0.3 seconds reach the one and not
    // the other.
    Advance(0.3);
    EXPECT_EQ(heard, "start wave, hit wave, ");
    heard.clear();
    // That makes 1.6 seconds in all: wave ends at 0.5, which leaves idle about 1.1, enough to
    // complete its one-second loop once.
    Advance(1.3);
    EXPECT_EQ(heard,
              "complete wave, interrupt wave, start idle, end wave, dispose wave, step idle, "
              "complete idle, ");

    // The event carries what the file gave it.
    SkeletonEvent hit;
    state->SetAnimation(0, "wave", false)
        ->OnEvent.Add([&](const Ref<TrackEntry>&, const SkeletonEvent& event) { hit = event; });
    Advance(0.3);
    EXPECT_EQ(hit.name, "hit");
    EXPECT_EQ(hit.intValue, 3);
    EXPECT_EQ(hit.floatValue, 1.5f);
    EXPECT_EQ(hit.stringValue, "bell");
    EXPECT_EQ(hit.time, 0.25f);
}

TEST_F(AnimationTest, AListenerMaySetAnotherAnimationOrDestroyTheModel) {
    const Ref<SkeletonAnimation> hero = SpawnHero();
    const Ref<AnimationState> state = hero->State();
    // The outer listener replaces the animation whose completion is being told, and the inner one
    // destroys the object that owns the state. The update has to survive both in the middle of its
    // own calls.
    state->SetAnimation(0, "wave", false)->Complete.Add([&](const Ref<TrackEntry>&) {
        state->SetAnimation(0, "idle", true)->Complete.Add([&](const Ref<TrackEntry>&) {
            hero->Owner().Destroy();
        });
    });
    Advance(0.6);
    EXPECT_EQ(state->GetCurrent(0)->AnimationName(), "idle");
    EXPECT_EQ(At(10, 6), sleeve);
    Advance(1);
    EXPECT_FALSE(hero) << "destroyed by the listener";
    EXPECT_EQ(At(10, 6), sky);
    // Nothing is expected here; further frames simply have to run with the model gone.
    Advance(1);
}

TEST_F(AnimationTest, AMixBlendsFromOneAnimationToTheNext) {
    const Ref<SkeletonAnimation> hero = SpawnHero();
    const Ref<AnimationState> state = hero->State();
    state->Data()->SetMix("wave", "idle", 0.4f);
    state->SetAnimation(0, "wave", false);
    // One frame of wave raises the arm to 90 degrees, so that idle has a pose to blend away from.
    Step();
    const Ref<TrackEntry> idle = state->SetAnimation(0, "idle", true);
    EXPECT_TRUE(idle->MixingFrom());
    Advance(0.2);
    // A reference into the skeleton's own bones, so the later checks read what the latest update
    // wrote.
    const BonePose& arm = hero->GetSkeleton()->Bones()[hero->Data()->FindBone("arm")].pose;
    // 0.2 of the 0.4 seconds leaves half of wave's 90 degrees. The blend turns 225 degrees a
    // second, so a tolerance of 3 allows for about 0.013 seconds of frame rounding.
    EXPECT_NEAR(arm.rotation, 45, 3) << "half way";
    // 0.5 seconds since the change is past the mix of 0.4, so the entry has let go of wave.
    Advance(0.3);
    EXPECT_FALSE(idle->MixingFrom());
    EXPECT_NEAR(arm.rotation, 0, 1e-4);

    // An empty animation blends back to the setup pose.
    state->SetAnimation(0, "wave", false);
    Step();
    // The 0.4 is the length of this blend, so 0.2 seconds bring the arm to 45 again, with the
    // empty entry already the current one.
    state->SetEmptyAnimation(0, 0.4f);
    Advance(0.2);
    EXPECT_NEAR(arm.rotation, 45, 3);
    EXPECT_EQ(state->GetCurrent(0)->AnimationName(), "<empty>");
}

TEST_F(AnimationTest, RequestsByName) {
    const Ref<SkeletonAnimation> hero = SpawnHero();
    const Ref<AnimationState> state = hero->State();
    const Ref<TrackEntry> idle = state->SetAnimation(0, "idle", true);
    EXPECT_EQ(state->lastName, "idle");
    // An unknown name gives a null entry and one log line, yet lastName and lastLoop still take
    // over the failed request.
    EXPECT_FALSE(state->SetAnimation(0, "fly", false));
    EXPECT_EQ(Logged("no animation \"fly\""), 1);
    EXPECT_EQ(state->GetCurrent(0), idle) << "the track is left as it was";
    EXPECT_EQ(state->lastName, "fly");
    EXPECT_FALSE(state->lastLoop);
    // The second failure adds no log line, so the count stays at 1. AddAnimation throws for an
    // unknown name even with this set.
    state->quietMissing = true;
    EXPECT_FALSE(state->SetAnimation(0, "fly", false));
    EXPECT_EQ(Logged("no animation \"fly\""), 1);
    EXPECT_THAT(FailureOf([&] { state->AddAnimation(0, "fly", false, 0); }),
                HasSubstr("Animation not found: fly"));
    EXPECT_TRUE(state->HasAnimation("wave"));
    EXPECT_FALSE(state->HasAnimation("fly"));
    EXPECT_EQ(state->DurationOf("wave"), 0.5f);
}

TEST_F(AnimationTest, LuaDrivesTheState) {
    SetGlobal("hero", SpawnHero());
    Lua(R"(
        local entry = hero.AnimationState:SetAnimation(0, "wave", false)
        entry.Complete:AddListener(function(e) completed = e.animationName end)
        hero.AnimationState:AddAnimation(0, "idle", true, 0)
    )");
    EXPECT_EQ(At(4.5f, 12), sleeve);
    Advance(0.6);
    // The listener assigns `completed` without `local`, which makes it a Lua global that this
    // separate chunk can read.
    EXPECT_EQ(Lua<std::string>("return completed"), "wave");
    EXPECT_EQ(Lua<std::string>("return hero.AnimationState:GetCurrent(0).animationName"), "idle");
}

TEST_F(AnimationTest, EachRunOfATextureIsOneSubMesh) {
    const Ref<SkeletonAnimation> hero = SpawnHero();
    const Ref<MeshRenderer> renderer = hero->Owner().GetComponent<MeshRenderer>();
    const Ref<Mesh> mesh = hero->Owner().GetComponent<MeshFilter>()->mesh;
    Step();
    EXPECT_EQ(mesh->SubMeshCount(), 2) << "torso, then arm";
    EXPECT_EQ(renderer->sharedMaterials.size(), 2u);
    hero->State()->SetAnimation(0, "wave", true);
    Step();
    // The cap shares the torso's texture but is drawn after the arm, so it cannot join the torso's
    // run: body, sleeve, body makes three. Three quads of four corners give the 12 vertices below.
    EXPECT_EQ(mesh->SubMeshCount(), 3) << "torso, arm, then cap of the torso's texture";
    EXPECT_EQ(renderer->sharedMaterials[2], renderer->sharedMaterials[0]);
    EXPECT_EQ(mesh->VertexCount(), 12);
}

TEST_F(AnimationTest, ABadSkeletonFailsToLoadWithAnErrorThatNamesTheFile) {
    // Three points, so 0 to 2 are valid indices and 7 is not. The text stops before the value of
    // "indices", which the cases append.
    const std::string arm =
        R"("positions": [0, 0, 1, 0, 1, 1], "uvs": [0, 0, 1, 0, 1, 1], "indices": )";
    const std::pair<std::string, std::string> cases[] = {
        {R"({"textures": [], "bones": [{"name": "a", "parent": "b"}, {"name": "b", "parent": "c"},
             {"name": "c", "parent": "a"}]})",
         "a cycle of bones: a > b > c > a"},
        {R"({"textures": [], "bones": [{"name": "a", "parent": "x"}]})", "no parent \"x\""},
        {R"({"textures": ["@body"], "bones": [{"name": "a"}], "slots": [{"name": "s",
             "bone": "a", "attachments": [{"name": "m", )" +
             arm + "[0, 1, 7]}]}]}",
         "slot \"s\" attachment \"m\": index 7 is out of range"},
        {R"({"textures": ["@body"], "bones": [{"name": "a"}], "slots": [{"name": "s",
             "bone": "a", "attachments": [{"name": "m", "texture": 2, )" +
             arm + "[]}]}]}",
         "texture 2 is out of range"},
        {R"({"textures": ["@cape"], "bones": []})", "cape"},
        {R"({"textures": [], "bones": [{"name": "a"}], "animations": [{"name": "x",
             "bones": [{"bone": "b", "rotate": [[0, 1]]}]}]})",
         "animation \"x\": there is no bone \"b\""},
        {R"({"bones": )", "hero.skeleton"},
    };
    Step();
    for (const auto& [file, message] : cases) {
        // The bundle holds body.png, so "@body" resolves and the file fails for the reason its
        // case names; "@cape" has nothing to resolve to.
        const Ref<Bundle> bundle = Bundle::FromBytes(
            BuildZip({{"hero.skeleton", file}, {"body.png", Texture::Create(1, 1)->EncodeToPng()}}),
            "bad.bundle");
        EXPECT_THAT(FailureOf([&] { bundle->LoadAsset<SkeletonData>("hero"); }),
                    testing::AllOf(HasSubstr("hero.skeleton"), HasSubstr(message)));
    }
}

}  // namespace
}  // namespace Testing
