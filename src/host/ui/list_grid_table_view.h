#pragma once

#include "engine/render/camera.h"
#include "engine/toolkit/table_view.h"

namespace Corvane {

/// The cell component of the templates that `ListGridTableView`'s template function gives.
class ListGridCell final : public Engine::TableViewCell {};

/// A table view that asks Lua every question: the count, each cell's length, the template of each
/// cell (by index), the columns of each row, and tells Lua as cells appear and disappear, all
/// with indices from 0. It also tells Lua when a drag ends with the content pulled past its end.
/// It takes the begin-drag itself, so the table view's own begin-drag handling, and with it
/// `keepClickEvenIfBeginDrag`, has no effect here; cell clicks call nothing.
///
/// A question whose function is missing raises an error in the step that asked. Five of the
/// seven functions are released when it is destroyed; the disappear and bottom ones are Lua's.
/// Main thread only.
class ListGridTableView final : public Engine::TableView,
                                public Engine::TableViewDataSource,
                                public Engine::TableViewDelegate,
                                public Engine::TableViewClickHandler {
public:
    int alignment = 2;
    Engine::TableViewCell::LifeCycle lifeCycle =
        Engine::TableViewCell::LifeCycle::RecycleWhenDisappear;

    void SetAlign(int align) { alignment = align; }
    void SetNewObjectLuaDelegate(Engine::LuaFunction f) { newObjectLuaDelegate = std::move(f); }
    void SetUpdateObjectLuaDelegate(Engine::LuaFunction f) { updateLuaDelegate = std::move(f); }
    void SetHeighttLuaDelegate(Engine::LuaFunction f) { heightLuaDelegate = std::move(f); }
    void SetCountLuaDelegate(Engine::LuaFunction f) { countLuaDelegate = std::move(f); }
    void SetNumberOfColumnPerRowDelegate(Engine::LuaFunction f) {
        numberOfColumnPerRowDelegate = std::move(f);
    }
    void SetOnDisapareLuaDelegate(Engine::LuaFunction f) { disapareLuaDelegate = std::move(f); }
    void SetOnScrolledToBottomLuaDelegate(Engine::LuaFunction f) {
        scrolledToBottomLuaDelegate = std::move(f);
    }
    /// Leaves the cached cells in place. It hides the table view's own, which destroys them and
    /// stays reachable through `Engine::TableView`.
    void DestroyCachedReusableCells() {}

    int NumberOfCellsInTableView(Engine::TableView& table) override;
    float LengthForCellInTableView(Engine::TableView& table, int index) override;
    Engine::Ref<Engine::TableViewCell> CellAtIndexInTableView(Engine::TableView& table,
                                                              int index) override;
    int NumberOfColumnPerRow(Engine::TableView& table, int row) override;
    int AlignmentOfCellsAtLastRow(Engine::TableView&) override { return alignment; }
    void CellAtIndexInTableViewWillAppear(Engine::TableView& table, int index) override;
    void CellAtIndexInTableViewDidDisappear(Engine::TableView& table, int index) override;
    // Cells may be dragged to another place, and their drags change nothing. The table view is
    // not told so: this class is not its draggable handler.
    bool TableViewDragCellMovable(Engine::TableView&, int) const { return true; }
    void TableViewOnBeginDrag(Engine::TableView&, int) {}
    void TableViewOnDrag(Engine::TableView&, int) {}
    void TableViewOnEndDrag(Engine::TableView&, int) {}
    /// Pointer positions are taken without a camera.
    Engine::Ref<Engine::Camera> TableViewCameraForInteractive(Engine::TableView&) const {
        return nullptr;
    }
    // A cell's press, click and release call nothing.
    void TableViewOnPointerDownCellAt(Engine::TableView&, int) override {}
    void TableViewOnPointerClickCellAt(Engine::TableView&, int) override {}
    void TableViewOnPointerUpCellAt(Engine::TableView&, int) override {}

    void OnBeginDrag(Engine::PointerEvent& event) override;
    void OnEndDrag(Engine::PointerEvent& event) override;

private:
    void Awake() override;
    void OnDestroy() override;
    void CheckIfScrolledToBottom();
    Engine::Ref<Engine::SceneObject> CellObject(int index) const;

    Engine::LuaFunction newObjectLuaDelegate, updateLuaDelegate, heightLuaDelegate,
        countLuaDelegate, numberOfColumnPerRowDelegate, disapareLuaDelegate,
        scrolledToBottomLuaDelegate;
    bool isDragging = false;
};

}  // namespace Corvane
