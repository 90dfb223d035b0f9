/*
 * Checks that setting a speed on a timeline item plays its director forwards or backwards and
 * stops or holds at the ends. The director and the item share one object, and the asset moves
 * `mover` 100 units per second, so `X` shows the time reached.
 */
#include "host/ui/timeline_item.h"
#include "engine/base/log.h"
#include "engine/motion/timeline.h"
#include "ui_test.h"

namespace {

using namespace Engine;
using Corvane::TimelineItem;

/// A 3-second timeline that moves `mover` from x 0 to x 300 in a straight line.
class TimelineItemTest : public Testing::UiTest {
protected:
    TimelineItemTest() {
        mover = SceneObject::Create("mover");
        const Ref<TimelineAsset> asset = Make<TimelineAsset>();
        asset->tracks.push_back(
            {&mover->GetTransform(), {{0, {{0, {0, 0, 0}}, {3, {300, 0, 0}}}}}});
        const Ref<SceneObject> holder = SceneObject::Create("timeline");
        director = holder->AddComponent<TimelineDirector>();
        director->playableAsset = asset;
        item = holder->AddComponent<TimelineItem>();
        Name("item", *item);
    }
    float X() const { return mover->GetTransform().LocalPosition().x; }

    Ref<SceneObject> mover;
    Ref<TimelineDirector> director;
    Ref<TimelineItem> item;
};

TEST_F(TimelineItemTest, ANegativeSpeedPlaysBackwardsFromJustBeforeTheEnd) {
    std::vector<std::string> lines;
    {
        const Log::Tap tap([&](Log::Level, std::string_view line) { lines.emplace_back(line); });
        Lua("item:SetTimeLineSpeed(-1)");
    }
    EXPECT_DOUBLE_EQ(director->Time(), 2.999);
    EXPECT_THAT(lines, testing::Contains("1")) << "the number of root playables";
    // One second back from 2.999 is 1.999, or x 199.9. The next three seconds would run past 0, so
    // playback stops there.
    Advance(1);
    EXPECT_NEAR(X(), 200, 1);
    Advance(3);
    EXPECT_EQ(X(), 0);
    EXPECT_FALSE(director->IsPlaying()) << "stopped at the start";
}

TEST_F(TimelineItemTest, APositiveSpeedPlaysOnFromWhereItIs) {
    director->SetTime(1);
    Lua("item:SetTimeLineSpeed(2)");
    // Half a second at speed 2 adds 1 to the starting time of 1, hence time 2 and x 200. Two more
    // seconds would reach 6, beyond the end at 3.
    Advance(0.5);
    EXPECT_NEAR(director->Time(), 2, 0.02);
    EXPECT_NEAR(X(), 200, 2);
    Advance(2);
    EXPECT_EQ(X(), 300) << "held at the end";
}

TEST_F(TimelineItemTest, NeedsADirector) {
    // Adding the item without a director succeeds; the failure comes when a speed is set.
    const Ref<TimelineItem> lone = SceneObject::Create("lone")->AddComponent<TimelineItem>();
    EXPECT_THAT(Testing::FailureOf([&] { lone->SetTimeLineSpeed(1); }),
                testing::HasSubstr("director"));
}

}  // namespace
