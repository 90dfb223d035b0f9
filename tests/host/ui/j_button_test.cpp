/*
 * Exercises JButton with a simulated mouse and fingers: clicks, holds, drags, the looks of a
 * press, one-time hooks, locking, and buttons that go away during a press. Input is set between
 * frames and takes effect at the next Step, so the number of steps decides how long a press lasts.
 * Lua callbacks append words to `log`, and the tests compare the words and their order. Two static
 * values are shared by all buttons: LOCK_UI_NUM, which blocks new presses and clicks, and
 * CURRENT_FRAME, which lets one button click per frame.
 */
#include "engine/render/camera.h"
#include "engine/scene/collider.h"
#include "engine/scene/time.h"
#include "engine/toolkit/scroll_rect.h"
#include "engine/toolkit/text.h"
#include "ui_test.h"

namespace {

using namespace Engine;
using Corvane::QN::JButton;
using testing::HasSubstr;

class JButtonTest : public Testing::UiTest {
protected:
    JButtonTest() {
        button = Control<JButton>("ok", {640, 360});
        Name("button", *button);
        // note(what) builds a callback that logs its word, with a '?' added if it is handed
        // anything but this button's scene object. Comparing the plain word thus checks the
        // argument too, and callbacks set on other buttons log directly instead.
        Lua("log = {}; function note(what) return function(o) "
            "log[#log + 1] = what .. (o == button.sceneObject and '' or '?') end end");
    }
    // Empties the log as it reads, so each check covers what happened since the one before.
    std::string Noted() {
        return Lua<std::string>("local text = table.concat(log, ' '); log = {}; return text");
    }

    /// A vertical list of 400 × 400 at the screen's centre, without inertia, with its content of
    /// 400 × 1200.
    Ref<ScrollRect> List(ScrollRect::Movement movement = ScrollRect::Movement::Elastic) {
        const Ref<ScrollRect> view = Control<ScrollRect>("view", {640, 360}, {400, 400});
        RectLayout& content =
            *SceneObject::Create("content", &view->Owner())->AddComponent<RectLayout>();
        content.SetSizeDelta({400, 1200});
        view->content = &content;
        view->horizontal = false;
        // With no inertia the content moves with the drag alone and does not glide on after the
        // release.
        view->inertia = false;
        view->movementType = movement;
        return view;
    }

