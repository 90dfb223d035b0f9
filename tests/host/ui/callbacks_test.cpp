/*
 * Checks that a Lua callback may destroy the very widget that is calling it, for many hooks of
 * many widgets. Each case builds a widget, wires the Lua function `die` to one or more of its
 * hooks, and makes the gesture that fires them. The whole table runs twice, once for each way of
 * destroying. Lua's `root`, `kill`, `calls` and `late` carry the state between the two sides, and
 * are set anew for each case after the build and before the wiring.
 */
#include <mutex>

#include "engine/toolkit/layout_group.h"
#include "engine/toolkit/toggle.h"
#include "host/ui/annular_slider.h"
#include "host/ui/form_adapters.h"
#include "host/ui/gallery_ui.h"
#include "host/ui/page_strip.h"
#include "host/ui/pelto_drag.h"
#include "host/ui/pelto_scroll_view.h"
#include "host/ui/pointer_click.h"
#include "ui_test.h"

namespace {

using namespace Engine;
using namespace Corvane;
using namespace Corvane::Scripts::Utility;

/// Widgets in the middle of the screen whose Lua callbacks destroy them. Each builder makes one
/// under the canvas, gives it to Lua as `w` and returns the object that the callback destroys.
class CallbacksTest : public Testing::UiTest {
protected:
    CallbacksTest() {
        // `die` destroys `root` by `kill`, and counts the calls made after `root` was gone.
        Lua("calls, late = 0, 0\n"
            "function die() calls = calls + 1\n"
            "  if Engine.Object.IsAlive(root) then kill(root) else late = late + 1 end end");
    }

