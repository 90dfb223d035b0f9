#pragma once

#include <vector>

#include "engine/toolkit/scroll_rect.h"

namespace Engine {

class TableView;

/// The part of a cell object that the table view keeps: which cell it shows and what it was made
/// from. It passes presses and clicks on to its table view.
class TableViewCell : public Behaviour,
                      public PointerDownHandler,
                      public PointerUpHandler,
                      public PointerClickHandler {
public:
    enum class LifeCycle {
        RecycleWhenDisappear = 0,  ///< Back to its template's cache once it scrolls away.
        RecycleWhenReload = 1,     ///< Kept aside when it scrolls away, cached at the next reload.
        DestroyWhenDisappear = 2,
    };

    int Index() const { return index; }

    void OnPointerDown(PointerEvent& event) override;
    void OnPointerUp(PointerEvent& event) override;
    void OnPointerClick(PointerEvent& event) override;

private:
    friend class TableView;

    WeakRef<TableView> table;
    const SceneObject* madeFrom = nullptr;  ///< Only compared, never followed.
    LifeCycle lifeCycle = LifeCycle::RecycleWhenDisappear;
    bool autoResize = true;
    int index = -1;
};

/// What a table view asks of its data.
struct TableViewDataSource {
    virtual int NumberOfCellsInTableView(TableView& table) = 0;
    /// The length along the scroll axis.
    virtual float LengthForCellInTableView(TableView& table, int index) = 0;
    /// A cell object, which `ReuseOrCreateCell` gives.
    virtual Ref<TableViewCell> CellAtIndexInTableView(TableView& table, int index) = 0;
    /// Columns of a grid's row; 1 for a list.
    virtual int NumberOfColumnPerRow(TableView&, int) { return 1; }
    /// 0 right, 1 centre, 2 left: where the cells of a short last row stand.
    virtual int AlignmentOfCellsAtLastRow(TableView&) { return 2; }
};

/// What a table view tells as cells come and go.
struct TableViewDelegate {
    virtual void CellAtIndexInTableViewWillAppear(TableView&, int) {}
    virtual void CellAtIndexInTableViewDidDisappear(TableView&, int) {}
};

struct TableViewClickHandler {
    virtual void TableViewOnPointerDownCellAt(TableView&, int) {}
    virtual void TableViewOnPointerClickCellAt(TableView&, int) {}
    virtual void TableViewOnPointerUpCellAt(TableView&, int) {}
};

/// A list or grid of cells of varying length in the scroll rect on its own object, scrolling
/// vertically, that keeps only the rows in view loaded. Cells come from templates and are reused:
/// each cached by the template it was made from, and recycled or destroyed by its life cycle. The
/// content's top edge is the list's start; rows lie below it, each as long as its longest cell.
///
/// Scrolling looks up the rows in view by bisection, so its cost does not grow with the number of
/// cells, and a warm cache makes no objects. A drag that begins on the table cancels the click
/// that its press started, unless `keepClickEvenIfBeginDrag` is set. The data source may reload the
/// table from within its answers; that reload wins. Main thread only.
class TableView : public Behaviour, public BeginDragHandler, public EndDragHandler {
public:
    bool keepClickEvenIfBeginDrag = false;

    TableViewDataSource* dataSource = nullptr;
    TableViewDelegate* delegate = nullptr;
    TableViewClickHandler* clickHandler = nullptr;

    /// Asks for the count and the lengths again and shows the cells in view.
    void ReloadData();
    /// A cell from the cache of `cellTemplate`, or a new copy of it; it gains a cell component if
    /// the template has none. Auto-resizing gives it the row's length and its column's width.
    Ref<TableViewCell> ReuseOrCreateCell(const SceneObject& cellTemplate,
                                         TableViewCell::LifeCycle lifeCycle, bool autoResize);
    /// The loaded cell that shows `index`, if there is one; during its disappearance notice, also
    /// the cell that is leaving.
    Ref<TableViewCell> CellAtIndex(int index) const;
    /// Destroys the cells that wait in the caches. Not virtual: a subclass may hide it, and the
    /// table view's own stays reachable through the base.
    void DestroyCachedReusableCells();
    int CachedCellCount() const;
    int CellCount() const { return count; }
    Ref<ScrollRect> GetScrollRect() const { return scrollRect; }

    void OnBeginDrag(PointerEvent& event) override;
    /// The event system ends a press that turns into a drag; with `keepClickEvenIfBeginDrag` the
    /// cell is clicked here instead, when the drag ends over it.
    void OnEndDrag(PointerEvent& event) override;

protected:
    void Awake() override;
    void Start() override;
    void LateUpdate() override { Show(); }

private:
    friend class TableViewCell;

    struct Row {
        int first = 0, columns = 1;
        float start = 0, length = 0;
    };
    struct Loaded {
        int index;
        Ref<TableViewCell> cell;
    };

    /// Loads the rows that overlap the view and unloads the others.
    void Show();
    void Unload(std::size_t at);
    void HideCached();
    void Place(TableViewCell& cell, const Row& row, int column, int cellsInRow);
    RectLayout* Content() const;
    void CellPressed(int index);
    void CellReleased(int index);
    void CellClicked(int index);

    Ref<ScrollRect> scrollRect;
    std::vector<Row> rows;
    std::vector<Loaded> loaded;
    Loaded leaving{-1, nullptr};                ///< The cell whose disappearance is being told.
    std::vector<Ref<TableViewCell>> cached;     ///< Waiting for reuse.
    std::vector<Ref<TableViewCell>> keptAside;  ///< Waiting for the next reload.
    int count = 0;
    int firstRow = 0, lastRow = -1;  ///< The rows that are loaded.
    int reloads = 0;
    int pressedCell = -1;
};

}  // namespace Engine
