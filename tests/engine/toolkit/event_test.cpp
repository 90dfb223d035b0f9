/*
 * Drives a simulated pointer over images on a canvas and checks which handler calls reach which
 * object, and in what order. The test components append short words to the shared string `events`.
 * A test queues input, runs Step() to have it processed, then compares the text that Read() hands
 * over. Read() also empties the string, so a comparison covers just what happened since the one
 * before. Other tests ask EventSystem::Pick directly which object lies at a point, or count the
 * clicks of a Button.
 */
#include "engine/script/declare.h"
#include "engine/toolkit/event_system.h"
#include "engine/toolkit/image.h"
#include "engine/toolkit/scroll_rect.h"
#include "toolkit_test.h"

namespace {

using namespace Engine;

std::string events;

/// Writes down each event that reaches it, as "name.event ".
struct Recorder final : Behaviour,
                        PointerEnterHandler,
                        PointerExitHandler,
                        PointerDownHandler,
                        PointerUpHandler,
                        PointerClickHandler,
                        BeginDragHandler,
                        DragHandler,
                        EndDragHandler {
    // Makes Note() throw. The word is written before the throw, so a failing call still shows up
    // in `events`.
    bool fails = false;

    void Note(const char* what) {
        events += Owner().name + "." + what + " ";
        if (fails) throw Error("{} failed", Owner().name);
    }
    void OnPointerEnter(PointerEvent&) override { Note("enter"); }
    void OnPointerExit(PointerEvent&) override { Note("exit"); }
    void OnPointerDown(PointerEvent&) override { Note("down"); }
    void OnPointerUp(PointerEvent&) override { Note("up"); }
    void OnPointerClick(PointerEvent& event) override {
        Note(event.clickCount > 1 ? "double" : "click");
    }
    void OnBeginDrag(PointerEvent&) override { Note("begin"); }
    void OnDrag(PointerEvent&) override { Note("drag"); }
    void OnEndDrag(PointerEvent&) override { Note("end"); }
};

/// Takes only drags, as a scroll view does.
struct Dragger final : Behaviour, BeginDragHandler, DragHandler, EndDragHandler {
    void OnBeginDrag(PointerEvent&) override { events += "list.begin "; }
    void OnDrag(PointerEvent&) override { events += "list.drag "; }
    void OnEndDrag(PointerEvent&) override { events += "list.end "; }
};

/// Takes only presses and clicks, as a button does.
struct Presser final : Behaviour, PointerDownHandler, PointerUpHandler, PointerClickHandler {
    void OnPointerDown(PointerEvent&) override { events += "item.down "; }
    void OnPointerUp(PointerEvent&) override { events += "item.up "; }
    void OnPointerClick(PointerEvent&) override { events += "item.click "; }
};

void DeclareRecorders(Declarations& types) {
    types.Class<Recorder, Behaviour>("Recorder");
    types.Class<Presser, Behaviour>("Presser");
    types.Class<Dragger, Behaviour>("Dragger");
}

class EventTest : public Testing::ToolkitTest {
protected:
    EventTest() : ToolkitTest(DeclareRecorders) {}