    // Serves the widgets that need no more than a size. At 100 square they span 590 to 690 across
    // the screen, which the gestures rely on.
    template <class T>
    Ref<SceneObject> Plain(Vector2 size = {100, 100}) {
        const Ref<T> widget = Control<T>("widget", {640, 360}, size);
        Name("w", *widget);
        return &widget->Owner();
    }
    /// A 400 × 400 view of a column of 1200.
    Ref<SceneObject> Column() {
        const Ref<PeltoScrollRect> view = Control<PeltoScrollRect>("view", {640, 360}, {400, 400});
        // The content is 800 taller than the view, so a vertical drag has somewhere to go.
        view->content = Child(*view, {400, 1200});
        view->horizontal = false;
        view->inertia = false;
        Name("w", *view);
        return &view->Owner();
    }
    /// Opens on a tap; its two options lie on each other below it, "two" on top.
    Ref<SceneObject> DropDown() {
        const Ref<PeltoDropDown> list = Control<PeltoDropDown>("list", {640, 360}, {200, 40});
        list->options = {"one", "two"};
        const Ref<RectLayout> shape = Child(*list, {200, 40});
        // The item is placed by screen position, 100 below the list, where the case's second click
        // lands. It is made while its parent is still active, and the template is hidden
        // afterwards.
        Control<Toggle>("item", {640, 260}, {200, 40}, &shape->Owner());
        shape->Owner().SetActive(false);
        list->listTemplate = shape;
        Name("w", *list);
        return &list->Owner();
    }
    /// A track of 200 that its fill spans.
    Ref<SceneObject> Slider() {
        const Ref<PeltoSlider> slider = Control<PeltoSlider>("slider", {640, 360}, {200, 40});
        // The fill starts with no size of its own.
        slider->fillRect = Child(*slider, {0, 0});
        Name("w", *slider);
        return &slider->Owner();
    }
    /// A ring of 200 filled by its own image.
    Ref<SceneObject> Ring() {
        // Plain has already given the ring to Lua as `w`, so the image can be set from there.
        const Ref<SceneObject> root = Plain<AnnularSlider>({200, 200});
        Lua("w.FillImage = w.sceneObject:GetComponent(Engine.Image)");
        return root;
    }
    /// Five nodes of 300 in a row, 20 apart, in a view of 600 with the marker in its middle.
    Ref<SceneObject> SnappingView() {
        const Ref<PeltoScrollView> view = Control<PeltoScrollView>("view", {640, 360}, {600, 400});
        // Nodes lie 320 apart, start to start, and the row takes 5 × 300 + 4 × 20 = 1580, so 2200
        // leaves spare room at its end.
        const Ref<RectLayout> content = Child(*view, {2200, 200});
        content->SetAnchorMin({0, 0.5f});
        content->SetAnchorMax({0, 0.5f});
        content->SetPivot({0, 0.5f});
        const Ref<HorizontalLayoutGroup> row =
            content->Owner().AddComponent<HorizontalLayoutGroup>();
        row->spacing = 20;
        // The row must neither resize its nodes nor share out the spare width, or the distance of
        // 320 would not hold.
        row->childControlWidth = false;
        row->childForceExpandWidth = false;
        for (int i = 0; i < 5; ++i) Child(*content, {300, 200});
        view->content = content;
        view->vertical = false;
        view->nodeSize = {300, 200};
        // A point without size in the middle of the view, at which nodes are to settle.
        view->center = Child(*view, {0, 0});
        Name("w", *view);
        // Gives the layout and the view time to place the nodes before a gesture starts.
        Step(2);
        return &view->Owner();
    }
    /// Five cards of 200 in a view of 400 from the middle of the screen rightwards.
    Ref<SceneObject> Gallery() {
        const Ref<Engine::ScrollRect> view =
            Control<Engine::ScrollRect>("view", {640, 360}, {400, 300});
        // The pivot on the left edge makes the view run from 640 to 1040, so its middle is at 840,
        // where the case's drag begins. The cast to a reference throws if the view has no
        // RectLayout, instead of giving null.
        dynamic_cast<RectLayout&>(view->GetTransform()).SetPivot({0, 0.5f});
        const Ref<RectLayout> content = LeftAligned(Child(*view, {0, 0}));
        for (int i = 0; i < 5; ++i) LeftAligned(Child(*content, {200, 300}));
        view->content = content;
        view->vertical = false;
        view->inertia = false;
        view->movementType = Engine::ScrollRect::Movement::Clamped;
        const Ref<GalleryUI> gallery = view->Owner().AddComponent<GalleryUI>();
        gallery->scrollRect = view;
        gallery->contentRect = content;
        Name("w", *gallery);
        // Runs while no ItemRender is set, since the wiring comes after the build; `die` can't be
        // called before the gesture.
        Lua("w:RefreshScrollView()");
        return &view->Owner();
    }
    /// Four pages of 100 in a view of 100, the first one showing.
    Ref<SceneObject> Pages() {
        const Ref<Engine::ScrollRect> view =
            Control<Engine::ScrollRect>("view", {640, 360}, {100, 100});
        view->vertical = false;
        view->inertia = false;
        view->movementType = Engine::ScrollRect::Movement::Unrestricted;
        const Ref<RectLayout> content = LeftAligned(Child(*view, {400, 100}));
        for (int i = 0; i < 4; ++i) {
            // Page i starts at 100 × i from the content's left edge, so the pages sit side by side
            // and fill its 400 exactly.
            LeftAligned(Child(*content, {100, 100}))->SetAnchoredPosition({100.0f * float(i), 0});
        }
        view->content = content;
        const Ref<AutoAdsorptionScrollView> strip =
            view->Owner().AddComponent<AutoAdsorptionScrollView>();
        strip->content = &content->Owner();
        Name("w", *strip);
        return &view->Owner();
    }

