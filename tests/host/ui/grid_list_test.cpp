/*
 * Checks the vertical and horizontal lists, which show long data with a fixed set of item objects
 * and move those objects as the list scrolls. One templated fixture builds the scene for both, and
 * Lua starts a list through the controller or the grid itself. The refresher records the index of
 * every item it fills in the Lua table `filled`. Tests scroll by dragging or by setting the list's
 * anchored position, then step a frame so that the grid can react. They compare the recorded
 * indices with the window found from the items' places.
 */
#include "engine/toolkit/canvas.h"
#include "engine/toolkit/scroll_rect.h"
#include "host/ui/super_scroll_view_controller.h"
#include "ui_test.h"

namespace {

using namespace Engine;
using namespace Corvane;
using testing::HasSubstr;

/// A 220 × 200 scroll view at the middle of the screen with its "Mask/List", a list of `T`,
/// its controller, and an item template outside it. The refresher notes each index it fills.
template <class T>
class GridListTest : public Testing::UiTest {
protected:
    GridListTest() {
        view = Control<ScrollRect>("view", {640, 360}, {220, 200});
        RectLayout& mask = *SceneObject::Create("Mask", &view->Owner())->AddComponent<RectLayout>();
        // Filling the view with its origin at the top left, where the list's anchors are, so
        // that the list's local and anchored positions agree, as in the game's scenes.
        mask.SetAnchorMin({0, 0});
        mask.SetAnchorMax({1, 1});
        mask.SetSizeDelta({0, 0});
        mask.SetPivot({0, 1});
        mask.Owner().AddComponent<RectMask>();
        list = SceneObject::Create("List", &mask.Owner())->AddComponent<RectLayout>();
        list->SetAnchorMin({0, 1});
        list->SetAnchorMax({0, 1});
        view->content = list;
        view->viewport = &mask;
        // Without inertia and with unrestricted movement the list stays where a test puts it, even
        // far past its ends, and is not pulled back before the checks.
        view->inertia = false;
        view->movementType = ScrollRect::Movement::Unrestricted;
        grid = view->Owner().template AddComponent<T>();
        controller = view->Owner().template AddComponent<SuperScrollViewController>();
        item = Control<Image>("item", {0, 0}, {100, 50})->Owner();
        // The template itself is switched off and stands outside the list, so neither Shown nor
        // the child counts include it.
        item->SetActive(false);
        Name("controller", *controller);
        Name("grid", *grid);
        Name("template", *item);
        Lua("filled = {}; function refresh(item, index) filled[#filled + 1] = index end");
    }
    // Empties the table as it reads, so an empty text means that no item was filled since the last
    // call.
    std::string Filled() {
        return Lua<std::string>("local text = table.concat(filled, ' '); filled = {}; return text");
    }
    // Counts the active children, since spare item objects are switched off and kept, not
    // destroyed.
    int Shown() const {
        int shown = 0;
        for (SceneObject* child : list->Owner().Children()) shown += child->ActiveSelf();
        return shown;
    }
    /// The data indices that the items show, found from where they stand.
    std::set<int> Window() const {
        std::set<int> indices;
        for (int index = 0; index < grid->m_listCount; ++index) {
            if (grid->ItemAt(index)) indices.insert(index);
        }
        return indices;
    }