    Ref<JButton> button;
};

TEST_F(JButtonTest, AClickCallsLuaWithTheObjectAfterAskingForTheSound) {
    Lua("button:SetOnClickLuaCallback(note('click'))"
        "button:SetOnTouchDownActionLuaCallback(note('down'))"
        "button:SeOnTouchUpActionLuaCallback(note('up'))");
    Click({640, 360});
    // The release callback runs before the click callback, and both belong to the same release.
    EXPECT_EQ(Noted(), "down up click");
    EXPECT_EQ(Lua<std::string>("return table.concat(sounds, ',')"), "system/1_butten_normal1.wav");
    EXPECT_EQ(button->state, JButton::PRESS) << "the state stays pressed after the release";
    Lua("button.seEffect = 'other.wav'");
    Click({640, 360});
    EXPECT_EQ(Lua<std::string>("return sounds[2]"), "other.wav") << "read at each click";
    // A click beside the button must add nothing, so the text below is from the second click
    // alone.
    Click({100, 100});
    EXPECT_EQ(Noted(), "down up click");
}

TEST_F(JButtonTest, OnlyOneButtonClicksPerFrame) {
    const Ref<JButton> other = Control<JButton>("other", {200, 200});
    Name("other", *other);
    Lua("button:SetOnClickLuaCallback(note('first'))\n"
        "other:SetOnClickLuaCallback(function() log[#log + 1] = 'second' end)");
    Click({640, 360});
    // No frame has passed since the first button's click was handled, so the frame's one click is
    // already used.
    Lua("other:InvokeOnclick()");
    EXPECT_EQ(Noted(), "first") << "the second button's click is dropped, sound and all";
    EXPECT_EQ(Lua<int>("return #sounds"), 1);
    Step();
    Lua("other:InvokeOnclick()");
    EXPECT_EQ(Noted(), "second");

    // The first button now has no click callback, yet invoking it still takes the frame's one
    // click. The other button's tutorial hook is dropped with its click.
    Lua("button:SetOnClickLuaCallback(nil); other:SetTutoCallback(note('tutorial'))");
    Step();
    Lua("button:InvokeOnclick(); other:InvokeOnclick()");
    EXPECT_EQ(Noted(), "") << "a button without a click uses up the frame";
}

// The allowed travel grows with the screen width: 5 pixels still click at 1280, and twice that,
// 10, at 2560. One pixel more on either width is no click.
TEST_F(JButtonTest, TheTravelTestScalesWithTheScreenWidth) {
    Lua("button:SetOnClickLuaCallback(note('click'))");
    for (auto [width, moved, clicks] : {std::tuple{1280.0f, 5.0f, true},
                                        {1280.0f, 6.0f, false},
                                        {2560.0f, 10.0f, true},
                                        {2560.0f, 11.0f, false}}) {
        Input().screenSize = {width, 720};
        // Lets the canvas lay itself out for the new width before the press is aimed at the new
        // middle.
        Step();
        const float middle = width / 2;  // the canvas keeps the button in the middle
        Input().Press({middle, 360});
        Step();
        Input().Move({middle + moved, 360});
        Step();
        Input().Release();
        Step();
        EXPECT_EQ(Noted(), clicks ? "click" : "") << moved << " pixels on " << width;
    }
}

TEST_F(JButtonTest, HoldingRepeatsThePressDownAndMayBecomeALongPress) {
    Lua("presses = 0; button:SetOnPressDownLuaCallback(function() presses = presses + 1 end)"
        "button:SetOnClickLuaCallback(note('click'))");
    // Nineteen frames at 60 a second are about 0.31 s, which is past the time allowed for a click.
    // The press-down callback repeats while the button is held, so the count must reach at least
    // 8.
    Click({640, 360}, 19);  // 0.31 s
    EXPECT_EQ(Noted(), "") << "held too long to click, and no long press without its callback";
    EXPECT_GE(Lua<int>("return presses"), 8);

    Lua("button:SetOnLongPressDownLuaCallback(note('long'))"
        "button:SetOnLongPressUpCallback(note('long up'))");
    Click({640, 360}, 40);
    // These are two entries, "long" and "long up". The first appears once although the hold goes
    // on for 40 frames.
    EXPECT_EQ(Noted(), "long long up") << "once per press, and no click after it";

    Input().Press({640, 360});
    Step(2);
    Input().Move({672, 360});  // 32 pixels: 1024
    Step(2);
    // Going back to the starting point does not make up for the travel: the 32 pixels are
    // remembered, and the 30 frames of holding that follow bring no long press.
    Input().Move({640, 360});
    Step(30);
    Input().Release();
    Step();
    EXPECT_EQ(Noted(), "") << "a press that travelled too far never becomes long";
}

TEST_F(JButtonTest, AFingerClicksTravelsAndHoldsAsTheMouseDoesWhileTheMouseHoversElsewhere) {
    Lua("button:SetOnClickLuaCallback(note('click'))"
        "button:SetOnLongPressDownLuaCallback(note('long'))");
    constexpr int finger = 4;
    // A press at the centre, a move by `travel` pixels, held for `frames`, released there.
    const auto press = [&](float travel, int frames) {
        // The last argument marks the pointer as a touch. Its id must be the same in the press,
        // the move and the release, or they would belong to different pointers.
        Input().Press({640, 360}, finger, true);
        Step();
        Input().Move({640 + travel, 360}, finger);
        Step(frames);
        Input().Release(finger);
        Step();
        return Noted();
    };
    // The first round has a finger alone, the second also a mouse resting at another place.
    // Results must be the same, because a button that read the mouse's position would see a huge
    // travel and drop the taps.
    for (const bool mouse : {false, true}) {
        // The mouse hovers far off: the button follows the finger, lifted or not.
        if (mouse) Input().Move({50, 50});
        Step();
        EXPECT_EQ(press(0, 1), "click") << "a tap, mouse " << mouse;
        // The button must have let go of the first tap completely, since this one starts without
        // an extra frame between them.
        EXPECT_EQ(press(0, 1), "click") << "a second tap, a frame later";
        EXPECT_EQ(press(6, 1), "") << "beyond the travel limit, mouse " << mouse;
        EXPECT_EQ(press(60, 30), "") << "a long hold that travelled, mouse " << mouse;
        EXPECT_EQ(press(0, 30), "long") << "a long hold in place, mouse " << mouse;
    }
    // Stops the test here if there is no primary pointer, as the next lines dereference it.
    ASSERT_NE(Input().Primary(), nullptr);
    EXPECT_EQ(Input().Primary()->id, finger) << "the lifted finger stays primary";
    EXPECT_FALSE(Input().Primary()->down);
    Input().Move({60, 60});
    EXPECT_EQ(Input().Primary()->id, 0) << "until the mouse moves";
}

TEST_F(JButtonTest, TheLockStopsNewPressesAndClicksButNotAPressUnderWay) {
    Lua("button:SetOnClickLuaCallback(note('click'))"
        "button:SetOnTouchDownActionLuaCallback(note('down'))"
        "button:SeOnTouchUpActionLuaCallback(note('up'))");
    // A negative count locks as well as a positive one. Under either the press never starts, so
    // there are no down or up callbacks.
    for (int lock : {1, -1}) {
        Lua("QN.JButton.LOCK_UI_NUM = ...", lock);
        Click({640, 360});
        EXPECT_EQ(Noted(), "") << "lock " << lock;
        EXPECT_FALSE(button->Pressing());
    }
    // Unlocks first, since a press has to begin before it can outlast the lock.
    Lua("QN.JButton.LOCK_UI_NUM = 0; presses = 0\n"
        "button:SetOnPressDownLuaCallback(function() presses = presses + 1 end)");
    Input().Press({640, 360});
    Step();
    // The lock arrives while the button is held. The repeats and the release callback carry on,
    // and the click is what the lock takes away.
    Lua("QN.JButton.LOCK_UI_NUM = 1");
    Step(5);
    Input().Release();
    Step();
    EXPECT_GE(Lua<int>("return presses"), 3) << "the press still repeats";
    EXPECT_EQ(Noted(), "down up") << "the release runs, the click does not";
}

// The tutorial, addition and after-click hooks are used up by one click, so the second logs
// "click" alone. A replacement set with false also lasts for one click, and one set with true
// stays.
TEST_F(JButtonTest, HooksRunForTheNextClickOnly) {
    Lua("button:SetOnClickLuaCallback(note('click'))"
        "button:SetTutoCallback(note('tutorial'))"
        "button:SetAfterClickCall(note('after'))"
        "button.AddtionAction = note('addition')");
    Click({640, 360});
    EXPECT_EQ(Noted(), "tutorial addition click after");
    Click({640, 360});
    EXPECT_EQ(Noted(), "click");

    Lua("button:ReplaceActionWithLuaFunc(note('instead'), false)");
    Click({640, 360});
    EXPECT_EQ(Noted(), "instead");
    // Both come from the two ordinary clicks above; the replaced one added none.
    EXPECT_EQ(Lua<int>("return #sounds"), 2) << "a replaced click asks for no sound";
    Click({640, 360});
    EXPECT_EQ(Noted(), "click");
    Lua("button:ReplaceActionWithLuaFunc(note('always'), true)");
    Click({640, 360});
    Click({640, 360});
    EXPECT_EQ(Noted(), "always always");
}

TEST_F(JButtonTest, AReplacedClickIgnoresTheFrameGuard) {
    Lua("button.ReplaceClickAction = note('replaced')");
    Input().Press({640, 360});
    Step();
    Input().Release();
    // The release is handled in the next frame, so the guard is set to that frame's number, one
    // more than now. An ordinary click would be dropped there, but a replaced one runs and leaves
    // the number as it was.
    JButton::CURRENT_FRAME = Time::FrameCount() + 1;  // as if another button clicked already
    Step();
    EXPECT_EQ(Noted(), "replaced");
    EXPECT_EQ(JButton::CURRENT_FRAME, Time::FrameCount()) << "left unchanged";
    // The replacement is cleared once it has run.
    EXPECT_TRUE(Lua<bool>("return button.ReplaceClickAction == nil"));
}

TEST_F(JButtonTest, NilClearsACallbackAndKeepsNoHandle) {
    for (const char* setter : {"SetOnClickLuaCallback", "SetOnDragStartLuaCallback",
                               "SetOnPressDownLuaCallback", "SetOnLongPressUpCallback",
                               "SetOnMouseEnterLuaCallback", "SeOnTouchUpActionLuaCallback"}) {
        Lua(std::string("button:") + setter + "(function() end)");
        // Counted after the function is set, so the comparison shows that passing nil adds no
        // handle for itself. The handle of the earlier function stays counted.
        const std::size_t kept = button->KeptHandles();
        Lua(std::string("button:") + setter + "(nil)");
        EXPECT_EQ(button->KeptHandles(), kept) << setter;
    }
    // Calls the handler with its callback cleared, which must do nothing and raise no error.
    Lua("button:SetOnMouseEnterLuaCallback(nil); button:OnMouseEnter()");
    EXPECT_TRUE(Lua<bool>("return button.OnDragStart == nil and button.OnClick == nil"));
}

TEST_F(JButtonTest, TheMouseOverItsColliderCallsLua) {
    // A camera that sees world units as the screen's pixels, and a collider on the button.
    const Ref<SceneObject> eye = SceneObject::Create("Eye");
    eye->tag = "MainCamera";
    eye->GetTransform().SetLocalPosition({640, 360, -10});
    const Ref<Camera> camera = eye->AddComponent<Camera>();
    camera->orthographic = true;
    // The orthographic size is half the height of the view, so 360 shows 720 units on a screen 720
    // pixels high. With the camera at (640, 360), world and screen coordinates are the same.
    camera->orthographicSize = 360;
    const Vector3 centre = button->GetTransform().Position();
    button->Owner().AddComponent<BoxCollider>()->size = {100, 100, 1};
    Lua("button:SetOnMouseEnterLuaCallback(function(o) log[#log + 1] = 'enter ' .. o.name end)");
    Lua("button:SetOnMouseExitLuaCallback(function(o) log[#log + 1] = 'exit ' .. o.name end)");
    Input().Move({100, 100});
    Step(2);
    // The collider reaches 50 to either side of the centre, so 20 away is inside it and the 80
    // used next is outside.
    Input().Move({centre.x + 20, centre.y});
    Step(2);
    EXPECT_EQ(Noted(), "enter ok");
    Input().Move({centre.x + 80, centre.y});
    Step(2);
    EXPECT_EQ(Noted(), "exit ok");
}

TEST_F(JButtonTest, HandlesAreReleasedWhenTheButtonIsDestroyed) {
    Lua("f = function() end; button:SetOnClickLuaCallback(f); button:SetOnClickLuaCallback(f)");
    // Setting the same function again takes a second handle and does not give back the first; both
    // are held until the button is destroyed.
    EXPECT_EQ(button->KeptHandles(), 2u) << "a repeat is kept too";
    Lua("button:SetOnDragingLuaCallback(f)");
    // Keeps a copy of the callback so that it can be looked at after the button is gone. It must
    // turn empty along with the button's own handle.
    const LuaFunction draging = button->OnDraging;
    button->Owner().Destroy();
    Step();
    EXPECT_FALSE(draging) << "released";
}

// Runs four cases, mouse or finger and lifted while off or once on again. In each the button is
// switched off during a press, and the press must end with one "up", no click and the resting
// looks back in place.
TEST_F(JButtonTest, APressThatOutlivesASwitchOffEndsAtItsRelease) {
    button->DoScale = true;
    button->offset = {0, -4, 0};
    const Vector3 rest = button->GetTransform().LocalPosition();
    Lua("presses = 0; button:SetOnPressDownLuaCallback(function() presses = presses + 1 end)"
        "button:SeOnTouchUpActionLuaCallback(note('up'))"
        "button:SetOnClickLuaCallback(note('click'))");
    // The finger lifts while the button is on again, or while it is still off.
    for (const bool liftedWhileOff : {false, true}) {
        for (const bool touch : {false, true}) {
            SCOPED_TRACE(std::string(liftedWhileOff ? "lifted while off" : "lifted when on") +
                         (touch ? ", a finger" : ", the mouse"));
            // Id 0 is the mouse, and any other id here stands for a finger.
            const int id = touch ? 3 : 0;
            Input().Press({640, 360}, id, touch);
            Step(3);
            ASSERT_TRUE(button->Pressing());
            // Repeats counted before the switch-off are cleared, so the zero below speaks for the
            // time while the button is off.
            Lua("button:TutoDisable(); presses = 0");
            Step(5);
            EXPECT_EQ(Lua<int>("return presses"), 0) << "no repeats while off";
            EXPECT_EQ(button->GetTransform().LocalPosition(), (rest + Vector3{0, -4, 0}))
                << "the looks stay";
            if (liftedWhileOff) {
                // The button is off when the pointer goes up, so it has to notice the missed
                // release after it is switched on again.
                Input().Release(id);
                Step();
                Lua("button:TutoEnable()");
            } else {
                Lua("button:TutoEnable()");
                Step();
                Input().Release(id);
            }
            Step();
            EXPECT_EQ(Noted(), "up") << "one release, and no click for a press cut short";
            EXPECT_FALSE(button->Pressing());
            EXPECT_EQ(button->GetTransform().LocalPosition(), rest);
            EXPECT_EQ(button->GetTransform().LocalScale(), (Vector3{1, 1, 1}));
            EXPECT_EQ(button->Image()->GetColor(), (Color{255, 255, 255, 255}));
            // Cleared again, because the button may have repeated between being switched on and
            // the release.
            Lua("presses = 0");
            Step(10);
            EXPECT_EQ(Lua<int>("return presses"), 0) << "no finger is down";
            EXPECT_EQ(Noted(), "");
            Step();
            // A full click afterwards shows that nothing of the cut-short press is left to block
            // or double the next one.
            Click({640, 360});
            EXPECT_EQ(Noted(), "up click") << "the next press is whole";
        }
    }
}

// While pressed, the button moves by its offset and both the image and the linked text change
// colour. The release puts position and scale back and sets the image to white.
TEST_F(JButtonTest, PressLooksAreUndoneByTheRelease) {
    const Ref<SceneObject> label = SceneObject::Create("label", &button->Owner());
    label->AddComponent<RectLayout>();
    const Ref<Text> text = label->AddComponent<Text>();
    button->TextChangeColor = text;
    button->DoScale = true;
    button->offset = {0, -4, 0};
    // Red is neither the pressed nor the released colour, so the black after the release shows
    // that a fixed colour is set, not the starting one.
    text->SetColor({1, 0, 0, 1});
    const Vector3 rest = button->GetTransform().LocalPosition();
    Input().Press({640, 360});
    Step();
    EXPECT_EQ(text->GetColor(), (Color{0, 234, 255, 1})) << "stored on the 0 to 255 scale";
    // The image's pressed grey is stored on the 0 to 1 scale, 188 / 255 or about 0.74, unlike the
    // text's colour above.
    EXPECT_EQ(button->Image()->GetColor(), (Color{188.0f / 255, 188.0f / 255, 188.0f / 255, 1}));
    EXPECT_EQ(button->GetTransform().LocalPosition(), (rest + Vector3{0, -4, 0}));
    Step();
    Input().Release();
    Step();
    EXPECT_EQ(text->GetColor(), (Color{0, 0, 0, 1}));
    EXPECT_EQ(button->GetTransform().LocalPosition(), rest);
    EXPECT_EQ(button->GetTransform().LocalScale(), (Vector3{1, 1, 1})) << "no tween finishes it";
    EXPECT_EQ(button->Image()->GetColor(), (Color{255, 255, 255, 255}));
    EXPECT_EQ(Lua<Ref<Text>>("return button.Lb"), text);
}

TEST_F(JButtonTest, ADragIsRelayedToTheScrollViewAndIsNoClick) {
    const Ref<ScrollRect> view = List();
    RectLayout& content = *view->content;
    // A child of the content, so the press lands on the button and not on the list, and the list
    // scrolls just because the button passes the drag on.
    const Ref<JButton> inner = Control<JButton>("inner", {640, 360}, {100, 100}, &content.Owner());
    Name("inner", *inner);
    Lua("inner:SetOnClickLuaCallback(function() log[#log + 1] = 'click' end)"
        "inner:SetOnDragStartLuaCallback(function() log[#log + 1] = 'start' end)"
        "inner:SetOnDragEndLuaCallback(function() log[#log + 1] = 'end' end)");
    const float before = content.AnchoredPosition().y;
    Drag({640, 360}, {640, 440});
    // The log holds no "click", although the pointer goes down and up on a button.
    EXPECT_EQ(Noted(), "start end");
    // The pointer travels 80, but some of it is spent before the drag begins, so the check asks
    // for more than half.
    EXPECT_GT(content.AnchoredPosition().y, before + 40) << "the list scrolled";
    EXPECT_EQ(inner->ScrollRectParent(), view);
}

// The first finger to drag owns the list until it lifts. The second must neither move it in the
// meantime nor take it over afterwards, whether the fingers rest on buttons that pass the drag on
// or on the list itself.
TEST_F(JButtonTest, AListFollowsOneFingerAtATime) {
    for (const bool onButtons : {true, false}) {
        SCOPED_TRACE(onButtons ? "fingers on two buttons of the list" : "fingers on the list");
        // Unrestricted movement keeps the limits of the content from changing the distance, so it
        // can be compared exactly.
        const Ref<ScrollRect> view = List(ScrollRect::Movement::Unrestricted);
        RectLayout& content = *view->content;
        if (onButtons) {
            Control<JButton>("first", {560, 360}, {100, 100}, &content.Owner());
            Control<JButton>("second", {720, 360}, {100, 100}, &content.Owner());
        }
        Step();
        const float before = content.AnchoredPosition().y;
        Input().Press({560, 360}, 1, true);
        Step();
        Input().Move({560, 400}, 1);  // the first finger drags 40 up
        Step();
        Input().Press({720, 360}, 2, true);
        Step();
        for (const float y : {440.0f, 480.0f, 300.0f}) {  // the second one wanders
            Input().Move({720, y}, 2);
            Step();
        }
        Input().Move({560, 420}, 1);
        Step();
        // The drag began at 400, once the first finger had gone past the threshold.
        EXPECT_EQ(content.AnchoredPosition().y, before + 20) << "the first finger's way only";
        Input().Release(1);
        Step();
        Input().Move({720, 200}, 2);
        Step();
        EXPECT_EQ(content.AnchoredPosition().y, before + 20) << "nor once the first has lifted";
        Input().Release(2);
        Step();
        // Takes the list and its buttons away, so that they cannot catch the fingers of the next
        // round.
        view->Owner().Destroy();
        Step();
    }
}

// The button goes away inside its own callback, first at the click and then at the touch down.
// What the button does after the callback returns must not touch the destroyed object, and the
// extra frames give delayed work, such as scaling, time to show that.
TEST_F(JButtonTest, ACallbackMayDestroyItsButton) {
    Lua("button:SetOnClickLuaCallback(function(o) Engine.Object.Destroy(o) end)"
        "button:SetAfterClickCall(note('after'))");
    button->DoScale = true;
    Click({640, 360});
    EXPECT_FALSE(button);
    Step(2);
    Lua("other = ...", Control<JButton>("other", {640, 360}));
    // Destroyed while the pointer is still down, so the release of this click comes when its
    // button is already gone.
    Lua("other:SetOnTouchDownActionLuaCallback(function(o) Engine.Object.Destroy(o) end)");
    Click({640, 360});
    Step(2);
}

// The pick returns the scene object, not the button component, and nil where no element lies under
// the point.
TEST_F(JButtonTest, PickFindsTheElementUnderAPoint) {
    EXPECT_TRUE(
        Lua<bool>("return QN.JButton.PickUIObjAt(Engine.Vector3.New(640, 360, 0)) == "
                  "button.sceneObject"));
    EXPECT_TRUE(Lua<bool>("return QN.JButton.PickUIObjAt(Engine.Vector3.New(5, 5, 0)) == nil"));
}

TEST_F(JButtonTest, SelectionSwapsTheSprites) {
    // The button's own scene object serves as the sprite, as the test needs just something it can
    // recognise. No normal sprite was set, so deselecting leaves the image with none.
    Lua("button.SelectedSprite = button.sceneObject; button.IsSelected = true");
    EXPECT_EQ(button->Image()->Sprite().Get(), &button->Owner());
    Lua("button.IsSelected = false");
    EXPECT_FALSE(button->Image()->Sprite());
    // Image can be read from Lua but not assigned, and the error names the property.
    EXPECT_THAT(LuaFailure("button.Image = nil"), HasSubstr("Image"));
}

}  // namespace
