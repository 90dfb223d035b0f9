/*
 * Scrolls two kinds of long list, a grid and a table view, and checks that a frame costs about the
 * same for a million entries as for a thousand. The builders assemble a canvas, a scroll view and
 * a hidden template, then run three frames. The scroll functions set the content's position
 * directly and step one frame. Further counts expect no allocations, and no new cell objects for
 * the table, once enough frames have been scrolled to warm up.
 */
#include "engine/motion/types.h"
#include "engine/scene/frame.h"
#include "engine/scene/scene.h"
#include "engine/toolkit/canvas.h"
#include "engine/toolkit/image.h"
#include "engine/toolkit/table_view.h"
#include "engine/toolkit/types.h"
#include "engine/toolkit/ui_input.h"
#include "host/ui/grid_list.h"
#include "host/ui/types.h"
#include "support/goals.h"

namespace {

using namespace Engine;

/// A 400 × 600 scroll view with a vertical grid list of `count` items, 4 to a row and 14 rows of
/// item objects, filled by a host function that counts its calls.
Ref<Corvane::UIVertical> BuildList(int count) {
    Bench::Declare({DeclareMotionTypes, DeclareToolkitTypes, Corvane::DeclareUiTypes});
    UiInput::Manual().screenSize = {1920, 1080};
    const Ref<SceneObject> canvas = SceneObject::Create("Canvas");
    canvas->AddComponent<Canvas>();
    const Ref<SceneObject> view = SceneObject::Create("view", canvas.Get(), TypeOf<RectLayout>());
    view->AddComponent<Image>()->Layout().SetSizeDelta({400, 600});
    const Ref<ScrollRect> scroll = view->AddComponent<ScrollRect>();
    const Ref<SceneObject> mask = SceneObject::Create("Mask", view.Get(), TypeOf<RectLayout>());
    // The transform is a RectLayout because the object was created with that type; the cast by
    // reference would throw otherwise. Anchors from 0 to 1 with no size of its own stretch the
    // mask over the whole 400 × 600 view.
    RectLayout& maskLayout = dynamic_cast<RectLayout&>(mask->GetTransform());
    maskLayout.SetAnchorMin({0, 0});
    maskLayout.SetAnchorMax({1, 1});
    maskLayout.SetSizeDelta({0, 0});
    maskLayout.SetPivot({0, 1});
    const Ref<SceneObject> list = SceneObject::Create("List", mask.Get(), TypeOf<RectLayout>());
    RectLayout& listLayout = dynamic_cast<RectLayout&>(list->GetTransform());
    listLayout.SetAnchorMin({0, 1});
    listLayout.SetAnchorMax({0, 1});
    scroll->content = &listLayout;
    scroll->viewport = &maskLayout;
    // With no inertia and no limits on movement, the content stays where ScrollFrame puts it.
    scroll->inertia = false;
    scroll->movementType = ScrollRect::Movement::Unrestricted;
    const Ref<SceneObject> item = SceneObject::Create("item", canvas.Get(), TypeOf<RectLayout>());
    item->AddComponent<Image>();
    // Only a template for the grid's items, so it is switched off itself.
    item->SetActive(false);
    const Ref<Corvane::UIVertical> grid = view->AddComponent<Corvane::UIVertical>();
    grid->offsetY = 10;
    // Four items of width 100 fill the view's width of 400. A row takes 50 plus the gap of 10, so
    // ten rows fit into the height of 600, and 14 rows of objects leave some to spare.
    grid->Init(100, 50, 4, 14, item);
    // Static because the grid may call the function after BuildList has returned, when a local
    // would be gone.
    static int fills = 0;
    grid->InitList(count, Function::Wrap([](Arguments) {
                       ++fills;
                       return Value();
                   }));
    for (int i = 0; i < 3; ++i) Frame::Step(1.0 / 60);
    return grid;
}

/// Moves the list on by a row and a half each frame, over the first 200 rows and back to the
/// top, so that each frame moves a few rows of items.
void ScrollFrame(Corvane::UIVertical& grid, int& frame) {
    // Rows are 60 high, so 90 is a row and a half and 12,000 is 200 rows. Frame 133 is at 11,970,
    // and frame 134 wraps round to 60. Even 1,000 items make 250 rows, so both list sizes scroll
    // through the same range without reaching the end.
    const float y = float((frame++ * 90) % 12000);
    grid.itemParent->SetAnchoredPosition({0, y});
    Frame::Step(1.0 / 60);
}

Bench::Run Scrolling(int count) {
    return [count](benchmark::State& state) {
        // Building the list and clearing the scene lie outside the loop over `state` and are not
        // timed.
        const Ref<Corvane::UIVertical> grid = BuildList(count);
        int frame = 0;
        for (auto _ : state) ScrollFrame(*grid, frame);
        Scene::Clear();
        Frame::Step(1.0 / 60);
    };
}

double ScrollingAllocations() {
    const Ref<Corvane::UIVertical> grid = BuildList(1000000);
    int frame = 0;
    // Ten frames first, so that what the list sets up on its first moves is not counted. `frame`
    // runs on, and the measured frames continue from there.
    for (int i = 0; i < 10; ++i) ScrollFrame(*grid, frame);
    const double allocations = Bench::Allocations([&] {
        for (int i = 0; i < 20; ++i) ScrollFrame(*grid, frame);
    });
    Scene::Clear();
    Frame::Step(1.0 / 60);
    return allocations;
}

/// Cells of two lengths from one template, answered in C++.
struct Cells final : TableViewDataSource {
    int count = 0;
    Ref<SceneObject> cellTemplate;

