/*
 * Runs an animator on keyframe clips and checks the pose, the state and the events that come out.
 * The fixture makes one object with a Listener; Slide builds a clip, Play puts states and
 * transitions in a controller and adds the animator that runs it, and X reads the moved position
 * back. Evaluate steps the animator by an exact number of seconds, while Advance runs whole frames
 * and needs a tolerance while a clip is under way. The last test takes its clip and controller
 * from a bundle and works through Lua.
 */
#include "engine/motion/animator.h"
#include "engine/assets/bundle.h"
#include "engine/base/archive.h"
#include "engine/motion/types.h"
#include "engine/script/declare.h"
#include "support/engine_test.h"

namespace {

using namespace Engine;

/// Hears animation events by name, as scripts' components do.
struct Listener final : Behaviour {
    std::string heard;
    bool destroyOnEvent = false;
    void OnAnimEvent(const std::string& name) {
        heard += name + " ";
        // The name is added first, because this destroys the listener's own object while its
        // method is still running.
        if (destroyOnEvent) Owner().DestroyImmediate();
    }
};

class AnimatorTest : public Testing::EngineTest {
protected:
    AnimatorTest()
        : EngineTest({DeclareMotionTypes, [](Declarations& types) {
                          types.Class<Listener, Behaviour>("Test.Listener")
                              .Method<&Listener::OnAnimEvent>("OnAnimEvent(name)");
                      }}) {
        object = SceneObject::Create("Hero");
        listener = object->AddComponent<Listener>();
    }

    /// x of the object's local position from 0 to `to` over `seconds`.
    static Ref<AnimationClip> Slide(float to, float seconds, bool loop = false) {
        const Ref<AnimationClip> clip = Make<AnimationClip>();
        // Axis 0 is x, so y and z stay as they were. Values between the two keys are linear:
        // Slide(10, 1) gives 2.5 at 0.25 s.
        clip->curves.push_back(
            {"", "Engine.Transform", "localPosition", 0, {{0, 0}, {seconds, to}}});
        clip->loop = loop;
        return clip;
    }
    Ref<Animator> Play(std::vector<AnimatorState> states,
                       std::vector<AnimatorTransition> transitions = {}) {
        const Ref<AnimatorController> controller = Make<AnimatorController>();
        controller->states = std::move(states);
        controller->transitions = std::move(transitions);
        // No state is chosen here; the animator starts in the first of the list.
        const Ref<Animator> animator = object->AddComponent<Animator>();
        animator->controller = controller;
        return animator;
    }
    float X() const { return object->GetTransform().LocalPosition().x; }

