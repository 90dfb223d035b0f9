/*
 * Feeds presses, moves and releases to the toolkit and checks which gestures are reported for
 * them. The fixture subscribes to the gesture events in its constructor, and its handlers add to
 * `heard`, which a test compares as a whole after its last step. Touch-down repeats while a press
 * lasts, so it is counted in `held` to keep the text short.
 */
#include "engine/toolkit/gestures.h"
#include "toolkit_test.h"

namespace {

using namespace Engine;

/// Notes every gesture as "name" or "name@x,y"; pinches as "in" or "out" with their change.
class GesturesTest : public Testing::ToolkitTest {
protected:
    GesturesTest() {
        using namespace Gestures;
        // Builds one handler per event. The inner lambda copies `name` and `where`, since it
        // outlives this call.
        auto note = [this](const char* name, bool where) {
            return [this, name, where](const Gesture& g) {
                heard += name;
                if (where)
                    heard += "@" + std::to_string(int(g.position.x)) + "," +
                             std::to_string(int(g.position.y));
                heard += " ";
            };
        };
        OnTouchStart().Add(note("start", true));
        OnTouchUp().Add(note("up", false));
        OnSimpleTap().Add(note("tap", true));
        OnDragStart().Add(note("drag-start", true));
        OnDrag().Add(note("drag", true));
        OnDragEnd().Add(note("drag-end", true));
        OnTouchDown().Add([this](const Gesture&) { ++held; });
        OnPinchIn().Add(
            [this](const Gesture& g) { heard += "in" + std::to_string(int(g.pinchDelta)) + " "; });
        OnPinchOut().Add(
            [this](const Gesture& g) { heard += "out" + std::to_string(int(g.pinchDelta)) + " "; });
    }

    std::string heard;
    int held = 0;
};

TEST_F(GesturesTest, AQuickPressThatStaysIsATap) {
    Input().Press({100, 200});
    Step();
    Input().Move({104, 203});  // within the drag distance
    Step();
    Input().Release();
    Step();
    EXPECT_EQ(heard, "start@100,200 up tap@104,203 ");
    // Three steps ran, but the last one saw the release, so two count as held. The move of (4, 3)
    // is a distance of 5, and the tap reports the final position.
    EXPECT_EQ(held, 2);
}

TEST_F(GesturesTest, APressHeldTooLongIsNoTap) {
    Input().Press({100, 200});
    Step(30);
    Input().Release();
    Step();
    EXPECT_EQ(heard, "start@100,200 up ");
}

TEST_F(GesturesTest, MovingFarEnoughDragsUntilRelease) {
    Input().Press({100, 100});
    Step();
    // 105 is too near to count. 112 starts the drag but gives no drag call of its own, the
    // repeated 112 gives nothing because nothing moved, and 130 gives the one drag.
    for (float x : {105.0f, 112.0f, 112.0f, 130.0f}) {
        Input().Move({x, 100});
        Step();
    }
    Input().Release();
    Step();
    EXPECT_EQ(heard, "start@100,100 drag-start@112,100 drag@130,100 up drag-end@130,100 ");
}

TEST_F(GesturesTest, TwoFingersPinchByTheChangeOfTheirDistance) {
    Input().Press({100, 100}, 1, true);
    Input().Press({300, 100}, 2, true);
    Step();
    // The change is measured from the step before, not from the first distance of 200: 180 - 200 =
    // -20, then 220 - 180 = 40. Finger 1 moves far enough for a drag, but with two fingers down
    // none is reported, and the pair shares one start and one up.
    Input().Move({120, 100}, 1);  // 180 apart
    Step();
    Input().Move({80, 100}, 1);  // 220 apart
    Step();
    Input().Release(1);
    Input().Release(2);
    Step();
    EXPECT_EQ(heard, "start@100,100 in-20 out40 up ");
}

TEST_F(GesturesTest, AFailingHandlerIsLoggedAndTheOthersStillHear) {
    Gestures::OnTouchStart().Add([](const Gestures::Gesture&) { throw Error("handler broke"); });
    Gestures::OnTouchStart().Add([this](const Gestures::Gesture&) { heard += "after "; });
    Input().Press({1, 1});
    Step();
    EXPECT_EQ(TakeErrors("handler broke"), 1);
    // Handlers run in the order they were added: the fixture's own, the throwing one, then the
    // last.
    EXPECT_EQ(heard, "start@1,1 after ");
}

}  // namespace
