/*
 * Checks a timeline director in two ways: SetTime shows the pose of a given moment at once, and
 * Play lets the frame loop move the time at the speed of the root playable. The fixture's asset
 * moves a target object through keys held in the timeline itself; the last test swaps in an asset
 * from a bundle, whose clip animates a child of the director's object.
 */
#include "engine/motion/timeline.h"

#include "engine/assets/bundle.h"
#include "engine/base/archive.h"
#include "engine/motion/types.h"
#include "support/engine_test.h"

namespace {

using namespace Engine;

/// A 2-second timeline of one track with two clips: x from 0 to 100 in the first second, and from
/// 500 to 600 in the second.
class TimelineTest : public Testing::EngineTest {
protected:
    TimelineTest() : EngineTest({DeclareMotionTypes}) {
        target = SceneObject::Create("target");
        const Ref<TimelineAsset> asset = Make<TimelineAsset>();
        TimelineAsset::Track track{&target->GetTransform(), {}};
        track.clips.push_back({0, {{0, {0, 0, 0}}, {1, {100, 0, 0}}}});
        // Key times count from the clip's start, so these cover seconds 1 to 2 of the timeline.
        track.clips.push_back({1, {{0, {500, 0, 0}}, {1, {600, 0, 0}}}});
        asset->tracks.push_back(track);
        director = SceneObject::Create("director")->AddComponent<TimelineDirector>();
        director->playableAsset = asset;
    }
    float X() const { return target->GetTransform().LocalPosition().x; }

    Ref<SceneObject> target;
    Ref<TimelineDirector> director;
};

TEST_F(TimelineTest, ShowsTheClipThatHasBegun) {
    EXPECT_DOUBLE_EQ(director->Duration(), 2);
    // At 1.0 the clips meet: the first would give 100, but the second has begun and gives 500. At
    // 3.0, past the end, the last key holds.
    for (auto [time, x] : {std::pair{0.5, 50.0f}, {1.0, 500.0f}, {1.5, 550.0f}, {3.0, 600.0f}}) {
        director->SetTime(time);
        EXPECT_FLOAT_EQ(X(), x) << time;
    }
}

TEST_F(TimelineTest, PlaysAtItsRootsSpeedAndWrapsAtTheEnds) {
    EXPECT_FALSE(director->IsGraphValid());
    director->Play();
    EXPECT_TRUE(director->IsGraphValid());
    ASSERT_EQ(director->RootPlayables().size(), 1u);
    // The root playable is reached only after Play has made the graph.
    director->RootPlayables()[0].speed = 0.5;
    Advance(1);
    EXPECT_NEAR(director->Time(), 0.5, 0.02);
    director->extrapolationMode = TimelineDirector::WrapMode::Loop;
    director->RootPlayables()[0].speed = 1;
    // From 0.5, two more seconds reach 2.5, which wraps to 0.5 on a timeline of 2.
    Advance(2);
    EXPECT_NEAR(director->Time(), 0.5, 0.05) << "looped round";
    EXPECT_TRUE(director->IsPlaying());
    director->extrapolationMode = TimelineDirector::WrapMode::None;
    director->RootPlayables()[0].speed = -1;
    // A second backwards from 0.5 would end at -0.5; without wrapping the time stops at 0.
    Advance(1);
    EXPECT_EQ(director->Time(), 0);
    EXPECT_FALSE(director->IsPlaying()) << "stopped at the start";
}

TEST_F(TimelineTest, AFileTimelinePlaysItsAnimationClipsOnTheDirectorsObjectBackwardsToo) {
    const Ref<Bundle> bundle = Bundle::FromBytes(
        BuildZip({
            {"grow.anim", R"({"curves": [{"path": "arm", "component": "Engine.Transform",
            "property": "localScale", "axis": 0, "keys": [{"time": 0, "value": 1},
            {"time": 2, "value": 3}]}]})"},
            {"intro.playable", R"({"tracks": [{"clips": [{"start": 1, "animation": "@grow"}]}]})"},
        }),
        "timelines");
    ASSERT_TRUE(bundle);
    const Ref<SceneObject> arm = SceneObject::Create("arm");
    // The curve's path is "arm", so the object must be a child of the director's.
    arm->GetTransform().SetParent(&director->GetTransform());
    director->playableAsset = bundle->LoadAsset<TimelineAsset>("intro");
    EXPECT_DOUBLE_EQ(director->Duration(), 3);
    // The clip starts at 1 and lasts 2. Before it, at 0, its first key already shows; at 2 it is
    // one second in, half way from 1 to 3.
    for (auto [time, scale] : {std::pair{0.0, 1.0f}, {2.0, 2.0f}, {3.0, 3.0f}, {9.0, 3.0f}}) {
        director->SetTime(time);
        EXPECT_FLOAT_EQ(arm->GetTransform().LocalScale().x, scale) << time;
    }
    director->extrapolationMode = TimelineDirector::WrapMode::None;
    // Play goes on from the time set here. Half a second at speed -2 leads back to 2.
    director->SetTime(3);
    director->Play();
    director->RootPlayables()[0].speed = -2;
    Advance(0.5);
    EXPECT_NEAR(arm->GetTransform().LocalScale().x, 2, 0.05) << "a second back from the end";
}

}  // namespace
