/*
 * Drives toggles, sliders, scrollbars, lists, dropdowns, input fields and immediate buttons
 * through simulated input and checks their values, layouts and events. Controls sit at the canvas
 * centre, (960, 540), unless a test moves them, so pointer positions follow from their sizes.
 * Input is queued first and takes effect in the next Step; Click and Drag are short forms for
 * whole gestures.
 */
#include "engine/toolkit/dropdown.h"
#include "engine/toolkit/image.h"
#include "engine/toolkit/immediate.h"
#include "engine/toolkit/input_field.h"
#include "engine/toolkit/layout_group.h"
#include "engine/toolkit/scroll_rect.h"
#include "engine/toolkit/toggle.h"
#include "toolkit_test.h"

namespace {

using namespace Engine;
using Movement = ScrollRect::Movement;

class ControlsTest : public Testing::ToolkitTest {
protected:
    /// A control on an image, so that it takes hits, under `parent` (the canvas unless given).
    template <class T>
    Ref<T> Control(const char* name, Vector2 size, SceneObject* parent = nullptr) {
        const Ref<Image> image = Add<Image>(name, parent);
        image->Layout().SetSizeDelta(size);
        return image->Owner().AddComponent<T>();
    }

    /// A 200 × 200 view on a 200 × 600 list whose top edge starts at the view's.
    Ref<ScrollRect> List(Movement movement, bool inertia = false) {
        const Ref<ScrollRect> view = Control<ScrollRect>("view", {200, 200});
        view->Owner().AddComponent<RectMask>();
        RectLayout& content = Rect("content", &view->Owner());
        // Anchors and pivot all lie at the top centre, so the anchored y is 0 when the top edges
        // meet and grows as the list moves up.
        content.SetAnchorMin({0.5f, 1});
        content.SetAnchorMax({0.5f, 1});
        content.SetPivot({0.5f, 1});
        content.SetSizeDelta({200, 600});
        view->content = &content;
        view->horizontal = false;
        view->movementType = movement;
        view->inertia = inertia;
        return view;
    }
    // How far the list has moved up: 0 at its start and 600 - 200 = 400 at its end. Negative
    // values mean it was pulled down past its top edge.
    static float Top(const ScrollRect& view) { return view.content->AnchoredPosition().y; }
};

TEST_F(ControlsTest, TogglesInAGroupTakeTurns) {
    const Ref<ToggleGroup> group = Rect("group").Owner().AddComponent<ToggleGroup>();
    Ref<Toggle> toggles[2];
    for (int i = 0; i < 2; ++i) {
        toggles[i] = Control<Toggle>("toggle", {100, 100}, &group->Owner());
        // The centres are 200 apart and the toggles 100 wide, so a click at 860 can only hit the
        // first.
        Box(*toggles[i]).SetPosition({860.0f + 200 * float(i), 540, 0});
        toggles[i]->graphic = Add<Image>("mark", &toggles[i]->Owner());
        toggles[i]->SetGroup(group);
    }
    std::vector<bool> told;
    // Added after the grouping, so it hears only of the switch-off caused by the first click. The
    // later clicks change the other toggle and add nothing.
    toggles[1]->onValueChanged.Add([&](bool on) { told.push_back(on); });
    EXPECT_FALSE(toggles[0]->IsOn()) << "a group keeps only the last one on";
    EXPECT_EQ(toggles[0]->graphic->Tint().a, 0);
    Click({860, 540});
    EXPECT_TRUE(toggles[0]->IsOn());
    EXPECT_FALSE(toggles[1]->IsOn());
    Click({860, 540});
    EXPECT_TRUE(toggles[0]->IsOn()) << "the one that is on cannot be switched off";
    group->allowSwitchOff = true;
    Click({860, 540});
    EXPECT_FALSE(toggles[0]->IsOn());
    EXPECT_EQ(told, (std::vector<bool>{false}));
}

TEST_F(ControlsTest, ASliderFollowsThePointerWithinItsBounds) {
    const Ref<Slider> slider = Control<Slider>("slider", {200, 20});
    slider->handleRect = &Rect("handle", &slider->Owner());
    slider->fillRect = &Rect("fill", &slider->Owner());
    slider->SetMaxValue(10);
    slider->wholeNumbers = true;
    std::vector<float> told;
    slider->onValueChanged.Add([&](float value) { told.push_back(value); });
    // The slider spans x from 860 to 1060. The press is 60 of 200 along, which is 0.3 of the range
    // up to 10, hence 3.
    Input().Press({920, 540});
    Step();
    EXPECT_EQ(slider->Value(), 3);
    Drag({920, 540}, {1200, 540});
    EXPECT_EQ(slider->Value(), 10) << "held at the maximum";
    EXPECT_EQ(slider->handleRect->AnchorMin(), (Vector2{1, 0}));
    EXPECT_EQ(slider->fillRect->AnchorMax(), (Vector2{1, 1}));
    // Only the ends are checked, since the values between depend on the steps Drag takes.
    EXPECT_EQ(told.front(), 3);
    EXPECT_EQ(told.back(), 10);

    slider->direction = SlideDirection::RightToLeft;
    // Now measured from the right edge: 1 - 0.3 gives 7 for the same point.
    Click({920, 540});
    EXPECT_EQ(slider->Value(), 7);
    // Leaves a range of zero, where dividing by the range would give 0 / 0.
    slider->SetMinValue(10);
    EXPECT_EQ(slider->NormalizedValue(), 0) << "equal bounds give no NaN";
}

TEST_F(ControlsTest, AScrollbarHandleMovesWithItsGrip) {
    const Ref<Scrollbar> bar = Control<Scrollbar>("bar", {200, 20});
    bar->handleRect = &Rect("handle", &bar->Owner());
    bar->SetSize(0.2f);
    // The handle is 0.2 of 200, so 40 wide with 160 left to travel. It starts at 860 to 900 and is
    // gripped in its middle; 80 further on is 80 / 160 = 0.5. Its left anchor is then 0.5 × 0.8 =
    // 0.4.
    Drag({880, 540}, {960, 540});
    EXPECT_FLOAT_EQ(bar->Value(), 0.5f);
    EXPECT_FLOAT_EQ(bar->handleRect->AnchorMin().x, 0.4f);
    bar->numberOfSteps = 3;
    // With three steps there are two gaps: 0.3 × 2 = 0.6 rounds to 1, and 1 / 2 is 0.5.
    bar->SetValue(0.3f);
    EXPECT_EQ(bar->Value(), 0.5f) << "three steps: 0, 0.5 and 1";
}

TEST_F(ControlsTest, TheThreeMovementsTreatTheEdgesDifferently) {
    // The pointer is dragged from y 540 to toY; low and high bound where the list's top may then
    // be.
    struct Case {
        Movement movement;
        float toY;
        float low, high;
    };
    // The pointer moves 100 in four parts of 25. The first part only begins the drag, so the list
    // follows for 75. Clamped stops at the edge, Unrestricted goes 75 past it, and Elastic shows
    // the same 75 damped to about 34.2.
    for (const Case& c : {Case{Movement::Clamped, 640, 75, 75}, Case{Movement::Clamped, 440, 0, 0},
                          Case{Movement::Unrestricted, 440, -75, -75},
                          Case{Movement::Elastic, 440, -34.2f, -34.19f}}) {
        const Ref<ScrollRect> view = List(c.movement);
        Input().Press({960, 540});
        Step();
        for (int i = 1; i <= 4; ++i) {
            Input().Move({960, Lerp(540.0f, c.toY, float(i) / 4)});
            Step();
        }
        EXPECT_GE(Top(*view), c.low) << int(c.movement) << " to " << c.toY;
        EXPECT_LE(Top(*view), c.high) << int(c.movement) << " to " << c.toY;
        Input().Release();
        Step();
        // Time for the elastic list to return. Inertia is off here, so the other two have no
        // reason to move.
        Advance(1);
        if (c.movement == Movement::Elastic) {
            EXPECT_NEAR(Top(*view), 0, 0.01f) << "it springs back";
        } else {
            EXPECT_GE(Top(*view), c.low);
        }
        // Each case puts its view in the same place, so the old one must be gone before the next
        // press.
        view->Owner().DestroyImmediate();
    }
}

TEST_F(ControlsTest, AFlungListGlidesAndStops) {
    const Ref<ScrollRect> view = List(Movement::Elastic, true);
    const Ref<Scrollbar> bar = Control<Scrollbar>("bar", {20, 200});
    bar->handleRect = &Rect("handle", &bar->Owner());
    // Makes the bar's value 1 at the top, the same sense as the list's normalized position, which
    // lets the two be compared below.
    bar->direction = SlideDirection::BottomToTop;
    // Clear of the view, which ends at x 1060, so the drag meets the list alone.
    Box(*bar).SetPosition({1200, 540, 0});
    view->SetVerticalScrollbar(bar);
    Drag({960, 500}, {960, 580}, 2);
    const float released = Top(*view);
    Step(5);
    EXPECT_GT(Top(*view), released) << "it glides on";
    Advance(5);
    // An exact zero: the speed must be set to nothing in the end, not just shrink for ever.
    EXPECT_EQ(view->velocity, (Vector2{}));
    EXPECT_LE(Top(*view), 400) << "and ends within its edges";
    EXPECT_FLOAT_EQ(bar->Value(), view->NormalizedPosition().y);
    // The share of the list that is in view: 200 of 600.
    EXPECT_FLOAT_EQ(bar->Size(), 1.0f / 3);
}

TEST_F(ControlsTest, TheWheelScrollsTheListUnderThePointer) {
    const Ref<ScrollRect> view = List(Movement::Clamped);
    Input().Move({960, 540});
    Input().Wheel({0, 1});
    Step();
    EXPECT_EQ(Top(*view), 0) << "at the top already";
    // A negative wheel moves the list up by the same number of units. The normalized position runs
    // from 1 at the top to 0 at the end, so 30 of the 400 hidden units leave 1 - 30 / 400.
    Input().Wheel({0, -30});
    Step();
    EXPECT_EQ(Top(*view), 30);
    EXPECT_EQ(view->NormalizedPosition().y, 1 - 30.0f / 400);
}

TEST_F(ControlsTest, ADropdownListsItsOptionsAndTakesTheOneChosen) {
    const Ref<Dropdown> dropdown = Control<Dropdown>("dropdown", {200, 40});
    dropdown->captionText = Add<Text>("caption", &dropdown->Owner());
    const Ref<VerticalLayoutGroup> list = Add<VerticalLayoutGroup>("template", &dropdown->Owner());
    Box(*list).SetSizeDelta({200, 300});
    const Ref<Toggle> item = Control<Toggle>("item", {200, 100}, &list->Owner());
    Add<Text>("label", &item->Owner());
    // The template itself stays hidden; opening the dropdown shows a separate object, "Dropdown
    // List", placed directly under the canvas.
    list->Owner().SetActive(false);
    dropdown->listTemplate = &Box(*list);
    dropdown->options = {"甲", "乙", "丙"};
    int told = -1;
    dropdown->onValueChanged.Add([&](int value) { told = value; });
    // Made after the dropdown, so by order alone it would lie on top and take the click meant for
    // the list.
    const Ref<Button> below = Control<Button>("below", {400, 60});
    Box(*below).SetAnchoredPosition({0, -100});  // over the last option
    below->onClick.Add([] { ADD_FAILURE() << "the list is under what follows"; });

    Click({960, 540});
    ASSERT_TRUE(dropdown->IsShown());
    const Ref<SceneObject> shown = canvas->Owner().FindChild("Dropdown List");
    ASSERT_TRUE(shown);
    EXPECT_EQ(dynamic_cast<RectLayout&>(shown->GetTransform()).GetRect().Size(),
              (Vector2{200, 300}));
    // Items are named by index and option, counted from 0, so the third is Item 2.
    EXPECT_EQ(shown->FindChild("Item 2: 丙")->GetComponentInChildren<Text>()->GetText(), "丙");
    // The list covers y from 390 to 690 in three rows of 100. The last row is 390 to 490, and 440
    // is its middle, where the button also lies.
    Click({960, 440});
    EXPECT_EQ(told, 2);
    EXPECT_EQ(dropdown->captionText->GetText(), "丙");
    EXPECT_FALSE(dropdown->IsShown());
    // The reference itself turns false, because closing destroys the list and does not merely hide
    // it.
    EXPECT_FALSE(shown);
}

TEST_F(ControlsTest, AnInputFieldTakesWhatItsValidatorAllows) {
    const Ref<InputField> field = Control<InputField>("field", {300, 50});
    field->textComponent = Add<Text>("text", &field->Owner());
    std::vector<std::string> ended;
    field->onEndEdit.Add([&](const std::string& text) { ended.push_back(text); });
    // A limit of 0 means no limit.
    struct Case {
        InputField::ContentType type;
        int limit;
        const char* typed;
        const char* kept;
    };
    using Type = InputField::ContentType;
    // Each character is judged against the text kept so far: a minus passes only at the start, and
    // a second point or @ is dropped. Name also changes letters, raising the first of each word.
    // The limit of 3 counts characters, not their UTF-8 bytes.
    for (const Case& c : {Case{Type::IntegerNumber, 0, "-12a-3", "-123"},
                          Case{Type::DecimalNumber, 0, "1.5.2", "1.52"},
                          Case{Type::Alphanumeric, 0, "a_b 9", "ab9"},
                          Case{Type::Name, 0, "john  o'neil", "John O'neil"},
                          Case{Type::EmailAddress, 0, "a@@b..c", "a@b.c"},
                          Case{Type::Standard, 3, "你好吗朋友", "你好吗"}}) {
        field->contentType = c.type;
        field->characterLimit = c.limit;
        field->SetText("");
        Click({960, 540});
        ASSERT_TRUE(field->IsFocused());
        Input().Type(c.typed);
        Step();
        EXPECT_EQ(field->GetText(), c.kept) << c.typed;
        EXPECT_EQ(field->textComponent->GetText(), c.kept);
        // Enter ends the edit and drops the focus, which is why each case clicks the field again.
        // Six cases give six calls of onEndEdit.
        Input().PressKey(UiInput::Key::Enter);
        Step();
        EXPECT_FALSE(field->IsFocused());
    }
    EXPECT_EQ(ended.size(), 6u);

    field->contentType = Type::Standard;
    field->characterLimit = 0;
    // The hook returns what to insert in place of the added character; an empty string refuses it.
    field->onValidateInput = [](const std::string&, int, const std::string& added) {
        return added == "x" ? std::string() : added;
    };
    field->SetText("");
    Click({960, 540});
    // The hook leaves "ab" of these four, and the Backspace in the same frame then takes the b, so
    // typed text is applied before the key.
    Input().Type("axbx");
    Input().PressKey(UiInput::Key::Backspace);
    Step();
    EXPECT_EQ(field->GetText(), "a");
}

TEST_F(ControlsTest, AnImmediateButtonClicksInTheFrameOfTheRelease) {
    // Written with its namespace because the fixture has a helper that is also called Rect.
    const Engine::Rect box{100, 100, 200, 50};
    std::vector<bool> clicks;
    for (const bool down : {true, true, false, false}) {
        down ? Input().Press({150, 120}) : Input().Release();
        Step();
        // Called after the Step, so it sees that frame's pointer. It gives true only in the third
        // frame, when the pointer goes from down to up over the box.
        clicks.push_back(Immediate::Button(box, "按钮"));
    }
    EXPECT_EQ(clicks, (std::vector<bool>{false, false, true, false}));
    // One box of four vertices although the button was made four times: only the last frame's
    // geometry is kept.
    EXPECT_EQ(Immediate::Shapes().vertices.size(), 4u);
    EXPECT_EQ(Immediate::Glyphs().vertices.size(), 8u) << "two glyphs";
    EXPECT_EQ(Immediate::Glyphs().vertices[0].color, Immediate::CurrentStyle().text);
}

}  // namespace
