/*
 * Answers the table view's questions by passing them to Lua functions, acting as its own data
 * source, delegate and click handler. The count, length, column and template functions are needed
 * as soon as the table asks; the appear, disappear and bottom functions are optional. The drag
 * flag holds back the bottom test until the drag is over.
 */
#include "host/ui/list_grid_table_view.h"

namespace Corvane {

using Engine::Ref;

void ListGridTableView::Awake() {
    TableView::Awake();
    dataSource = this;
    delegate = this;
    clickHandler = this;
}

void ListGridTableView::OnDestroy() {
    for (Engine::LuaFunction* f : {&newObjectLuaDelegate, &updateLuaDelegate, &heightLuaDelegate,
                                   &countLuaDelegate, &numberOfColumnPerRowDelegate}) {
        if (*f) f->Release();
    }
}

int ListGridTableView::NumberOfCellsInTableView(Engine::TableView&) {
    return countLuaDelegate.Call<int>();
}

float ListGridTableView::LengthForCellInTableView(Engine::TableView&, int index) {
    // Lua's answer is read as an integer, so lengths are whole numbers.
    return float(heightLuaDelegate.Call<int>(index));
}

int ListGridTableView::NumberOfColumnPerRow(Engine::TableView&, int row) {
    return numberOfColumnPerRowDelegate.Call<int>(row);
}

Ref<Engine::TableViewCell> ListGridTableView::CellAtIndexInTableView(Engine::TableView&,
                                                                     int index) {
    // Lua gives a template, not the cell: the cell itself is reused or created from it.
    const Ref<Engine::SceneObject> cellTemplate =
        newObjectLuaDelegate.Call<Ref<Engine::SceneObject>>(index);
    if (!cellTemplate) throw Engine::Error("no cell template for " + std::to_string(index));
    return ReuseOrCreateCell(*cellTemplate, lifeCycle, true);
}

Ref<Engine::SceneObject> ListGridTableView::CellObject(int index) const {
    const Ref<Engine::TableViewCell> cell = CellAtIndex(index);
    // Gives null when no cell is held at the index or when it is not a ListGridCell; the Lua
    // callbacks are still called then, with the index.
    return cell && dynamic_cast<ListGridCell*>(cell.Get())
               ? Ref<Engine::SceneObject>(&cell->Owner())
               : nullptr;
}

void ListGridTableView::CellAtIndexInTableViewWillAppear(Engine::TableView&, int index) {
    if (updateLuaDelegate) updateLuaDelegate.Call(CellObject(index), index);
}

void ListGridTableView::CellAtIndexInTableViewDidDisappear(Engine::TableView&, int index) {
    if (disapareLuaDelegate) disapareLuaDelegate.Call(CellObject(index), index);
}

void ListGridTableView::OnBeginDrag(Engine::PointerEvent&) {
    isDragging = true;
}

void ListGridTableView::OnEndDrag(Engine::PointerEvent&) {
    // Cleared first, because the check returns at once while a drag is on.
    isDragging = false;
    CheckIfScrolledToBottom();
}

void ListGridTableView::CheckIfScrolledToBottom() {
    const Ref<Engine::ScrollRect> view = GetScrollRect();
    if (isDragging || !view) return;
    // 0 is the bottom itself, so content resting exactly at its end does not report; pulled past
    // it, at -0.02 for example, it does.
    if (view->NormalizedPosition().y < 0 && scrolledToBottomLuaDelegate) {
        scrolledToBottomLuaDelegate.Call();
    }
}

}  // namespace Corvane