    int NumberOfCellsInTableView(TableView&) override { return count; }
    float LengthForCellInTableView(TableView&, int index) override {
        // Worked out from the index alone, so a million cells need no stored lengths. Three cells
        // in a row take 80 + 40 + 40 = 160.
        return index % 3 == 0 ? 80.0f : 40.0f;
    }
    Ref<TableViewCell> CellAtIndexInTableView(TableView& table, int) override {
        // All indexes share one template, so a cell that has scrolled out of view can serve any
        // other index.
        return table.ReuseOrCreateCell(*cellTemplate,
                                       TableViewCell::LifeCycle::RecycleWhenDisappear, true);
    }
};

/// A 400 × 600 table view of `count` cells, reloaded and warm.
Ref<TableView> BuildTable(int count, Cells& cells) {
    Bench::Declare({DeclareMotionTypes, DeclareToolkitTypes, Corvane::DeclareUiTypes});
    UiInput::Manual().screenSize = {1920, 1080};
    const Ref<SceneObject> canvas = SceneObject::Create("Canvas");
    canvas->AddComponent<Canvas>();
    const Ref<SceneObject> view = SceneObject::Create("view", canvas.Get(), TypeOf<RectLayout>());
    view->AddComponent<Image>()->Layout().SetSizeDelta({400, 600});
    const Ref<ScrollRect> scroll = view->AddComponent<ScrollRect>();
    scroll->inertia = false;
    scroll->movementType = ScrollRect::Movement::Unrestricted;
    const Ref<SceneObject> content =
        SceneObject::Create("content", view.Get(), TypeOf<RectLayout>());
    // Stretches over the view's width and hangs from its top edge, so a growing y moves later
    // cells into view.
    auto& layout = dynamic_cast<RectLayout&>(content->GetTransform());
    layout.SetAnchorMin({0, 1});
    layout.SetAnchorMax({1, 1});
    layout.SetPivot({0.5f, 1});
    layout.SetSizeDelta({0, 0});
    scroll->content = &layout;
    // The count and the template must be set before ReloadData, which asks the data source for
    // them. The table holds a plain pointer to `cells`, so the caller's object has to stay alive
    // as long as the table is used.
    cells.count = count;
    cells.cellTemplate = SceneObject::Create("cell", canvas.Get(), TypeOf<RectLayout>());
    cells.cellTemplate->AddComponent<Image>();
    cells.cellTemplate->SetActive(false);
    const Ref<TableView> table = view->AddComponent<TableView>();
    table->dataSource = &cells;
    table->ReloadData();
    for (int i = 0; i < 3; ++i) Frame::Step(1.0 / 60);
    return table;
}

void ScrollTable(TableView& table, int& frame) {
    // Frame 114 is at 7,980 and frame 115 wraps to 50. A thousand cells are 53,360 long, so both
    // table sizes stay well inside their content.
    const float y = float((frame++ * 70) % 8000);
    table.GetScrollRect()->content->SetAnchoredPosition({0, y});
    Frame::Step(1.0 / 60);
}

Bench::Run TableScrolling(int count) {
    return [count](benchmark::State& state) {
        Cells cells;
        const Ref<TableView> table = BuildTable(count, cells);
        int frame = 0;
        for (int i = 0; i < 200; ++i) ScrollTable(*table, frame);  // every cell object made
        for (auto _ : state) ScrollTable(*table, frame);
        Scene::Clear();
        Frame::Step(1.0 / 60);
    };
}

double TableScrollingAllocations() {
    Cells cells;
    const Ref<TableView> table = BuildTable(1000000, cells);
    int frame = 0;
    // Two hundred frames go beyond the wrap at frame 115, so the jump back to the top is also
    // behind the table when counting starts.
    for (int i = 0; i < 200; ++i) ScrollTable(*table, frame);
    const double allocations = Bench::Allocations([&] {
        for (int i = 0; i < 20; ++i) ScrollTable(*table, frame);
    });
    Scene::Clear();
    Frame::Step(1.0 / 60);
    return allocations;
}

double TableScrollingCells() {
    Cells cells;
    const Ref<TableView> table = BuildTable(1000000, cells);
    int frame = 0;
    for (int i = 0; i < 200; ++i) ScrollTable(*table, frame);
    // Cells are children of the content, so a new cell object raises this number while a reused
    // one does not.
    const int before = table->GetScrollRect()->content->ChildCount();
    for (int i = 0; i < 20; ++i) ScrollTable(*table, frame);
    const int made = table->GetScrollRect()->content->ChildCount() - before;
    Scene::Clear();
    Frame::Step(1.0 / 60);
    return made;
}

// A thousand times as many cells may cost at most half as much time again, which rules out work
// per frame that grows with the whole table.
const Bench::Ratio tableScrolling("A frame scrolling a table view of 1,000,000 cells",
                                  TableScrolling(1000000), "the same with 1,000 cells",
                                  TableScrolling(1000), 1.5);
const Bench::Count tableCells("Cell objects made in 20 frames scrolling that table, once warm",
                              TableScrollingCells, 0);
const Bench::Count tableMemory("Allocations in 20 frames scrolling that table, once warm",
                               TableScrollingAllocations, 0);

const Bench::Ratio scrolling("A frame scrolling a grid list of 1,000,000 items", Scrolling(1000000),
                             "the same with 1,000 items", Scrolling(1000), 1.5);
const Bench::Count scrollingMemory("Allocations in 20 frames scrolling that list, once warm",
                                   ScrollingAllocations, 0);

}  // namespace