    /// An image of 100 × 100 with a recorder, centred at `x`, 540.
    Ref<Recorder> Target(const char* name, float x, SceneObject* parent = nullptr) {
        const Ref<Image> image = Add<Image>(name, parent);
        // With the image 100 wide, x = 500 covers 450 to 550 across and 490 to 590 up; the pointer
        // positions in the tests rely on these edges.
        image->Layout().SetPosition({x, 540, 0});
        return image->Owner().AddComponent<Recorder>();
    }
    // `events` outlives the fixture, so text left unread would turn up in the next test that runs
    // in the same process.
    static std::string Read() { return std::exchange(events, ""); }
};

TEST_F(EventTest, APointerEntersPressesDragsAndReleasesInOrder) {
    Target("a", 500);
    Target("b", 700);
    Input().Move({500, 540});
    Step();
    EXPECT_EQ(Read(), "a.enter ");
    Input().Press({500, 540});
    Step();
    EXPECT_EQ(Read(), "a.down ");
    Input().Move({505, 540});
    Step();
    EXPECT_EQ(Read(), "") << "below the threshold there is no drag";
    // 520 is 20 away from the press and starts the drag: that single step gives both begin and
    // drag, and 530 adds one more drag. Both points lie left of the image's edge at 550, so the
    // release happens over `a` and still clicks.
    for (const float x : {520.0f, 530.0f}) {
        Input().Move({x, 540});
        Step();
    }
    EXPECT_EQ(Read(), "a.begin a.drag a.drag ");
    Input().Release();
    Step();
    EXPECT_EQ(Read(), "a.up a.click a.end ") << "the release comes before the end of the drag";
    Input().Move({700, 540});
    Step();
    EXPECT_EQ(Read(), "a.exit b.enter ");
    Input().Move({100, 100});
    Step();
    EXPECT_EQ(Read(), "b.exit ");
}

TEST_F(EventTest, AFingerHoversOnlyWhileItIsDown) {
    Target("a", 500);
    // A finger has no position before it lands, so enter and down arrive in the same step, and the
    // exit follows its release although nothing moved.
    Input().Press({500, 540}, 1, true);
    Step();
    EXPECT_EQ(Read(), "a.enter a.down ");
    Input().Release(1);
    Step();
    EXPECT_EQ(Read(), "a.up a.click a.exit ");
}

TEST_F(EventTest, ClicksCloseInTimeCountUp) {
    Target("a", 500);
    Click({500, 540});
    Click({500, 540});
    // The second click comes soon enough to count as 2, which Recorder writes as "double". Thirty
    // idle steps let the count lapse, so the third is a plain click again. The pointer stays on
    // `a` throughout, hence the single enter.
    Step(30);
    Click({500, 540});
    EXPECT_EQ(Read(), "a.enter a.down a.up a.click a.down a.up a.double a.down a.up a.click ");
}

TEST_F(EventTest, ADragOffThePressedObjectEndsItsPressWithoutAClick) {
    const Ref<Image> list = Add<Image>("list");
    list->Layout().SetSizeDelta({600, 200});
    list->Owner().AddComponent<Dragger>();
    Add<Image>("item", &list->Owner())->Owner().AddComponent<Presser>();
    // The item reaches up to 590 and the list to 640, so the drag leaves the item but stays on the
    // list. The item has no drag handlers, so its ancestor takes the drag; the item then gets its
    // up at once, and no click at the end.
    Drag({960, 540}, {960, 600});
    EXPECT_EQ(Read(),
              "item.down list.begin item.up list.drag list.drag list.drag list.drag "
              "list.end ");
}

TEST_F(EventTest, EnteringAChildLeavesItsParentHovered) {
    const Ref<Recorder> parent = Target("parent", 960);
    // The parent now spans 760 to 1160 and the child 910 to 1010, so x = 1100 is over the parent
    // alone and 960 is over both.
    Box(*parent).SetSizeDelta({400, 400});
    Target("child", 960, &parent->Owner());
    Input().Move({1100, 540});
    Step();
    Input().Move({960, 540});
    Step();
    Input().Move({1100, 540});
    Step();
    EXPECT_EQ(Read(), "parent.enter child.enter child.exit ");
}

TEST_F(EventTest, APointerAtRestNoticesWhatAppearsUnderIt) {
    const Ref<Recorder> popup = Target("popup", 960);
    popup->Owner().SetActive(false);
    Input().Move({960, 540});
    Step(2);
    // No input is queued from here on: the enter and the exit must come from looking again at what
    // lies under the resting pointer.
    popup->Owner().SetActive(true);
    Step();
    Box(*popup).SetPosition({500, 540, 0});
    Step();
    EXPECT_EQ(Read(), "popup.enter popup.exit ");
}

TEST_F(EventTest, RaycastsTryTheTopCanvasFirst) {
    Target("below", 960);
    const Ref<Canvas> later = SceneObject::Create("Later")->AddComponent<Canvas>();
    Target("above", 960, &later->Owner());
    struct Case {
        int laterOrder;
        bool laterTakesInput;
        const char* hit;
    };
    // With equal orders the canvas created later wins; order -1 puts it beneath the first, and a
    // canvas that takes no input is passed over even when it is on top.
    for (const Case& c :
         {Case{0, true, "above"}, Case{-1, true, "below"}, Case{0, false, "below"}}) {
        later->sortingOrder = c.laterOrder;
        later->takesInput = c.laterTakesInput;
        Step();
        const SceneObject* hit = EventSystem::Pick({960, 540});
        EXPECT_EQ(hit ? hit->name : "nothing", c.hit);
    }
}

TEST_F(EventTest, AFailingHandlerIsLoggedAndTheOthersStillHear) {
    Target("a", 500)->fails = true;
    Click({500, 540});
    EXPECT_EQ(Read(), "a.enter a.down a.up a.click ");
    // Enter, down, up and click each throw once, which makes four logged errors; no failure stops
    // the events after it.
    EXPECT_EQ(TakeErrors("a failed"), 4);
}

TEST_F(EventTest, AHandlerMayDestroyTheWholeScreen) {
    const Ref<Button> button = Add<Image>("button")->Owner().AddComponent<Button>();
    const Ref<ScrollRect> list = button->Owner().AddComponent<ScrollRect>();
    list->content = &Rect("content", &button->Owner());
    // The button, its scroll view and the content all lie under the canvas, so this handler
    // destroys the objects that are still taking part in the click.
    button->onClick.Add([&] { canvas->Owner().DestroyImmediate(); });
    Click({960, 540});
    EXPECT_FALSE(canvas);
    Drag({960, 540}, {960, 600});
    EXPECT_EQ(EventSystem::Pick({960, 540}), nullptr);
}

TEST_F(EventTest, AButtonFlattenedAlongZStillTakesItsClick) {
    const Ref<Button> button = Add<Image>("button")->Owner().AddComponent<Button>();
    int clicks = 0;
    button->onClick.Add([&] { ++clicks; });
    // A z scale of 0 leaves the transform without a 3D inverse, yet the button still covers 90 ×
    // 90 on the screen and must be hit there.
    Box(*button).SetLocalScale({0.9f, 0.9f, 0});
    Click({960, 540});
    EXPECT_EQ(clicks, 1);
    button->SetInteractable(false);
    Click({960, 540});
    EXPECT_EQ(clicks, 1) << "a button that is not interactable does not click";
    EXPECT_EQ(button->CurrentState(), Selectable::State::Disabled);
    // The test sets no target graphic itself; the button uses the Image on its own object.
    EXPECT_EQ(button->targetGraphic->Tint(), button->colors.disabled);
}

}  // namespace
