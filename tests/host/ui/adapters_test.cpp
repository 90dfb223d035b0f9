/*
 * Drives the UI adapters with simulated clicks, drags and direct Lua calls, and checks which Lua
 * hooks run, in what order and with what arguments. A test makes a widget with Control, hands it
 * to Lua as a global with Name, wires hooks made by `note`, and acts on it. Noted then returns the
 * recorded text and empties the log, so an expectation covers what happened since the last read.
 * JButton::LOCK_UI_NUM is shared by the widgets, and its sign matters: a positive and a negative
 * lock stop different ones.
 */
#include "engine/render/camera.h"
#include "engine/scene/collider.h"
#include "engine/toolkit/dropdown.h"
#include "engine/toolkit/grid_layout_group.h"
#include "engine/toolkit/layout_group.h"
#include "engine/toolkit/text.h"
#include "host/ui/form_adapters.h"
#include "host/ui/pelto_drag.h"
#include "host/ui/pointer_click.h"
#include "ui_test.h"

namespace {

using namespace Engine;
using namespace Corvane;
using namespace Corvane::Scripts::Utility;
using Corvane::QN::JButton;

class AdaptersTest : public Testing::UiTest {
protected:
    // Hooks write text instead of keeping their arguments: a string is noted as it is, anything
    // else by its type. Called with 'slot', note('in') gives in(slot); with an object,
    // in(userdata); with no arguments, a bare in. Counting by select('#') includes nils, so a nil
    // that is passed shows as in(nil) instead of vanishing.
    AdaptersTest() {
        Lua("log = {}; function note(what) return function(...) "
            "local args = {...}; for i = 1, select('#', ...) do "
            "args[i] = type(args[i]) == 'string' and args[i] or type(args[i]) end "
            "log[#log + 1] = what .. (#args > 0 and '(' .. table.concat(args, ',') .. ')' or '') "
            "end end");
    }
    // Reading clears the log, so notes left unread stand in front of those of the next action.
    std::string Noted() {
        return Lua<std::string>("local text = table.concat(log, ' '); log = {}; return text");
    }
};

// The tutorial hook is spent by the first click that gets through and runs before the click hook.
// A click under a positive lock does not spend it; a negative lock lets this widget's clicks pass.
TEST_F(AdaptersTest, PointerClickRunsItsHooksAndYieldsToAPositiveLock) {
    Name("click", *Control<PointerClick>("target", {640, 360}));
    Lua("click:SetOnClickLuaCallback(note('click')); click:SetTutoCallback(note('tutorial'))");
    JButton::LOCK_UI_NUM = 1;
    Click({640, 360});
    EXPECT_EQ(Noted(), "") << "the tutorial hook stays armed";
    JButton::LOCK_UI_NUM = -1;
    Click({640, 360});
    EXPECT_EQ(Noted(), "tutorial(userdata) click");
    Click({640, 360});
    EXPECT_EQ(Noted(), "click");
    // The replacement holds for one click: of the two that follow, the first runs it and the
    // second runs the click hook again.
    Lua("click:ReplaceActionWithLuaFunc(note('instead'), false)");
    Click({640, 360});
    Click({640, 360});
    EXPECT_EQ(Noted(), "instead(userdata) click");
}

// Lua may pass nil or leave the argument out, so both spellings are mixed in the cases. No pointer
// is simulated here: the handlers are called directly, and the hooks must run without an event to
// read from.
TEST_F(AdaptersTest, HandlersThatDoNotNeedTheEventRecordTakeNil) {
    Name("button", *Control<JButton>("button", {640, 360}));
    Name("ui", *Control<PeltoUIDrag>("ui", {200, 200}));
    Name("scene", *Control<PeltoDrag>("scene", {900, 200}));
    Name("click", *Control<PointerClick>("click", {200, 600}));
    Lua("button:SetOnClickLuaCallback(note('click')); "
        "button:SetOnDragStartLuaCallback(note('start'))"
        "button:SetOnDragingLuaCallback(note('drag')); button:SetOnDragEndLuaCallback(note('end'))"
        "button:SetOnTouchDownActionLuaCallback(note('down'))"
        "button:SeOnTouchUpActionLuaCallback(note('up'))"
        "ui:SetPointerDownLuaCallBack(note('ui down')); ui:SetPointerUpLuaCallBack(note('ui up'))"
        "ui:SetPointerClickBack(note('ui click')); ui:SetEndLuaCallBack(note('ui end'))"
        "scene:SetPointerClickBack(note('scene click')); scene:SetEndLuaCallBack(note('scene end'))"
        "click:SetOnClickLuaCallback(note('clicked'))");
    // In the first case OnPointerClick is not called, yet a click is noted: the button makes its
    // click from the down and up pair. The UI drag has no begin or step hook wired, so its drag
    // case notes the end alone, and without a name.
    const struct {
        const char* calls;
        const char* noted;
    } cases[] = {
        {"button:OnPointerDown(); button:OnPointerUp(nil)",
         "down(userdata) up(userdata) click(userdata)"},
        {"button:OnBeginDrag(nil); button:OnDrag(); button:OnEndDrag(nil)",
         "start(userdata) drag(userdata) end(userdata)"},
        {"button:OnPointerEnter(nil); button:OnPointerExit()", ""},
        {"ui:OnPointerDown(nil); ui:OnPointerUp(); ui:OnPointerClick(nil)",
         "ui down ui up ui click"},
        {"ui:OnBeginDrag(nil); ui:OnDrag(); ui:OnEndDrag(nil)", "ui end"},
        {"scene:OnBeginDrag(); scene:OnEndDrag(nil); scene:OnPointerClick()",
         "scene end scene click"},
        {"click:OnPointerClick(nil)", "clicked"},
    };
    for (const auto& each : cases) {
        Step();
        Lua(each.calls);
        EXPECT_EQ(Noted(), each.noted) << each.calls;
    }
    EXPECT_EQ(TakeErrors(""), 0);
}

// The sound is asked for even under the positive lock that stops a PointerClick.
TEST_F(AdaptersTest, TheClickSoundIsAskedForWithoutLock) {
    const Ref<PeltoButtonClickSe> sound = Control<PeltoButtonClickSe>("sound", {640, 360});
    JButton::LOCK_UI_NUM = 1;
    Click({640, 360});
    sound->se = "pop.wav";
    Click({640, 360});
    // The first click came before `se` was set. Its entry must be the text "nil", since
    // table.concat raises an error on a real nil.
    EXPECT_EQ(Lua<std::string>("return table.concat(sounds, ',')"), "nil,pop.wav");
}

// The step and end hooks get the name of whatever lies under the pointer at that moment, which
// need not be the dragged piece.
TEST_F(AdaptersTest, UiDragReportsPressesAndDragsWithTheNameUnderThePointer) {
    Name("drag", *Control<PeltoUIDrag>("piece", {640, 360}));
    Control<Image>("slot", {900, 360});
    Lua("drag:SetPointerDownLuaCallBack(note('down')); drag:SetPointerUpLuaCallBack(note('up'))\n"
        "drag:SetPointerClickBack(note('click')); drag:SetBeginLuaCallBack(note('begin'))\n"
        "drag:SetInLuaCallBack(note('in')); drag:SetEndLuaCallBack(note('end'))");
    Click({640, 360});
    EXPECT_EQ(Noted(), "down up") << "no click events are taken";
    Input().Press({640, 360});
    Step();
    // The first move both begins the drag and reports a step, so three moves give one begin and
    // three steps. The last lands on the slot at x 900, which is then the name given to the end.
    for (float x : {660.0f, 670.0f, 900.0f}) {
        Input().Move({x, 360});
        Step();
    }
    Input().Release();
    Step();
    EXPECT_EQ(Noted(), "down begin(piece) in(piece) in(piece) in(slot) up end(slot)");
    // One step takes the pointer straight to the corner, where no widget lies. With no name to
    // report, begin and step stay silent, and end comes without an argument.
    Drag({640, 360}, {20, 20}, 1);
    EXPECT_EQ(Noted(), "down up end") << "the drag began over nothing";
}

// Off the UI, the drag looks for a scene object along a ray from its camera. The test removes one
// obstacle at a time: first no camera, then a camera with nothing to hit, then a wall.
TEST_F(AdaptersTest, SceneDragOffTheUiNeedsACamera) {
    const Ref<PeltoDrag> drag = Control<PeltoDrag>("piece", {640, 360});
    Name("drag", *drag);
    Lua("drag:SetInLuaCallBack(note('in')); drag:SetEndLuaCallBack(note('end'))");
    Drag({640, 360}, {20, 20}, 2);
    // The message says that the scene camera is not set.
    EXPECT_EQ(TakeErrors("场景摄像机未设置"), 2) << "one for each step off the UI";
    EXPECT_EQ(Noted(), "end");
    const Ref<Camera> camera = SceneObject::Create("camera")->AddComponent<Camera>();
    drag->SetCamera(camera);
    Drag({640, 360}, {20, 20}, 2);
    // The message says that no scene object was detected.
    EXPECT_EQ(TakeErrors("未检测到场景物体！"), 2);
    EXPECT_EQ(Noted(), "end");
    const Ray ahead = camera->ScreenPointToRay({640, 360});
    const Ref<SceneObject> wall = SceneObject::Create("wall");
    // The wall is centred on the ray through the middle of the screen, 50 units out. It is 1000
    // wide and high so that the ray through the corner, where the drag ends, still meets it.
    wall->GetTransform().SetPosition(ahead.origin + ahead.direction * 50.0f);
    wall->AddComponent<BoxCollider>()->size = {1000, 1000, 1};
    Drag({640, 360}, {20, 20}, 2);
    EXPECT_EQ(Noted(), "in(wall) in(wall) end") << "off the UI, the ray finds the collider";
    Lua("drag:SetPointerClickBack(note('click')); drag:OnPointerClick(nil)");
    EXPECT_EQ(Noted(), "click");
}

// The lock stops the scrolling and not the reports: the same drag is made locked and unlocked, and
// only the second moves the content.
TEST_F(AdaptersTest, ScrollViewsTellLuaOfDragsAndHoldStillUnderTheLock) {
    const Ref<PeltoScrollRect> view = Control<PeltoScrollRect>("view", {640, 360}, {400, 400});
    RectLayout& content =
        *SceneObject::Create("content", &view->Owner())->AddComponent<RectLayout>();
    // At 1200 high in a view of 400 the content has room to scroll. Without inertia it does not
    // glide on after the release, so its position can be compared right after the drag.
    content.SetSizeDelta({400, 1200});
    view->content = &content;
    view->horizontal = false;
    view->inertia = false;
    Name("view", *view);
    Lua("view:SetLuaCallBack(note('callback')); view:SetBeginLuaCallBack(note('begin'))\n"
        "view:SetInLuaCallBack(note('in')); view:SetEndLuaCallBack(note('end'))");
    JButton::LOCK_UI_NUM = 1;
    const float top = content.AnchoredPosition().y;
    Drag({640, 360}, {640, 460}, 2);
    // The release over the view is also a click, which the toolkit sends before the drag's end.
    EXPECT_EQ(Noted(), "callback begin(view) in(userdata) in(userdata) callback end(userdata)");
    EXPECT_EQ(content.AnchoredPosition().y, top) << "the content stays put";
    JButton::LOCK_UI_NUM = 0;
    Drag({640, 360}, {640, 460}, 2);
    // Only a clear movement is asked for, not the full 100 of the drag.
    EXPECT_GT(content.AnchoredPosition().y, top + 20);
    Click({640, 360});
    // The unlocked drag's notes were not read, so only the end of the text belongs to this click.
    EXPECT_THAT(Noted(), testing::EndsWith("callback"));

    using M = ScrollRect::Movement;
    // Numbers other than 1 and 3 give Elastic. The order makes this a real check: 2 comes after
    // Unrestricted and 4 after Clamped, so a number that was merely ignored would leave the
    // earlier type and fail.
    for (auto [type, movement] : {std::pair{0, M::Elastic},
                                  {1, M::Unrestricted},
                                  {2, M::Elastic},
                                  {3, M::Clamped},
                                  {4, M::Elastic}}) {
        Lua("view:SetMovementType(...)", type);
        EXPECT_EQ(view->movementType, movement) << type;
    }
}

// The first argument picks the setting and the rest carry its value. For the grid, 5 sets the cell
// size, 6 the spacing and 3 the top padding; for the column, 9 sets the bottom padding and 1 the
// left. The first SetLayerGroup call finds a grid and no column, and must do no harm.
TEST_F(AdaptersTest, ScrollViewsSetTheirContentsLayout) {
    const Ref<PeltoScrollRect> view = Control<PeltoScrollRect>("view", {640, 360});
    RectLayout& content =
        *SceneObject::Create("content", &view->Owner())->AddComponent<RectLayout>();
    view->content = &content;
    const Ref<GridLayoutGroup> grid = content.Owner().AddComponent<GridLayoutGroup>();
    Name("view", *view);
    Lua("view:SetGridLayerGroup(5, 0, 200, 100); view:SetGridLayerGroup(6, 0, 10, 10)\n"
        "view:SetGridLayerGroup(3, 7, 0, 0); view:SetLayerGroup(9, 12)");
    EXPECT_EQ(grid->cellSize, (Vector2{200, 100}));
    EXPECT_EQ(grid->spacing, (Vector2{10, 10}));
    EXPECT_EQ(grid->padding.top, 7);
    grid->Destroy();
    // Destroy takes effect at the end of the frame, so a frame passes before another layout group
    // goes on the same object.
    Step();
    const Ref<VerticalLayoutGroup> column = content.Owner().AddComponent<VerticalLayoutGroup>();
    view->horizontal = false;
    Lua("view:SetLayerGroup(9, 12); view:SetLayerGroup(1, 3)");
    EXPECT_EQ(column->padding.bottom, 12);
    EXPECT_EQ(column->padding.left, 3);
}

// The negative lock keeps the list from opening, so it makes no sound, while the toggle still
// switches. The toggle starts on, hence the click turns it off and plays the sound for false.
TEST_F(AdaptersTest, ANegativeLockStopsDropDownsButNotToggles) {
    const Ref<PeltoDropDown> list = Control<PeltoDropDown>("list", {300, 360});
    Name("list", *list);
    Lua("list:SetOption('one'); list:SetOption('two')");
    EXPECT_EQ(list->options, (std::vector<std::string>{"one", "two"}));
    const Ref<PeltoToggle> toggle = Control<PeltoToggle>("toggle", {900, 360});
    Name("toggle", *toggle);
    Lua("toggle:SetLuaCallBack(note('on'))");
    toggle->trueSeEffect = "true.wav";
    toggle->falseSeEffect = "false.wav";
    JButton::LOCK_UI_NUM = -1;
    Click({300, 360});
    EXPECT_EQ(Lua<int>("return #sounds"), 0) << "the list does not open";
    Click({900, 360});
    EXPECT_EQ(Noted(), "on(boolean)");
    EXPECT_FALSE(toggle->IsOn());
    EXPECT_EQ(Lua<std::string>("return table.concat(sounds, ',')"), "false.wav");
}

// Both the tutorial hook and the replacement are spent by the first click, which leaves the toggle
// on. The second click is stopped by the lock, and the third switches it as usual.
TEST_F(AdaptersTest, AToggleReplacementRunsInPlaceOfTheSwitch) {
    const Ref<PeltoToggle> toggle = Control<PeltoToggle>("toggle", {640, 360});
    const Ref<SceneObject> label = SceneObject::Create("label", &toggle->Owner());
    label->AddComponent<RectLayout>();
    Name("toggle", *toggle);
    Lua("toggle:SetLuaCallBack(note('on')); toggle:ReplaceActionWithLuaFunc(note('instead'), "
        "false); toggle:SetTutoCallback(note('tutorial'))");
    Click({640, 360});
    EXPECT_EQ(Noted(), "tutorial(userdata) instead(userdata)");
    EXPECT_TRUE(toggle->IsOn()) << "not switched";
    JButton::LOCK_UI_NUM = 1;
    Click({640, 360});
    EXPECT_TRUE(toggle->IsOn()) << "locked";
    JButton::LOCK_UI_NUM = 0;
    Click({640, 360});
    EXPECT_FALSE(toggle->IsOn());
    // Covers the last two clicks: the locked one added nothing.
    EXPECT_EQ(Noted(), "on(boolean)");
}

// The colour must be right on waking, before any switch, and must change again when SetIsOn is
// called from code.
TEST_F(AdaptersTest, AToggleLabelFollowsItsState) {
    const Ref<SceneObject> object = SceneObject::Create("toggle", &canvas->Owner());
    object->SetActive(false);  // so that it wakes with its settings
    object->AddComponent<RectLayout>();
    const Ref<Text> text = object->AddComponent<Text>();
    const Ref<PeltoToggle> toggle = object->AddComponent<PeltoToggle>();
    toggle->targetText = text;
    toggle->textSelectedColor = {0, 1, 0, 1};
    toggle->textUnSelectColor = {1, 0, 0, 1};
    object->SetActive(true);
    EXPECT_EQ(text->GetColor(), (Color{0, 1, 0, 1}));
    toggle->SetIsOn(false);
    EXPECT_EQ(text->GetColor(), (Color{1, 0, 0, 1}));
}

// Setting the same function twice does not replace it: one change of value calls it twice.
TEST_F(AdaptersTest, EachListenerCallAddsAListener) {
    const Ref<PeltoSlider> slider = Control<PeltoSlider>("slider", {640, 360});
    Name("slider", *slider);
    Lua("local f = note('value'); slider:SetLuaCallBack(f); slider:SetLuaCallBack(f)");
    slider->SetValue(0.5f);
    EXPECT_EQ(Noted(), "value(number) value(number)");

    const Ref<PeltoInputField> field = Control<PeltoInputField>("field", {200, 200});
    Name("field", *field);
    Lua("field:SetLuaCallBack(note('changed')); field:SetLuaCallBackOnSelect(note('select'))");
    field->SetText("hi");
    // Setting the text from code runs the change hook but not the select hook.
    EXPECT_EQ(Noted(), "changed(hi)");
}

// Setting nil over a function must also be accepted.
TEST_F(AdaptersTest, AdaptersReleaseTheirFunctionsWhenDestroyed) {
    const Ref<PeltoUIDrag> drag = Control<PeltoUIDrag>("piece", {640, 360});
    Name("drag", *drag);
    Lua("drag:SetBeginLuaCallBack(function() end); drag:SetBeginLuaCallBack(nil)"
        "drag:SetInLuaCallBack(function() end)");
    // The copy is taken while the widget lives. It turning false afterwards shows that the release
    // reaches copies of the function too, not just the widget's own field.
    const LuaFunction kept = drag->inDrag;
    drag->Owner().Destroy();
    Step();
    EXPECT_FALSE(kept);
}

}  // namespace