    Ref<SceneObject> object;
    Ref<Listener> listener;
};

TEST_F(AnimatorTest, ClipsDriveSavedSettingsOnGameTimeAndHoldAtTheirEnd) {
    Play({{"slide", Slide(10, 1)}});
    object->GetTransform().SetLocalPosition({0, 7, 0});
    // Half of the one-second slide. At 60 frames a second x moves about 0.17 a frame, so the
    // tolerance allows one frame more or less.
    Advance(0.5);
    EXPECT_NEAR(X(), 5, 0.2f);
    EXPECT_EQ(object->GetTransform().LocalPosition().y, 7) << "only the animated axis moves";
    Advance(1);
    EXPECT_FLOAT_EQ(X(), 10);
}

TEST_F(AnimatorTest, LoopingClipsWrapAndFireTheirEventsEachTime) {
    const Ref<AnimationClip> clip = Slide(10, 1, true);
    // The second event sits exactly on the clip's end, where a wrap could skip it.
    clip->events = {{0.5f, "OnAnimEvent", "half"}, {1, "OnAnimEvent", "end"}};
    const Ref<Animator> animator = Play({{"loop", clip}});
    // Passes 0.5 and 1, then wraps to 0.25, where x is 2.5. The next whole second passes both
    // events again and lands on the same spot.
    animator->Evaluate(1.25f);
    EXPECT_FLOAT_EQ(X(), 2.5f);
    animator->Evaluate(1);
    EXPECT_FLOAT_EQ(X(), 2.5f);
    EXPECT_EQ(listener->heard, "half end half end ");
}

TEST_F(AnimatorTest, TriggersAndEndsOfClipsChangeStates) {
    const Ref<AnimationClip> idle = Slide(0, 1, true);
    // The 2 is the speed of "jump": its half-second clip is over in 0.25 s.
    const Ref<Animator> animator =
        Play({{"idle", idle}, {"jump", Slide(4, 0.5f), 2}},
             {{"idle", "jump", "go"}, {"jump", "idle", ""}, {"", "idle", "reset"}});
    animator->Evaluate(0.1f);
    EXPECT_EQ(animator->CurrentState(), "idle");
    animator->SetTrigger("go");
    // A step of no length is enough to take the trigger, and it leaves "jump" at its very start
    // for the next check.
    animator->Evaluate(0);
    EXPECT_EQ(animator->CurrentState(), "jump");
    animator->Evaluate(0.125f);  // twice as fast: half way
    EXPECT_FLOAT_EQ(X(), 2);
    animator->Evaluate(0.25f);  // to the end and on
    EXPECT_EQ(animator->CurrentState(), "idle");
    animator->SetTrigger("nothing waits for this");
    animator->Evaluate(0.1f);
    EXPECT_EQ(animator->CurrentState(), "idle");
    EXPECT_THAT(Testing::FailureOf([&] { animator->Play("fly"); }), testing::HasSubstr("fly"));
}

TEST_F(AnimatorTest, ADisableKeepsTheStateUnlessItIsToldNotTo) {
    const Ref<Animator> animator =
        Play({{"idle", Slide(0, 1, true)}, {"open", Slide(4, 1, true)}}, {{"idle", "open", "go"}});
    for (bool keep : {true, false}) {
        animator->keepAnimatorStateOnDisable = keep;
        animator->Play("open");
        // Nothing leaves "open" on this trigger, so it stays pending. If it outlived a disable
        // that resets the state, the Evaluate below would lead from "idle" straight back to
        // "open".
        animator->SetTrigger("go");
        animator->SetEnabled(false);
        animator->SetEnabled(true);
        animator->Evaluate(0);
        EXPECT_EQ(animator->CurrentState(), keep ? "open" : "idle") << keep;
    }
}

TEST_F(AnimatorTest, EvaluationOnDemandAppliesThePoseWhileDisabled) {
    const Ref<Animator> animator = Play({{"slide", Slide(10, 1)}});
    animator->SetEnabled(false);
    Advance(1);
    EXPECT_EQ(X(), 0);
    animator->Play("slide");
    animator->Evaluate(0.5f);
    EXPECT_FLOAT_EQ(X(), 5);
    // No time passes, so the same pose is applied again.
    animator->Evaluate(0);
    EXPECT_FLOAT_EQ(X(), 5);
}

TEST_F(AnimatorTest, AnEventThatDestroysTheObjectEndsTheStep) {
    const Ref<AnimationClip> clip = Slide(10, 1);
    clip->events = {{0.2f, "OnAnimEvent", "boom"}, {0.4f, "OnAnimEvent", "after"}};
    listener->destroyOnEvent = true;
    const Ref<Animator> animator = Play({{"slide", clip}});
    // A Ref to something destroyed tests false, as the animator's does below, so the text is read
    // through a plain pointer taken before the step.
    const Listener* heard = listener.Get();
    // One step spans both events; the first destroys the object, so the second must not be
    // delivered.
    animator->Evaluate(0.5f);
    EXPECT_EQ(heard->heard, "boom ") << "no event after the object is gone";
    EXPECT_FALSE(animator);
    Step();
    EXPECT_FALSE(object);
}

TEST_F(AnimatorTest, ClipsAndControllersLoadFromFiles) {
    const Ref<Bundle> bundle = Bundle::FromBytes(
        BuildZip({
            {"wave.anim", R"({"loop": true, "curves": [{"component": "Engine.Transform",
            "property": "localScale", "axis": 1, "keys": [{"time": 0, "value": 1},
            {"time": 2, "value": 3}]}]})"},
            {"hero.controller", R"({"states": [{"name": "wave", "clip": "@wave"}]})"},
        }),
        "anims");
    ASSERT_TRUE(bundle);
    SetGlobal("hero", object);
    // Assets are asked for without their extension, and "@wave" in the controller leads to the
    // clip in the same bundle. One second is half way from 1 to 3, hence a y scale of 2.
    SetGlobal("controller", bundle->LoadAsset<AnimatorController>("hero"));
    Lua("animator = hero:AddComponent(Engine.Animator); animator.controller = controller; "
        "animator:Evaluate(1)");
    EXPECT_FLOAT_EQ(object->GetTransform().LocalScale().y, 2);
    EXPECT_EQ(Lua<std::string>("return animator.currentState"), "wave");
}

}  // namespace
