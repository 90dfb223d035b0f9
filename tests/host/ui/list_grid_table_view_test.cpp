/*
 * Drives a table view whose questions are answered from Lua through scrolling, reloading, dragging
 * and destruction, and compares the calls Lua received with those expected. The fixture sets the
 * table and its delegates up afresh for each test; the delegates append to the Lua list `told`,
 * which `Told` returns as one string and empties. A test changes the global `n`, the content's
 * position or a delegate, lets the table react, and reads just the calls made since its last
 * reading.
 */
#include "host/ui/list_grid_table_view.h"
#include "ui_test.h"

namespace {

using namespace Engine;
using Corvane::ListGridCell;
using Corvane::ListGridTableView;
using testing::HasSubstr;

/// A 300 × 200 table in the middle of the screen, answered by Lua: `n` cells 50 long, one
/// column, from the template `cell`, with each appearance and disappearance noted.
class ListGridTableViewTest : public Testing::UiTest {
protected:
    ListGridTableViewTest() {
        view = Control<ScrollRect>("table", {640, 360}, {300, 200});
        view->horizontal = false;
        view->inertia = false;
        content = SceneObject::Create("content", &view->Owner())->AddComponent<RectLayout>();
        // Anchored to the view's top edge, so a positive y moves the content up and brings later
        // rows into view.
        content->SetAnchorMin({0, 1});
        content->SetAnchorMax({1, 1});
        content->SetPivot({0.5f, 1});
        content->SetSizeDelta({0, 0});
        view->content = content;
        const Ref<Image> cell = Control<Image>("cell", {0, 0});
        cell->Owner().AddComponent<ListGridCell>();
        cell->Owner().SetActive(false);
        table = view->Owner().AddComponent<ListGridTableView>();
        Name("tv", *table);
        Name("cell", cell->Owner());
        // The count is read from `n` at each call, so a test resizes the table by setting `n` and
        // reloading. A `?` after an index marks a call that came without its object.
        Lua("n = 30; told = {}\n"
            "tv:SetCountLuaDelegate(function() return n end)\n"
            "tv:SetHeighttLuaDelegate(function(i) return 50 end)\n"
            "tv:SetNumberOfColumnPerRowDelegate(function(row) return 1 end)\n"
            "tv:SetNewObjectLuaDelegate(function(i) return cell end)\n"
            "tv:SetUpdateObjectLuaDelegate(function(o, i) "
            "told[#told + 1] = '+' .. i .. (o and '' or '?') end)\n"
            "tv:SetOnDisapareLuaDelegate(function(o, i) "
            "told[#told + 1] = '-' .. i .. (o and '' or '?') end)\n"
            "tv:SetOnScrolledToBottomLuaDelegate(function() told[#told + 1] = 'bottom' end)");
        Step();
    }
    std::string Told() {
        return Lua<std::string>("local text = table.concat(told, ' '); told = {}; return text");
    }

