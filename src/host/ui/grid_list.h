#pragma once

#include "engine/toolkit/scroll_rect.h"

namespace Corvane {

/// A long list of equal items in the scroll view on its own object, with at most
/// `columnCount` × `rowCount` item objects: those that scroll out of the window are moved to the
/// newly shown places and filled again by the fill callback (item transform, data index from 0).
/// The content is the child "Mask/List"; items are its direct children, reused in child order
/// before copies of the template are made.
///
/// `UIVertical` and `UIHorizontal` are this one algorithm along y and along x; `Axis` holds where
/// they differ. A list is unusable until `InitData` ran; then its calls raise errors. The fill
/// callback may refresh the list that calls it. Scrolling costs the same whatever the count, and
/// allocates nothing once the item objects exist. Main thread only.
class GridList : public Engine::Behaviour {
public:
    using UpdateListItemEvent = Engine::Function;  ///< (item, index)

    int itemWidth = 0, itemHeight = 0;
    int columnCount = 0, rowCount = 0;
    int offsetX = 0, offsetY = 0;
    int paddingX = 0, paddingY = 0;
    int bottom = 0;  ///< Extra length after the last line, in some of the sizings.
    Engine::Ref<Engine::ScrollRect> scrollRect;
    Engine::Ref<Engine::RectLayout> itemParent;
    Engine::Ref<Engine::SceneObject> itemObj;

    int m_createCount = 0, m_rectWidth = 0, m_rectHeigh = 0, m_listCount = 0, rowSum = 0;
    int m_showCount = 0, lastStartIndex = 0, m_startIndex = 0, m_endIndex = 0;

    void Init(int width, int height, int column, int row, Engine::Ref<Engine::SceneObject> item);
    void InitData(Engine::Ref<Engine::SceneObject> item);
    /// Sets the gaps; the cross size comes out one item short of what `InitData` gives, which
    /// scenes rely on.
    void SetOffset(int x, int y);
    /// Binds the list from its start.
    void InitList(int count, UpdateListItemEvent updateItem);
    /// Binds a new count at the current scroll position.
    void Refresh(int count, UpdateListItemEvent updateItem);

    /// The item object that shows a data index, if one does.
    Engine::Ref<Engine::Transform> ItemAt(int index) const;
    int GetStartIndex(float position) const;

protected:
    struct Axis {
        bool vertical;
        int mainExtraOnInit;     ///< -1 for `bottom`.
        int mainExtraOnRefresh;  ///< -1 for `bottom`.
        bool namesItems;
    };
    explicit GridList(Axis axis) : axis(axis) {}

private:
    /// Throws unless the list is set up and has lines to lay its items out in.
    void CheckReady() const;
    void OnValueChange();
    void SizeList(int extra);
    int PerLine() const { return axis.vertical ? columnCount : rowCount; }
    Engine::Transform& GetItem(int i);
    void SetItem(Engine::Transform& item, int index);
    void ShowListCount(int count);
    void Forget(int index);

    const Axis axis;
    Engine::Function updateItem;
    /// Data index to the item that shows it, in the order they were bound.
    std::vector<std::pair<int, Engine::Ref<Engine::Transform>>> dic_itemIndex;
    std::vector<int> newIndexList, changeIndexList;
    int bindings = 0;  ///< Counts the bindings, so that one begun by a fill callback wins.
};

/// Items in rows, scrolling vertically.
class UIVertical final : public GridList {
public:
    UIVertical() : GridList({true, -1, 50, false}) {}
};

/// Items in columns, scrolling horizontally.
class UIHorizontal final : public GridList {
public:
    UIHorizontal() : GridList({false, 50, -1, true}) {}
};

}  // namespace Corvane
