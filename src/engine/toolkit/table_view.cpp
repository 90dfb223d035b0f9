/*
 * Shows a long list through cells that are loaded just for the rows in view. Reloading asks the
 * data source for counts and lengths, lays out the rows and sizes the content; showing then finds
 * the visible rows, unloads cells outside them and asks the data source for the missing ones,
 * which it can take from the cache. Scrolling runs the showing step again. The data source and the
 * delegate may reload from within their calls, so both steps watch a reload number and stop when a
 * newer reload has taken over.
 */
#include "engine/toolkit/table_view.h"

#include <algorithm>

#include "engine/base/error.h"
#include "engine/scene/instantiate.h"

namespace Engine {

void TableViewCell::OnPointerDown(PointerEvent&) {
    if (table) table->CellPressed(index);
}

void TableViewCell::OnPointerUp(PointerEvent&) {
    if (table) table->CellReleased(index);
}

void TableViewCell::OnPointerClick(PointerEvent&) {
    if (table) table->CellClicked(index);
}

void TableView::Awake() {
    scrollRect = Owner().GetComponent<ScrollRect>();
    if (scrollRect) scrollRect->onValueChanged.Add(*this, [this](Vector2) { Show(); });
}

void TableView::Start() {
    if (dataSource) ReloadData();
}

RectLayout* TableView::Content() const {
    return scrollRect ? scrollRect->content.Get() : nullptr;
}

void TableView::ReloadData() {
    if (!dataSource) throw Error("the table view has no data source");
    const int reload = ++reloads;
    while (!loaded.empty()) {
        Unload(loaded.size() - 1);
        if (reload != reloads) return;
    }
    // Cells set to recycle on reload wait in `keptAside` until now; from here on
    // `ReuseOrCreateCell` can hand them out.
    for (Ref<TableViewCell>& cell : keptAside) cached.push_back(std::move(cell));
    keptAside.clear();
    rows.clear();
    firstRow = 0;
    // An empty range, which no visible range equals, so `Show` does not return early.
    lastRow = -1;
    const int cells = dataSource->NumberOfCellsInTableView(*this);
    if (reload != reloads) return;
    count = std::max(0, cells);
    float start = 0;
    for (int first = 0, row = 0; first < count; ++row) {
        // At least one column, or `first` would not advance and the loop would not end.
        const int columns = std::max(1, dataSource->NumberOfColumnPerRow(*this, row));
        if (reload != reloads) return;
        float length = 0;
        const int end = std::min(count, first + columns);
        for (int index = first; index < end; ++index) {
            length = std::max(length, dataSource->LengthForCellInTableView(*this, index));
            if (reload != reloads) return;
        }
        // Five cells in twos, 30 long, make rows at 0, 30 and 60. The last keeps its 2 columns, so
        // its one cell gets the normal width.
        rows.push_back({first, columns, start, length});
        start += length;
        first = end;
    }
    if (RectLayout* content = Content()) content->SetSizeDelta({content->SizeDelta().x, start});
    Show();
}

void TableView::Show() {
    RectLayout* content = Content();
    if (!content || !scrollRect || IsDying()) return;
    if (rows.empty()) {
        while (!loaded.empty()) Unload(loaded.size() - 1);
        HideCached();
        return;
    }
    const RectLayout* view = scrollRect->viewport ? scrollRect->viewport.Get()
                                                  : &dynamic_cast<RectLayout&>(GetTransform());
    const float top = std::max(0.0f, content->AnchoredPosition().y);
    const float bottom = top + view->Size().y;
    // Rows are sorted by start, so both ends can be searched. With rows of 30, a top of 40 and a
    // bottom of 100, the first row that ends after 40 is 1 and the last that starts before 100 is
    // 3.
    const auto firstAfter =
        std::upper_bound(rows.begin(), rows.end(), top,
                         [](float at, const Row& row) { return at < row.start + row.length; });
    const auto lastBefore = std::lower_bound(
        rows.begin(), rows.end(), bottom, [](const Row& row, float at) { return row.start < at; });
    // Scrolled beyond the end, the search finds no row, and the last one is kept.
    const int from = std::min(int(firstAfter - rows.begin()), int(rows.size()) - 1);
    const int to = std::max(from, int(lastBefore - rows.begin()) - 1);
    if (from == firstRow && to == lastRow) return;
    const int reload = reloads;
    const int firstShown = rows[std::size_t(from)].first;
    const Row& lastShownRow = rows[std::size_t(to)];
    const int lastShown = std::min(count, lastShownRow.first + lastShownRow.columns) - 1;
    // Runs backwards so that an erased entry does not shift those still to be visited. The notice
    // inside `Unload` may shorten the list too, hence the test.
    for (std::size_t at = loaded.size(); at-- > 0;) {
        if (at >= loaded.size()) continue;
        const int index = loaded[at].index;
        if (index < firstShown || index > lastShown) {
            Unload(at);
            if (reload != reloads || IsDying()) return;
        }
    }
    // Set before the cells are made, so that a nested `Show` over the same rows returns at once.
    firstRow = from;
    lastRow = to;
    for (int r = from; r <= to; ++r) {
        // A copy, since a callback may reload and replace `rows` while this row is still in use.
        const Row row = rows[std::size_t(r)];
        const int end = std::min(count, row.first + row.columns);
        for (int index = row.first; index < end; ++index) {
            if (CellAtIndex(index)) continue;
            const Ref<TableViewCell> cell = dataSource->CellAtIndexInTableView(*this, index);
            if (reload != reloads || IsDying()) return;
            if (!cell) throw Error("the data source gave no cell for " + std::to_string(index));
            cell->index = index;
            cell->Owner().SetActive(true);
            Place(*cell, row, index - row.first, end - row.first);
            // Listed before the notice, so that the delegate can look the cell up.
            loaded.push_back({index, cell});
            if (delegate) delegate->CellAtIndexInTableViewWillAppear(*this, index);
            if (reload != reloads || IsDying()) return;
        }
    }
    HideCached();
}

void TableView::HideCached() {
    for (const Ref<TableViewCell>& cell : cached) {
        if (cell && cell->Owner().ActiveSelf()) cell->Owner().SetActive(false);
    }
}

void TableView::Place(TableViewCell& cell, const Row& row, int column, int cellsInRow) {
    auto* layout = dynamic_cast<RectLayout*>(&cell.GetTransform());
    RectLayout* content = Content();
    if (!layout || !content) return;
    const float width = content->Size().x / float(row.columns);
    float shift = 0;
    if (cellsInRow < row.columns) {
        const int alignment = dataSource->AlignmentOfCellsAtLastRow(*this);
        const float room = width * float(row.columns - cellsInRow);
        // Three columns of 100 with one cell leave 200 of room: alignment 0 shifts the cell by
        // 200, 1 by 100, and other values not at all.
        shift = alignment == 0 ? room : alignment == 1 ? room / 2 : 0;
    }
    // Places are measured from the content's top left corner, so rows further down get a more
    // negative y.
    layout->SetAnchorMin({0, 1});
    layout->SetAnchorMax({0, 1});
    layout->SetPivot({0, 1});
    if (cell.autoResize) layout->SetSizeDelta({width, row.length});
    layout->SetAnchoredPosition({shift + width * float(column), -row.start});
}

void TableView::Unload(std::size_t at) {
    const Loaded gone = loaded[at];
    // Removed before the delegate is told, so that a nested reload does not unload it twice.
    loaded.erase(loaded.begin() + std::ptrdiff_t(at));
    if (!gone.cell) return;
    // A cell going back to the cache stays active until `HideCached`, so that one reused in the
    // same step is never switched off and on, which costs its components a round of notices.
    if (gone.cell->lifeCycle != TableViewCell::LifeCycle::RecycleWhenDisappear) {
        gone.cell->Owner().SetActive(false);
    }
    if (delegate) {
        // The notice may still look the cell up by its index.
        leaving = gone;
        delegate->CellAtIndexInTableViewDidDisappear(*this, gone.index);
        leaving = {-1, nullptr};
    }
    // Asked again, as the notice may have destroyed the cell.
    if (!gone.cell) return;
    gone.cell->index = -1;
    switch (gone.cell->lifeCycle) {
        case TableViewCell::LifeCycle::RecycleWhenDisappear: cached.push_back(gone.cell); break;
        case TableViewCell::LifeCycle::RecycleWhenReload: keptAside.push_back(gone.cell); break;
        case TableViewCell::LifeCycle::DestroyWhenDisappear: gone.cell->Owner().Destroy(); break;
    }
}

Ref<TableViewCell> TableView::ReuseOrCreateCell(const SceneObject& cellTemplate,
                                                TableViewCell::LifeCycle lifeCycle,
                                                bool autoResize) {
    Ref<TableViewCell> cell;
    const auto found = std::find_if(cached.begin(), cached.end(), [&](const Ref<TableViewCell>& c) {
        return c && c->madeFrom == &cellTemplate;
    });
    // A cell is reused for the same template it was copied from. It keeps what it last showed, so
    // the data source has to fill it again.
    if (found != cached.end()) {
        cell = *found;
        cached.erase(found);
    } else {
        RectLayout* content = Content();
        if (!content) throw Error("the table view's scroll rect has no content");
        const Ref<SceneObject> copy = Instantiate(cellTemplate, &content->Owner());
        cell = copy->GetComponent<TableViewCell>();
        if (!cell) cell = copy->AddComponent<TableViewCell>();
        cell->madeFrom = &cellTemplate;
        cell->table = this;
    }
    cell->lifeCycle = lifeCycle;
    cell->autoResize = autoResize;
    return cell;
}

Ref<TableViewCell> TableView::CellAtIndex(int index) const {
    for (const Loaded& entry : loaded) {
        if (entry.index == index && entry.cell) return entry.cell;
    }
    return leaving.index == index ? leaving.cell : nullptr;
}

void TableView::DestroyCachedReusableCells() {
    // Leaves shown cells and those in `keptAside` alone.
    for (const Ref<TableViewCell>& cell : cached) {
        if (cell) cell->Owner().Destroy();
    }
    cached.clear();
}

int TableView::CachedCellCount() const {
    return static_cast<int>(cached.size());
}

void TableView::OnBeginDrag(PointerEvent&) {
    if (!keepClickEvenIfBeginDrag) pressedCell = -1;
}

void TableView::OnEndDrag(PointerEvent& event) {
    // Taking the press here means that a later click for the same press is ignored. A cell that
    // has scrolled out of view is not found and gets no click.
    const int index = std::exchange(pressedCell, -1);
    if (!keepClickEvenIfBeginDrag || index < 0) return;
    const Ref<TableViewCell> cell = CellAtIndex(index);
    const auto* layout = cell ? dynamic_cast<const RectLayout*>(&cell->GetTransform()) : nullptr;
    if (layout && layout->ContainsScreenPoint(event.position) && clickHandler) {
        clickHandler->TableViewOnPointerClickCellAt(*this, index);
    }
}

void TableView::CellPressed(int index) {
    pressedCell = index;
    if (clickHandler) clickHandler->TableViewOnPointerDownCellAt(*this, index);
}

void TableView::CellReleased(int index) {
    if (clickHandler) clickHandler->TableViewOnPointerUpCellAt(*this, index);
}

void TableView::CellClicked(int index) {
    // A drag has cleared the press unless clicks are kept, so its click is dropped.
    if (pressedCell != index) return;
    pressedCell = -1;
    if (clickHandler) clickHandler->TableViewOnPointerClickCellAt(*this, index);
}

}  // namespace Engine
