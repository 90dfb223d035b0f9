#include "engine/toolkit/table_view.h"
#include "engine/toolkit/image.h"
#include "toolkit_test.h"

namespace {

using namespace Engine;
using Life = TableViewCell::LifeCycle;

/// A 300 × 200 view in the middle of the screen over a table whose cells alternate between two
/// templates and lengths of 50 and 100, with a data source, delegate and click handler that note
/// what they are asked and told.
class TableViewTest : public Testing::ToolkitTest,
                      public TableViewDataSource,
                      public TableViewDelegate,
                      public TableViewClickHandler {
protected:
    TableViewTest() {
        const Ref<Image> frame = Add<Image>("table");
        frame->Layout().SetSizeDelta({300, 200});
        view = frame->Owner().AddComponent<ScrollRect>();
        view->horizontal = false;
        view->inertia = false;
        view->movementType = ScrollRect::Movement::Unrestricted;
        content = &Rect("content", &frame->Owner());
        content->SetAnchorMin({0, 1});
        content->SetAnchorMax({1, 1});
        content->SetPivot({0.5f, 1});
        content->SetSizeDelta({0, 0});
        view->content = content;
        for (const char* name : {"short", "long"}) {
            const Ref<Image> cell = Add<Image>(name);
            cell->Owner().SetActive(false);
            templates.push_back(&cell->Owner());
        }
        table = frame->Owner().AddComponent<TableView>();
        Step();  // started without data, so that each test reloads it
        table->dataSource = this;
        table->delegate = this;
        table->clickHandler = this;
    }

    int NumberOfCellsInTableView(TableView&) override { return count; }
    float LengthForCellInTableView(TableView&, int index) override {
        return index % 2 == 0 ? 50.0f : 100.0f;
    }
    Ref<TableViewCell> CellAtIndexInTableView(TableView& t, int index) override {
        ++made;
        if (onCell) onCell(index);
        return t.ReuseOrCreateCell(*templates[std::size_t(index % 2)], life, true);
    }
    int NumberOfColumnPerRow(TableView&, int) override { return columns; }
    void CellAtIndexInTableViewWillAppear(TableView&, int index) override {
        told += "+" + std::to_string(index) + " ";
    }
    void CellAtIndexInTableViewDidDisappear(TableView& t, int index) override {
        told += "-" + std::to_string(index) + (t.CellAtIndex(index) ? "" : "?") + " ";
    }
    void TableViewOnPointerClickCellAt(TableView&, int index) override {
        told += "click" + std::to_string(index) + " ";
    }
    std::string Told() { return std::exchange(told, ""); }
    void ScrollTo(float top) {
        content->SetAnchoredPosition({0, top});
        Step();
    }

    Ref<ScrollRect> view;
    RectLayout* content = nullptr;
    Ref<TableView> table;
    std::vector<Ref<SceneObject>> templates;
    int count = 100, columns = 1, made = 0;
    Life life = Life::RecycleWhenDisappear;
    std::function<void(int)> onCell;
    std::string told;
};

TEST_F(TableViewTest, LoadsOnlyTheRowsInViewAtTheirLengths) {
    table->ReloadData();
    EXPECT_EQ(content->SizeDelta().y, 50 * 75 * 2) << "half the cells 50 long, half 100";
    EXPECT_EQ(Told(), "+0 +1 +2 ") << "0..50, 50..150, 150..200";
    const Ref<TableViewCell> second = table->CellAtIndex(1);
    EXPECT_EQ(second->Owner().name.substr(0, 4), "long");
    EXPECT_EQ(Box(*second).SizeDelta(), (Vector2{300, 100}));
    EXPECT_EQ(Box(*second).AnchoredPosition(), (Vector2{0, -50}));
    ScrollTo(160);
    EXPECT_EQ(Told(), "-1 -0 +3 +4 +5 ") << "each notice while the cell can still be looked up";
    ScrollTo(150 * 40);
    EXPECT_EQ(table->CellAtIndex(80)->Index(), 80);
}

TEST_F(TableViewTest, CellsAreReusedByTemplateAndTheirLifeCycle) {
    table->ReloadData();
    const int first = made;
    for (int i = 1; i <= 20; ++i) ScrollTo(float(i) * 150);
    EXPECT_LE(content->ChildCount(), 6) << "a few objects for each template, reused";
    EXPECT_GE(made, first + 40);
    count = 1;
    table->ReloadData();
    EXPECT_GE(table->CachedCellCount(), 2);
    const int objects = content->ChildCount();
    table->DestroyCachedReusableCells();
    Step();
    EXPECT_EQ(table->CachedCellCount(), 0);
    EXPECT_LT(content->ChildCount(), objects);
    count = 100;

    life = Life::DestroyWhenDisappear;
    table->ReloadData();
    Step();
    const int before = content->ChildCount();
    ScrollTo(600);
    ScrollTo(1200);
    Step();
    EXPECT_LE(content->ChildCount(), before + 3) << "those that left were destroyed";
    EXPECT_EQ(table->CachedCellCount(), 0);

    life = Life::RecycleWhenReload;
    table->ReloadData();
    ScrollTo(0);
    EXPECT_EQ(table->CachedCellCount(), 0) << "kept aside until the next reload";
    table->ReloadData();
    EXPECT_GT(table->CachedCellCount(), 0);
}

TEST_F(TableViewTest, GridRowsAlignTheirShortLastRow) {
    count = 5;
    columns = 2;
    table->ReloadData();
    EXPECT_EQ(Box(*table->CellAtIndex(3)).AnchoredPosition(), (Vector2{150, -100}));
    ScrollTo(100);
    EXPECT_EQ(Box(*table->CellAtIndex(4)).AnchoredPosition(), (Vector2{0, -200}))
        << "rows are as long as their longest cell; the last stands left";
}

TEST_F(TableViewTest, ADragCancelsTheCellsClickUnlessKept) {
    table->ReloadData();
    Told();
    Click({960, 620});
    EXPECT_EQ(Told(), "click0 ");
    Drag({960, 620}, {960, 590}, 3);
    EXPECT_THAT(Told(), testing::Not(testing::HasSubstr("click")));
    table->keepClickEvenIfBeginDrag = true;
    ScrollTo(0);
    Told();
    Drag({960, 620}, {960, 600}, 2);
    EXPECT_THAT(Told(), testing::HasSubstr("click0"));
}

TEST_F(TableViewTest, AnAnswerMayReloadTheTable) {
    onCell = [this](int index) {
        if (index != 1) return;
        onCell = nullptr;
        count = 2;
        table->ReloadData();
    };
    table->ReloadData();
    EXPECT_EQ(table->CellCount(), 2);
    EXPECT_TRUE(table->CellAtIndex(0));
    EXPECT_TRUE(table->CellAtIndex(1));
    EXPECT_FALSE(table->CellAtIndex(2));
}

}  // namespace