    Ref<ScrollRect> view;
    Ref<RectLayout> list;
    Ref<T> grid;
    Ref<SuperScrollViewController> controller;
    Ref<SceneObject> item;
};

using VerticalTest = GridListTest<UIVertical>;
using HorizontalTest = GridListTest<UIHorizontal>;

// Each cell takes 110 × 60 with its gaps. Thirteen items in two columns need 7 rows, so the list
// is 2 * 110 - 10 = 210 wide and 7 * 60 - 10 + 20 = 430 high. It makes 2 * 4 = 8 objects.
TEST_F(VerticalTest, SizesAndPlacesItsItems) {
    Lua("grid.columnCount = 2; grid.rowCount = 4; grid.itemWidth = 100; grid.itemHeight = 50\n"
        "grid.offsetX = 10; grid.offsetY = 10; grid.bottom = 20; grid.paddingY = -3\n"
        "controller:NewScroll(template, 13, refresh)");
    EXPECT_EQ(grid->m_createCount, 8);
    EXPECT_EQ(grid->rowSum, 7);
    EXPECT_EQ(list->SizeDelta(), (Vector2{210, 430})) << "the content and bottom";
    EXPECT_EQ(Filled(), "0 1 2 3 4 5 6 7");
    EXPECT_EQ(list->Owner().Children().size(), 8u) << "no more item objects than fit";
    // Item 5 is in column 5 % 2 = 1 and row 5 / 2 = 2, so x is 110 and y is paddingY less two rows
    // of 60.
    EXPECT_EQ(grid->ItemAt(5)->LocalPosition(), (Vector3{110, -3 - 120, 0}));
    EXPECT_EQ(grid->ItemAt(5)->Owner().name, "5");
    Lua("controller:ContinueScroll(13)");
    // The items themselves take 410: the first binding adds bottom, 410 + 20 = 430, and the
    // refresh adds 50 for 460.
    EXPECT_EQ(list->SizeDelta(), (Vector2{210, 460})) << "a refresh adds 50 in place of bottom";

    Lua("grid:SetOffset(10, 10)");
    EXPECT_EQ(grid->m_rectWidth, 110) << "one item short, as scenes expect";
}

TEST_F(VerticalTest, ScrollingMovesItemsToTheNewWindowAndStopsAtTheEnd) {
    Lua("grid:Init(100, 50, 2, 4, template); grid.offsetY = 10\n"
        "grid:InitList(101, function(item, index) refresh(item, index) end)");
    // Drops the indices of the first fill, so that `filled` holds what scrolling brings in from
    // here to the end of the test.
    Filled();
    Drag({640, 300}, {640, 440}, 7);  // up by 140: two rows
    const std::set<int> after = Window();
    EXPECT_EQ(after.size(), 8u);
    EXPECT_EQ(*after.begin(), grid->m_startIndex);
    EXPECT_GT(grid->m_startIndex, 0);
    EXPECT_EQ(list->Owner().Children().size(), 8u) << "items are moved, not made";

    // Far beyond the content, to show that the window stops at the data's end. It is counted back
    // from the last item, 101 - 8 = 93, so it may start in the middle of a row.
    list->SetAnchoredPosition({0, 100000});
    Step();
    EXPECT_EQ(Window(), (std::set<int>{93, 94, 95, 96, 97, 98, 99, 100}));
    EXPECT_EQ(grid->m_endIndex, 100);
    // Looks at every index filled since the drag began: the highest must be the last item, 100,
    // and never one past it.
    EXPECT_EQ(Lua<int>("local top = 0; for _, i in ipairs(filled) do top = math.max(top, i) end "
                       "return top"),
              100);
}

// The first list of 9 fills its 8 objects. Refreshing with 5 fills 0 to 4 again and switches the
// other three off. A count of 0 hides everything, and a negative count logs an error.
TEST_F(VerticalTest, ShortListsShowOnlyTheirItems) {
    Lua("grid:Init(100, 50, 2, 4, template)\n"
        "grid:InitList(9, refresh); grid:Refresh(5, refresh)");
    EXPECT_EQ(Shown(), 5);
    EXPECT_EQ(Filled(), "0 1 2 3 4 5 6 7 0 1 2 3 4") << "never an index past the data";
    list->SetAnchoredPosition({0, 300});
    Step();
    EXPECT_EQ(Filled(), "") << "every data item has its object already";
    Lua("grid:Refresh(0, refresh)");
    EXPECT_EQ(Shown(), 0);
    EXPECT_EQ(Window(), std::set<int>{});
    Lua("grid:Refresh(-1, refresh)");
    EXPECT_EQ(TakeErrors("列表有问题！"), 1);
}

// A line takes 50 + 10 = 60, and its exact end still belongs to it. So 120 gives the second line,
// index 1 * 3 = 3, while 120.5 gives the third, 2 * 3 = 6, and 600 gives the tenth, 9 * 3 = 27.
TEST_F(VerticalTest, FindsTheFirstLineFromThePosition) {
    Lua("grid:Init(100, 50, 3, 4, template); grid.offsetY = 10; grid:InitList(1000, refresh)");
    for (auto [position, start] :
         {std::pair{0.0f, 0}, {50.0f, 0}, {120.0f, 3}, {120.5f, 6}, {600.0f, 27}}) {
        EXPECT_EQ(grid->GetStartIndex(position), start) << position;
    }
    grid->itemHeight = 0;
    EXPECT_EQ(grid->GetStartIndex(10), 0) << "items that take no room";
}

TEST_F(VerticalTest, NeedsBothCountsAndItsList) {
    Lua("grid:Init(100, 50, 0, 4, template)");
    EXPECT_EQ(TakeErrors("横纵不能为0！"), 1);
    // The rejected Init logs its error without raising one, so InitList must refuse by itself to
    // run on a grid that was never set up.
    EXPECT_THAT(LuaFailure("grid:InitList(3, refresh)"), HasSubstr("InitData"));
    Lua("grid:Init(100, 50, 2, 4, template); grid.columnCount = 0");
    EXPECT_THAT(LuaFailure("grid:InitList(3, refresh)"), HasSubstr("columnCount"))
        << "no division by a count that Lua set to 0";
    // Refresh is a second way in and needs the same check on the count as InitList.
    EXPECT_THAT(LuaFailure("grid:Refresh(3, refresh)"), HasSubstr("columnCount"));
    list->Owner().Destroy();
    // The list is gone after this frame, so Init can no longer find it and names the path it
    // looked for.
    Step();
    EXPECT_THAT(LuaFailure("grid:Init(100, 50, 2, 4, template)"), HasSubstr("Mask/List"));
}

// At index 2 the refresher binds the list again with 6 items. That inner call fills 0 to 5, and
// the outer loop must then stop, not go on with 3 and the old count. Clearing `again` before the
// call keeps the refresher from nesting without end.
TEST_F(VerticalTest, TheRefresherMayRefreshOrDestroyTheListThatCallsIt) {
    Lua("grid:Init(100, 50, 2, 4, template)\n"
        "again = true; controller:NewScroll(template, 20, function(item, index)\n"
        "  filled[#filled + 1] = index\n"
        "  if index == 2 and again then again = false; controller:ContinueScroll(6) end\n"
        "end)");
    EXPECT_EQ(Filled(), "0 1 2 0 1 2 3 4 5") << "the inner binding stands";
    EXPECT_EQ(Shown(), 6);
    EXPECT_EQ(grid->m_listCount, 6);

    Lua("controller:NewScroll(template, 50, function(item, index) end)");
    // Scrolling by 130 passes two rows of 50 and brings in 8, 9, 10 and 11. The view is therefore
    // destroyed at the second of the four, while the grid is still in the middle of moving items.
    Lua("controller:SetRefeshDelegate(function(item, index)\n"
        "  if index == 9 then Engine.Object.Destroy(controller.sceneObject) end end)");
    list->SetAnchoredPosition({0, 130});
    Step(3);
    EXPECT_FALSE(grid);
}

// Each NewScroll adds a listener, so one scroll runs the grid's update twice. The first run moves
// the four items of two rows to 8 to 11, and the second must find them in place and fill nothing.
TEST_F(VerticalTest, TwoSetUpsAddTwoListenersButMoveEachItemOnce) {
    Lua("grid:Init(100, 50, 2, 4, template)\n"
        "controller:NewScroll(template, 40, refresh); controller:NewScroll(template, 40, refresh)");
    Filled();
    list->SetAnchoredPosition({0, 130});
    Step();
    EXPECT_EQ(Filled(), "8 9 10 11") << "two rows moved, once each";
}

// Items run down a column before the next one starts. Nine items in two rows need 5 columns, 5 *
// 110 - 10 = 540 wide, and 50 is added. Item 3 is in column 3 / 2 = 1 and row 3 % 2 = 1, hence x =
// 5 + 110 and y = -50.
TEST_F(HorizontalTest, LaysItemsOutInColumnsAndNamesThem) {
    Lua("grid:Init(100, 50, 3, 2, template); grid.offsetX = 10; grid.paddingX = 5\n"
        "controller:NewScroll(template, 9, refresh)");
    EXPECT_EQ(grid->rowSum, 5);
    EXPECT_EQ(list->SizeDelta(), (Vector2{540 + 50, 50 + 50}));
    EXPECT_EQ(grid->ItemAt(3)->LocalPosition(), (Vector3{5 + 110, -50, 0}));
    Filled();
    // Scrolling to the right moves the list to negative x. At 230, past two columns of 110, the
    // window would start at 4 and run to 9, so it is held back to end at the last item, 8.
    list->SetAnchoredPosition({-230, list->AnchoredPosition().y});
    Step();
    EXPECT_EQ(Window(), (std::set<int>{3, 4, 5, 6, 7, 8}));
    EXPECT_EQ(grid->ItemAt(8)->Owner().name, "8");
}

}  // namespace