    Ref<ScrollRect> view;
    Ref<RectLayout> content;
    Ref<ListGridTableView> table;
};

TEST_F(ListGridTableViewTest, LuaAnswersEveryQuestion) {
    EXPECT_EQ(Told(), "+0 +1 +2 +3") << "filled as they appear, with their objects";
    // Offsets 120 to 320 are now in view, overlapping cells 2 (100 to 150) to 6 (300 to 350): 0
    // and 1 leave, 4 to 6 arrive.
    content->SetAnchoredPosition({0, 120});
    Step();
    EXPECT_EQ(Told(), "-1 -0 +4 +5 +6");
    content->SetAnchoredPosition({0, 0});
    Lua("n = 2; tv:ReloadData()");
    EXPECT_EQ(table->CellCount(), 2);
    EXPECT_THAT(Told(), HasSubstr("+0 +1"));
    // One name reaches two functions: called through `tv` it leaves the cached cells alone, while
    // `Engine.TableView`'s, given `tv` as its argument, drops them.
    Lua("tv:DestroyCachedReusableCells()");
    EXPECT_GT(table->CachedCellCount(), 0) << "the cache stays";
    Lua("Engine.TableView.DestroyCachedReusableCells(tv)");
    EXPECT_EQ(table->CachedCellCount(), 0) << "the table view's own empties it";
    EXPECT_TRUE(Lua<bool>(
        "return tv:NumberOfCellsInTableView(tv) == 2 and tv:LengthForCellInTableView(tv, 0) == 50 "
        "and tv:AlignmentOfCellsAtLastRow(tv) == 2 and tv:TableViewDragCellMovable(tv, 0) "
        "and tv:TableViewCameraForInteractive(tv) == nil"))
        << "Lua may ask the questions too";
}

TEST_F(ListGridTableViewTest, ADragPastTheEndTellsLuaOnce) {
    // Empties the log as it counts, so each call covers only the time since the one before.
    const auto bottoms = [this] {
        const std::string told = Told();
        int found = 0;
        for (std::size_t at = told.find("bottom"); at != std::string::npos;
             at = told.find("bottom", at + 1)) {
            ++found;
        }
        return found;
    };
    Drag({640, 300}, {640, 400}, 4);  // up, within the list
    EXPECT_EQ(bottoms(), 0);
    Lua("n = 5; tv:ReloadData()");
    content->SetAnchoredPosition({0, 50});  // the end of 250 in a view of 200
    Step();
    Drag({640, 400}, {640, 460}, 3);
    EXPECT_EQ(bottoms(), 1) << "pulled past the end";
    Advance(1);
    EXPECT_EQ(bottoms(), 0) << "once per drag";
    content->SetAnchoredPosition({0, 50});
    Step();
    // Dragging 20 down from the end at 50 leaves the offset near 30, so the release is not past
    // the end.
    Drag({640, 400}, {640, 380}, 2);
    EXPECT_EQ(bottoms(), 0) << "ended inside the list";
}

TEST_F(ListGridTableViewTest, CellClicksCallNothingWhateverTheFlag) {
    Told();
    for (bool keep : {false, true}) {
        table->keepClickEvenIfBeginDrag = keep;
        // The view's top edge is at y 460, so 430 and 415 both lie in the first 50-long cell.
        Click({640, 430});
        Drag({640, 430}, {640, 415}, 2);
    }
    EXPECT_EQ(Told(), "");
}

TEST_F(ListGridTableViewTest, AFillThatReloadsItsTableIsSafe) {
    // `again` is cleared before the nested reload, so the inner fill can't start another. The
    // count of 1 shows that the inner reload's `n` still holds once the outer fill has resumed.
    Lua("again = true; tv:SetUpdateObjectLuaDelegate(function(o, i)\n"
        "  told[#told + 1] = i\n"
        "  if again and i == 1 then again = false; n = 1; tv:ReloadData() end\n"
        "end); tv:ReloadData()");
    EXPECT_EQ(table->CellCount(), 1);
    // Each update call destroys the object it was given; the test then asks just that the reload
    // and two frames get through.
    Lua("tv:SetUpdateObjectLuaDelegate(function(o, i) Engine.Object.Destroy(o) end)"
        "n = 10; tv:ReloadData()");
    Step(2);
}

TEST_F(ListGridTableViewTest, ADestroyedTableRaisesAnErrorInLua) {
    // The Lua global `tv` outlives the table, so the call below reaches a destroyed object and
    // must fail with an error that says so.
    table->Owner().Destroy();
    Step();
    EXPECT_THAT(LuaFailure("tv:ReloadData()"), HasSubstr("destroyed"));
}

TEST_F(ListGridTableViewTest, AMissingAnswerIsAnError) {
    // Nil takes the delegate away; a reload then fails instead of treating the count as 0.
    Lua("tv:SetCountLuaDelegate(nil)");
    EXPECT_THAT(LuaFailure("tv:ReloadData()"), testing::Not(testing::IsEmpty()));
}

}  // namespace
