/*
 * Checks easing curves, single tweens and sequences of tweens, which the frame loop moves on. A
 * tween made in one frame first acts in the next, so tests make it, set its ease and callbacks,
 * and only then call Step or Advance. TweenValue ties a tween to the fixture's own number through
 * a getter and a setter, and other tests tween transforms. The last one does the same from Lua,
 * where a step can also fail.
 */
#include "engine/base/error.h"
#include "engine/motion/motion.h"
#include "engine/motion/types.h"
#include "support/engine_test.h"

namespace {

using namespace Engine;
using testing::ElementsAre;

class TweenTest : public Testing::EngineTest {
protected:
    TweenTest() : EngineTest({DeclareMotionTypes}) {}

    Ref<ValueTween<float>> TweenValue(float to, float duration) {
        return Motion::To<float>([this] { return value; }, [this](float next) { value = next; }, to,
                                 duration);
    }

    float value = 0;
};

TEST_F(TweenTest, EasesRunFromZeroToOne) {
    // Each case is ease, time, result. OutCubic at 0.5 is 1 - 0.5³ = 0.875, InOutCubic at 0.25 is
    // 4 × 0.25³ = 0.0625, and InSine at a third is 1 - cos 30°.
    const std::tuple<Ease, float, float> cases[] = {
        {Ease::Linear, 0.25f, 0.25f},
        {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::InQuad, 0.5f, 0.25f},
        {Ease::InOutSine, 0.5f, 0.5f},
        {Ease::InOutCubic, 0.25f, 0.0625f},
        {Ease::OutCubic, 0.5f, 0.875f},
        {Ease::InSine, 1.0f / 3, 1 - std::sqrt(3.0f) / 2},
    };
    for (const auto& [ease, t, eased] : cases) {
        EXPECT_NEAR(Evaluate(ease, t), eased, 1e-6) << NameOf(ease);
    }
    // Goes through the eases by number, so they must run without gaps up to InOutBack. The ends
    // are compared exactly, as a finished tween has to land on its target.
    for (int ease = 0; ease <= int(Ease::InOutBack); ++ease) {
        EXPECT_EQ(Evaluate(Ease(ease), 0), 0) << NameOf(Ease(ease));
        EXPECT_EQ(Evaluate(Ease(ease), 1), 1) << NameOf(Ease(ease));
    }
    EXPECT_GT(Evaluate(Ease::OutBack, 0.7f), 1) << "back curves overshoot";
}

TEST_F(TweenTest, AValueMovesFromTheNextFrameAndCompletesOnce) {
    value = 2;
    int completions = 0;
    const Ref<ValueTween<float>> tween = TweenValue(12, 1);
    tween->SetEase(Ease::Linear);
    tween->onComplete = [&] { ++completions; };
    value = 4;  // The start is taken when the tween begins.
    // From 4 to 12 in 60 frames: 30 give 8, 59 give 4 + 8 × 59 / 60 = 11.8667, and the 60th gives
    // 12. Ten more must change nothing and complete nothing again.
    for (auto [frames, expected] : {std::pair{30, 8.0f}, {29, 11.8667f}, {1, 12.0f}, {10, 12.0f}}) {
        Step(frames);
        EXPECT_NEAR(value, expected, 1e-3) << "after a further " << frames << " frames";
    }
    EXPECT_EQ(tween->From(), 4);
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(tween->IsComplete());
    EXPECT_EQ(Tween::RunningCount(), 0);
}

TEST_F(TweenTest, KillStopsWhereItIsOrAtTheEnd) {
    int completions = 0;
    const Ref<ValueTween<float>> stopped = TweenValue(10, 1);
    stopped->SetEase(Ease::Linear);
    Step(30);
    stopped->Kill();
    // Long enough for the tween to have reached 10, had the kill not held it at 5.
    Step(60);
    EXPECT_NEAR(value, 5, 1e-4);
    EXPECT_FALSE(stopped->IsActive());

    const Ref<ValueTween<float>> finished = TweenValue(20, 1);
    finished->onComplete = [&] { ++completions; };
    // No frame has run yet, but killing with true still sets the end value and completes the
    // tween. The second call finds it ended and does not complete it again.
    finished->Kill(true);
    finished->Kill(true);
    EXPECT_EQ(value, 20);
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, TransformTweensEndWithTheirTarget) {
    const Ref<SceneObject> object = SceneObject::Create("ball");
    Transform& transform = object->GetTransform();
    const Ref<Tween> move = Motion::Move(transform, {10, 0, 0}, 0.5f);
    const Ref<Tween> scale = Motion::Scale(transform, {2, 2, 2}, 1);
    move->SetEase(Ease::Linear);
    bool completed = false;
    scale->onComplete = [&] { completed = true; };
    // The move is over, while the scale is only half way.
    Advance(0.5);
    EXPECT_EQ(transform.Position(), (Vector3{10, 0, 0}));
    EXPECT_TRUE(move->IsComplete());
    EXPECT_TRUE(scale->IsActive());

    const Ref<Tween> again = Motion::MoveLocal(transform, {0, 5, 0}, 1);
    // Counts the scale and the new move; the first move has finished and no longer counts.
    EXPECT_EQ(Tween::KillTweensOf(transform), 2);
    EXPECT_FALSE(again->IsActive());

    const Ref<Tween> last = Motion::Scale(transform, {3, 3, 3}, 1);
    // One frame lets the tween begin before its target goes away.
    Step();
    object->Destroy();
    // Well past the tween's one second: it has ended with its target, without counting as
    // complete.
    Advance(2);
    EXPECT_FALSE(last->IsActive());
    EXPECT_FALSE(last->IsComplete());
    EXPECT_FALSE(completed);
}

TEST_F(TweenTest, ASequencePlaysItsPartsInTurn) {
    std::vector<std::string> log;
    const Ref<Sequence> sequence = Sequence::Start();
    const Ref<Tween> first = TweenValue(6, 0.5f);
    first->SetEase(Ease::Linear);
    // Laid out in seconds: first callback at 0, tween to 6 from 0 to 0.5, pause to 0.75, second
    // callback there, tween to 0 until 1.25. The joined tween starts together with that last one
    // but takes a whole second, so the sequence lasts until 1.75.
    sequence->AppendCallback([&] { log.push_back("begin at " + std::to_string(int(value))); })
        .Append(*first)
        .AppendInterval(0.25f)
        .AppendCallback([&] { log.push_back("pause over at " + std::to_string(int(value))); })
        .Append(*TweenValue(0, 0.5f))
        .Join(*Motion::To<float>([] { return 0.0f; }, [&](float) {}, 1, 1));
    sequence->onComplete = [&] { log.push_back("done at " + std::to_string(int(value))); };
    EXPECT_EQ(sequence->Duration(), 1.75f);
    EXPECT_TRUE(log.empty()) << "nothing plays in the frame that made it";
    Step();
    EXPECT_THAT(log, ElementsAre("begin at 0"));
    // With the Step before, 16 frames have run, so the value is 6 × 16 / 30 = 3.2.
    Advance(0.25);
    EXPECT_NEAR(value, 3.2f, 1e-4);
    // Now at 46 frames, just past 0.75. The callback still reads 6, so it runs before the tween
    // that follows it writes the value.
    Advance(0.5);
    EXPECT_THAT(log, ElementsAre("begin at 0", "pause over at 6"));
    Advance(1);
    EXPECT_THAT(log, ElementsAre("begin at 0", "pause over at 6", "done at 0"));
    // A sequence that has ended takes no more parts, and a tween that has already run cannot
    // become a part of another.
    EXPECT_THROW(sequence->AppendInterval(1), Error);
    EXPECT_THROW(Sequence::Start()->Append(*first), Error) << "it has begun";
}

TEST_F(TweenTest, LuaTweensAValueAndAFailingStepEndsItsTween) {
    Lua(R"(
        seen, done, x = {}, false, 0
        Engine.Tween.To(function() return x end, function(v) x = v; seen[#seen + 1] = v end, 10, 1)
            :OnComplete(function() done = true end)
        local broken = Engine.Tween.To(function() return 0 end, function() error("boom") end, 1, 1)
        local sequence = Engine.Tween.Sequence():AppendInterval(0):AppendCallback(function() later = true end)
        broken:SetEase(Engine.Ease.InOutSine)
    )");
    // Even an interval of 0 waits for the next frame.
    EXPECT_TRUE(Lua<bool>("return later == nil"));
    Step();
    EXPECT_TRUE(Lua<bool>("return later"));
    // 61 frames have run in all, but the tween sets its value just 60 times, rising each time and
    // ending on exactly 10.
    Advance(1);
    EXPECT_TRUE(Lua<bool>(R"(
        for i = 2, #seen do if seen[i] <= seen[i - 1] then return false end end
        return done and seen[#seen] == 10 and #seen == 60
    )"));
    // One error in all those frames shows that the first failing step ended the tween.
    EXPECT_EQ(TakeErrors("boom"), 1);

    // The killed move jumps to x 4 without a frame, which leaves the scale as the one tween of the
    // ball still to kill.
    EXPECT_EQ(Lua<std::string>(R"(
        local ball = Engine.SceneObject.New("ball")
        local move = Engine.Tween.Move(ball.transform, Engine.Vector3.New(4, 0, 0), 0.5)
        Engine.Tween.Scale(ball.transform, Engine.Vector3.New(2, 2, 2), 1)
        move:Kill(true)
        local killed = Engine.Tween.KillTweensOf(ball.transform)
        return ball.transform.localPosition.x .. " " .. tostring(move.isComplete) .. " " .. killed
    )"),
              "4 true 1");
}

}  // namespace