    // Puts a rectangle under the parent's object, which therefore also goes when the parent is
    // destroyed. That is why builders need to return the outer object alone.
    static Ref<RectLayout> Child(const Component& parent, Vector2 size) {
        const Ref<RectLayout> child =
            SceneObject::Create("child", &parent.Owner())->AddComponent<RectLayout>();
        child->SetSizeDelta(size);
        return child;
    }
    // With anchors and pivot on the left edge, an x position is the distance from the parent's
    // left edge to the child's own. It returns its argument so that calls can be nested around
    // Child.
    static Ref<RectLayout> LeftAligned(Ref<RectLayout> layout) {
        layout->SetAnchorMin({0, 0.5f});
        layout->SetAnchorMax({0, 0.5f});
        layout->SetPivot({0, 0.5f});
        return layout;
    }
};

// Many cases wire `die` to a later hook as well as the first. The first call destroys the widget,
// and a later hook that still ran with it gone would be counted in `late`.
TEST_F(CallbacksTest, ACallbackMayDestroyItsWidget) {
    using Build = std::function<Ref<SceneObject>()>;
    using Gesture = std::function<void()>;
    // The builders are functions, not widgets, because each case needs a fresh one: the last was
    // destroyed.
    const Build clicker = [this] { return Plain<PointerClick>(); };
    const Build toggle = [this] { return Plain<PeltoToggle>(); };
    const Build uiDrag = [this] { return Plain<PeltoUIDrag>(); };
    const Build sceneDrag = [this] { return Plain<PeltoDrag>(); };
    const Build field = [this] { return Plain<PeltoInputField>(); };
    const Build scroll = [this] { return Column(); };
    const Build snapping = [this] { return SnappingView(); };
    const Build ring = [this] { return Ring(); };
    const Build button = [this] { return Plain<QN::JButton>(); };
    const Gesture tap = [this] { Click({640, 360}); };
    const Gesture nudge = [this] { Drag({640, 360}, {680, 360}); };  // stays on the widget
    // 360 to the left is more than the 320 between nodes, so the row moves past a whole node.
    const Gesture swipe = [this] { Drag({640, 360}, {280, 360}); };
    // Moves 100 upwards in two steps and stays inside the view, which reaches 200 from its middle.
    const Gesture pull = [this] { Drag({640, 360}, {640, 460}, 2); };
    // Pressing 5 below the middle puts the start at the ring's bottom; the end lies to the right.
    const Gesture turn = [this] { Drag({640, 355}, {720, 360}); };  // a quarter from the bottom
    // The click selects the field first, so that the typed letter goes to it.
    const Gesture type = [this] {
        Click({640, 360});
        Input().Type("a");
        Step();
    };
    // Holds the button still for half a second, long enough for the long-press hooks that these
    // cases wait for. The release follows for the hooks that come on letting go.
    const Gesture hold = [this] {
        Input().Press({640, 360});
        Step();
        Advance(0.5);
        Input().Release();
        Step();
    };
    // The second click lands far from the widget, so the field loses its selection and its end
    // hooks run.
    const Gesture leave = [this] {
        Click({640, 360});
        Click({100, 100});
    };
    // The name labels failures, and the wiring is Lua source run once the widget is known as `w`.
    // Where a hook is not the one under test but is needed to reach it, an empty function stands
    // in for it, as in "button long release".
    const struct {
        const char* name;
        Build build;
        const char* wiring;
        Gesture gesture;
    } cases[] = {
        {"button click", button, "w:SetOnClickLuaCallback(die)", tap},
        {"button sound", button,
         "Game.ButtonClickCall = die; w:SetOnClickLuaCallback(die); w:SetAfterClickCall(die)", tap},
        {"button tutorial", button, "w:SetTutoCallback(die); w:SetOnClickLuaCallback(die)", tap},
        {"button addition", button, "w.AddtionAction = die; w:SetOnClickLuaCallback(die)", tap},
        {"button replaced", button,
         "w:ReplaceActionWithLuaFunc(die, false); w:SetOnClickLuaCallback(die)", tap},
        {"button click replaced", button,
         "w.ReplaceClickAction = die; w:SeOnTouchUpActionLuaCallback(function() end)", tap},
        {"button after click", button,
         "w:SetAfterClickCall(die); w:SetOnClickLuaCallback(function() end)", tap},
        {"button down", button,
         "w:SetOnTouchDownActionLuaCallback(die); w:SeOnTouchUpActionLuaCallback(die); "
         "w:SetOnPressDownLuaCallback(die); w:SetOnClickLuaCallback(die)",
         tap},
        {"button up", button, "w:SeOnTouchUpActionLuaCallback(die); w:SetOnClickLuaCallback(die)",
         tap},
        {"button held", button,
         "w:SetOnPressDownLuaCallback(die); w:SetOnLongPressDownLuaCallback(die); "
         "w:SeOnTouchUpActionLuaCallback(die)",
         hold},
        {"button long press", button,
         "w:SetOnLongPressDownLuaCallback(die); w:SeOnTouchUpActionLuaCallback(die)", hold},
        {"button long release", button,
         "w:SetOnLongPressDownLuaCallback(function() end); w:SetOnLongPressUpCallback(die)", hold},
        {"button drag start", button,
         "w:SetOnDragStartLuaCallback(die); w:SetOnDragingLuaCallback(die); "
         "w:SetOnDragEndLuaCallback(die)",
         nudge},
        {"button drag step", button,
         "w:SetOnDragingLuaCallback(die); w:SetOnDragEndLuaCallback(die)", nudge},
        {"button drag end", button, "w:SetOnDragEndLuaCallback(die)", nudge},
        {"click", clicker, "w:SetOnClickLuaCallback(die)", tap},
        {"click tutorial", clicker, "w:SetTutoCallback(die); w:SetOnClickLuaCallback(die)", tap},
        {"click replaced", clicker, "w:ReplaceActionWithLuaFunc(die, true)", tap},
        {"toggle", toggle, "w:SetLuaCallBack(die); w:SetLuaCallBack(die)", tap},
        {"toggle tutorial", toggle, "w:SetTutoCallback(die); w:SetLuaCallBack(die)", tap},
        {"toggle replaced", toggle, "w:ReplaceActionWithLuaFunc(die, false)", tap},
        {"ui drag down", uiDrag, "w:SetPointerDownLuaCallBack(die); w:SetBeginLuaCallBack(die)",
         nudge},
        {"ui drag up", uiDrag, "w:SetPointerUpLuaCallBack(die); w:SetEndLuaCallBack(die)", nudge},
        {"ui drag begin", uiDrag, "w:SetBeginLuaCallBack(die); w:SetInLuaCallBack(die)", nudge},
        {"ui drag step", uiDrag, "w:SetInLuaCallBack(die); w:SetPointerUpLuaCallBack(die)", nudge},
        {"ui drag end", uiDrag, "w:SetEndLuaCallBack(die)", nudge},
        {"scene drag begin", sceneDrag, "w:SetBeginLuaCallBack(die); w:SetInLuaCallBack(die)",
         nudge},
        {"scene drag step", sceneDrag, "w:SetInLuaCallBack(die); w:SetEndLuaCallBack(die)", nudge},
        {"scene drag end", sceneDrag, "w:SetEndLuaCallBack(die)", nudge},
        {"scroll click", scroll, "w:SetLuaCallBack(die)", tap},
        {"scroll drag begin", scroll, "w:SetLuaCallBack(die); w:SetBeginLuaCallBack(die)", pull},
        {"scroll drag step", scroll, "w:SetInLuaCallBack(die); w:SetEndLuaCallBack(die)", pull},
        {"scroll drag end", scroll, "w:SetEndLuaCallBack(die)", pull},
        {"drop-down choice", [this] { return DropDown(); },
         "w:SetLuaCallBack(die); w:SetLuaCallBack(die)",
         [this] {
             // The first click opens the list and the second chooses the option on top.
             Click({640, 360});
             Click({640, 260});
         }},
        {"field select", field, "w:SetLuaCallBackOnSelect(die)", tap},
        {"field typed", field, "w:SetLuaCallBack(die); w:SetLuaCallBack(die)", type},
        {"field end", field, "w:SetLuaCallBackOnEnd(die); w:SetLuaCallBackOnDeselect(die)", leave},
        {"slider", [this] { return Slider(); }, "w:SetLuaCallBack(die); w:SetLuaCallBack(die)",
         tap},
        {"ring value", ring, "w.OnValueChanged:AddListener(die); w.OnDragging:AddListener(die)",
         turn},
        {"ring begin", ring, "w.OnBeginDragged:AddListener(die); w.OnDragging:AddListener(die)",
         turn},
        {"ring step", ring, "w.OnDragging:AddListener(die); w.OnValueChanged:AddListener(die)",
         turn},
        {"ring end", ring, "w.OnEndDragged:AddListener(die)", turn},
        {"snapping node", snapping, "w:SetLuaCallBack(die)", swipe},
        {"snapping end", snapping, "w:SetEndCallBack(die)", swipe},
        {"snapping settled", snapping,
         "w:SetLuaCallBack(function(n, done) if done then die() end end)",
         [&] {
             // The hook wired here destroys the widget only when its second argument is true, so
             // after the small drag time must pass until the view has come to rest.
             nudge();
             Advance(0.5);
         }},
        {"gallery centre", [this] { return Gallery(); }, "w.ItemRender = die",
         [this] {
             // Moves the cards 140 to the left, most of a card's width of 200.
             Drag({840, 360}, {700, 360});
         }},
        {"page", [this] { return Pages(); }, "w:SubscribeCallback(die)",
         [this] {
             // Moves the pages 40 to the left, out of a page width of 100.
             Drag({640, 360}, {600, 360});
         }},
    };

    // The mutex and the list are declared before the tap that uses them, so they outlive it. The
    // tap locks because a line may be logged from another thread.
    std::mutex mutex;
    std::vector<std::string> errors;
    const Log::Tap listening([&](Log::Level level, std::string_view line) {
        const std::lock_guard lock(mutex);
        if (level == Log::Level::Error) errors.emplace_back(line);
    });
    // Destroy waits for the end of the frame; DestroyImmediate ends the widget in the middle of
    // the handler that called Lua.
    for (const char* kill : {"Destroy", "DestroyImmediate"}) {
        for (const auto& each : cases) {
            SCOPED_TRACE(std::string(each.name) + " by " + kill);
            // Held weakly, so that the test can ask afterwards whether the object is gone. Only a
            // temporary strong reference is made, to hand the object to Lua.
            const WeakRef<SceneObject> root = each.build();
            SetGlobal("root", Ref<SceneObject>(root));
            // The name of the destroying function comes in as `...` and is looked up in
            // Engine.Object. Game.ButtonClickCall is global and outlives the widget: without the
            // reset, the "button sound" case would leave `die` there for every button after it.
            Lua("kill = Engine.Object[...]; calls, late = 0, 0; Game.ButtonClickCall = function() "
                "end",
                std::string(kill));
            Lua(each.wiring);
            each.gesture();
            // Lets a delayed Destroy take effect, and gives hooks that come late the frames in
            // which they would show.
            Step(3);
            // Proves that the gesture reached the hook; otherwise the checks below could pass with
            // nothing tested. The count is a minimum because several cases wire `die` more than
            // once.
            EXPECT_GE(Lua<int>("return calls"), 1);
            EXPECT_EQ(Lua<int>("return late"), 0) << "no call once the widget is gone";
            EXPECT_FALSE(root);
            // Also keeps the cases apart: nearly all widgets share one spot on the screen, so a
            // leftover could take the next case's clicks.
            EXPECT_TRUE(canvas->Owner().Children().empty()) << "nothing of it is left";
            const std::lock_guard lock(mutex);
            EXPECT_THAT(errors, testing::IsEmpty());
            // Emptied for each case, so that an error is reported under the case that caused it
            // and not again under the next.
            errors.clear();
            TakeErrors("");
        }
    }
}

}  // namespace
