/*
 * Pushes raw pointer and key events into the device's queue and checks what the UI makes of them.
 * The fixture makes the device the UI's source and puts a recording behaviour on a 400 × 400 image
 * in the middle of the screen. Events pushed between two Steps arrive in the same frame, so the
 * placing of the Steps is part of each test. The tests cover clicks, drags and scrolling, the
 * choice of the primary pointer, and typing into a field.
 */
#include "engine/toolkit/device_input.h"
#include "../toolkit_test.h"
#include "engine/device/input.h"
#include "engine/device/screen.h"
#include "engine/toolkit/event_system.h"
#include "engine/toolkit/image.h"
#include "engine/toolkit/input_field.h"
#include "engine/toolkit/text.h"

namespace {

using namespace Engine;
using Kind = Input::PointerEvent::Kind;

/// Writes down what the event system tells it.
class Recorder final : public Behaviour,
                       public PointerClickHandler,
                       public BeginDragHandler,
                       public DragHandler,
                       public EndDragHandler,
                       public ScrollHandler {
public:
    // In the order of arrival, which is what the test compares.
    std::vector<std::string> seen;

    void OnPointerClick(PointerEvent&) override { seen.push_back("click"); }
    void OnBeginDrag(PointerEvent&) override { seen.push_back("begin"); }
    void OnDrag(PointerEvent&) override {
        // A run of drags is written once, so the number of frames doesn't matter. It reads the
        // last entry, so a begin must have come before.
        if (seen.back() != "drag") seen.push_back("drag");
    }
    void OnEndDrag(PointerEvent&) override { seen.push_back("end"); }
    void OnScroll(PointerEvent& event) override {
        seen.push_back("scroll " + std::to_string(int(event.scrollDelta.y)));
    }
};

/// The device's input queue, as the window fills it, feeds the event system.
class DeviceInputTest : public Testing::ToolkitTest {
protected:
    DeviceInputTest() {
        Screen::SetSize(1920, 1080);
        UiInput::UseDevice();
        target->Layout().SetSizeDelta({400, 400});
        recorder = target->Owner().AddComponent<Recorder>();
    }
    // The source is set through static calls and isn't part of the fixture, so the device is taken
    // out again here.
    ~DeviceInputTest() override { UiInput::SetSource(nullptr); }

    // Pointer -1 is the mouse and other numbers are fingers. The event's last field, the wheel's
    // movement, stays zero.
    static void Mouse(Kind kind, Vector2 at, int pointer = -1, int button = 0) {
        Input::Push(Input::PointerEvent{kind, pointer, button, at, {}});
    }

    Ref<Image> target = Add<Image>("target");
    Ref<Recorder> recorder;
};

TEST_F(DeviceInputTest, MouseAndFingersClickDragAndScroll) {
    const Vector2 centre{960, 540};
    // A press and a release that arrive in one frame are still a click.
    Mouse(Kind::Down, centre);
    // Pushed without a Step after the press; the two Steps that follow leave room for the release
    // to be handled a frame later.
    Mouse(Kind::Up, centre);
    Step(2);
    Mouse(Kind::Down, centre, 3);
    Step();
    Mouse(Kind::Up, centre, 3);
    Step();
    Mouse(Kind::Down, centre);
    Step();
    for (int i = 1; i <= 3; ++i) {
        // Ends 120 from the centre, still within the image's half width of 200, so the release is
        // over what was pressed.
        Mouse(Kind::Move, centre + Vector2{40.0f * float(i), 0});
        Step();
    }
    Mouse(Kind::Up, centre + Vector2{120, 0});
    Step();
    Input::Push(Input::PointerEvent{Kind::Wheel, -1, 0, centre, {0, 2}});
    Step();
    // The right button is not the UI's pointer.
    Mouse(Kind::Down, centre, -1, 1);
    Mouse(Kind::Up, centre, -1, 1);
    Step(2);
    // A drag that stays on what it pressed clicks it too, before the drag ends.
    EXPECT_THAT(recorder->seen, testing::ElementsAre("click", "click", "begin", "drag", "click",
                                                     "end", "scroll 2"));
}

TEST_F(DeviceInputTest, AFingerIsThePrimaryPointerFromItsPressUntilAnotherTakesItsPlace) {
    // Gathers what is compared into one value. The id -2 stands for no primary pointer, as -1 is
    // already the mouse.
    const auto primary = [] {
        const UiInput::Pointer* pointer = UiInput::Current().Primary();
        return pointer ? std::tuple{pointer->id, pointer->position, pointer->down}
                       : std::tuple{-2, Vector2{}, false};
    };
    Mouse(Kind::Move, {10, 10});
    Step();
    EXPECT_EQ(primary(), std::tuple(-1, Vector2{10, 10}, false)) << "the hovering mouse";
    Mouse(Kind::Down, {500, 500}, 2);
    Step();
    // All in one frame: the mouse moves and finger 5 lands before finger 2 moves, yet only finger
    // 2's own move may show.
    Mouse(Kind::Move, {20, 20});
    Mouse(Kind::Down, {700, 700}, 5);
    Mouse(Kind::Move, {520, 500}, 2);
    Step();
    EXPECT_EQ(primary(), std::tuple(2, Vector2{520, 500}, true))
        << "the first finger, whatever the mouse and a second finger do";
    // Lifted 10 units from its last move, so the position must come from the release itself.
    Mouse(Kind::Up, {530, 500}, 2);
    Step();
    EXPECT_EQ(primary(), std::tuple(2, Vector2{530, 500}, false)) << "lifted where it was lifted";
    Step();
    EXPECT_EQ(primary(), std::tuple(2, Vector2{530, 500}, false)) << "and stays so";
    // Finger 5 has been down all along, but it takes over only with an event of its own, not when
    // finger 2 lifts.
    Mouse(Kind::Move, {710, 700}, 5);
    Step();
    EXPECT_EQ(primary(), std::tuple(5, Vector2{710, 700}, true)) << "until another takes its place";
    // The finger lifts and the mouse moves in the same frame, and the mouse is primary by the end
    // of it.
    Mouse(Kind::Up, {710, 700}, 5);
    Mouse(Kind::Move, {30, 30});
    Step();
    EXPECT_EQ(primary(), std::tuple(-1, Vector2{30, 30}, false)) << "the mouse, by moving";
}

TEST_F(DeviceInputTest, TypedTextAndEditingKeysReachTheSelectedField) {
    const Ref<Text> label = Add<Text>("label", &target->Owner());
    const Ref<InputField> field = target->Owner().AddComponent<InputField>();
    field->textComponent = label;
    // A click on the image selects the field on it; without that the typed text would have nowhere
    // to go.
    Mouse(Kind::Down, {960, 540});
    Step();
    Mouse(Kind::Up, {960, 540});
    Step();
    Input::Push(Input::KeyEvent{Input::KeyEvent::Kind::Text, "", "你好x"});
    Step();
    // Takes away one whole character, the x.
    Input::Push(Input::KeyEvent{Input::KeyEvent::Kind::Down, "backspace"});
    Input::Push(Input::KeyEvent{Input::KeyEvent::Kind::Up, "backspace"});
    // A key press alone adds no letter; letters come only with Text events, so the field doesn't
    // gain an a.
    Input::Push(Input::KeyEvent{Input::KeyEvent::Kind::Down, "a"});
    Step();
    EXPECT_EQ(field->GetText(), "你好");
}

}  // namespace
