/*
 * Shows a long list through a small pool of item objects. `InitData` must come first: it finds the
 * content and fixes the pool size. `InitList` and `Refresh` then size the content and fill a
 * window of consecutive indices, and each scroll event goes to `OnValueChange`, which moves only
 * the items that left the window. `dic_itemIndex` records which item shows which index, and
 * `bindings` lets a loop notice that its fill callback has started another one.
 */
#include "host/ui/grid_list.h"

#include <cmath>

#include "engine/base/log.h"
#include "engine/scene/instantiate.h"

namespace Corvane {

using Engine::Ref;

void GridList::Init(int width, int height, int column, int row, Ref<Engine::SceneObject> item) {
    itemWidth = width;
    itemHeight = height;
    columnCount = column;
    rowCount = row;
    InitData(std::move(item));
}

void GridList::InitData(Ref<Engine::SceneObject> item) {
    m_createCount = columnCount * rowCount;
    // Returns before `itemParent` is set, so on a new list later bindings throw in `CheckReady`.
    if (m_createCount <= 0) {
        Engine::Log::Error("横纵不能为0！");
        return;
    }
    scrollRect = Owner().GetComponent<Engine::ScrollRect>();
    if (scrollRect)
        scrollRect->onValueChanged.Add(*this, [this](Engine::Vector2) { OnValueChange(); });
    // Only the size across the scroll direction is known here: 3 columns of 100 with a gap of 10
    // give 320. The length depends on the item count and comes from `SizeList`.
    if (axis.vertical) {
        m_rectWidth = (itemWidth + offsetX) * columnCount - offsetX;
    } else {
        m_rectHeigh = (itemHeight + offsetY) * rowCount - offsetY;
    }
    const Ref<Engine::SceneObject> list = Owner().FindChild("Mask/List");
    if (!list) throw Engine::Error("a grid list needs the child Mask/List");
    itemParent = list->GetComponent<Engine::RectLayout>();
    if (!itemParent) throw Engine::Error("Mask/List has no rect layout");
    // Content and items share the top left corner as pivot, because `SetItem` counts x rightwards
    // and y downwards, as negative values, from there.
    itemParent->SetPivot({0, 1});
    itemObj = item;
    if (auto* layout = dynamic_cast<Engine::RectLayout*>(&item->GetTransform())) {
        layout->SetAnchorMin({0, 1});
        layout->SetAnchorMax({0, 1});
        layout->SetPivot({0, 1});
    }
    // Room for the scroll handler's bookkeeping, so that scrolling allocates nothing; the lists
    // grow past it only for more items than a screen shows.
    const std::size_t most = static_cast<std::size_t>(std::min(m_createCount, 4096));
    dic_itemIndex.reserve(most);
    newIndexList.reserve(most);
    changeIndexList.reserve(most);
}

// Call it after `InitData`, which would overwrite the cross size set here. The content takes the
// new size at the next binding.
void GridList::SetOffset(int x, int y) {
    offsetX = x;
    offsetY = y;
    if (axis.vertical) {
        m_rectWidth = (itemWidth + x) * (columnCount - 1);
    } else {
        m_rectHeigh = (itemHeight + y) * (rowCount - 1);
    }
}

void GridList::SizeList(int extra) {
    const int k = PerLine();
    // Rounds up to whole lines: 10 items at 3 per line make 4. With height 50 and gap 5 the length
    // is 4 × 50 + 3 × 5 = 215. An empty list would come to −5, hence the floor of 0.
    rowSum = k == 0 ? 0 : m_listCount / k + (m_listCount % k > 0 ? 1 : 0);
    if (axis.vertical) {
        m_rectHeigh = std::max(0, itemHeight * rowSum + offsetY * (rowSum - 1));
    } else {
        m_rectWidth = std::max(0, itemWidth * rowSum + offsetX * (rowSum - 1));
    }
    // The extra length goes into the content's size only, not into `m_rectHeigh` or `m_rectWidth`.
    const int add = extra < 0 ? bottom : extra;
    itemParent->SetSizeDelta({float(m_rectWidth + (axis.vertical ? 0 : add)),
                              float(m_rectHeigh + (axis.vertical ? add : 0))});
}

void GridList::CheckReady() const {
    if (!itemParent) throw Engine::Error("the grid list has not been set up by InitData");
    // Lua may have changed the counts since; items cannot be placed on no line.
    if (PerLine() == 0) {
        throw Engine::Error("the grid list has a {} of 0",
                            axis.vertical ? "columnCount" : "rowCount");
    }
}

void GridList::InitList(int count, UpdateListItemEvent fill) {
    CheckReady();
    updateItem = std::move(fill);
    m_listCount = count;
    itemParent->SetLocalPosition(axis.vertical ? Engine::Vector3{float(paddingX), 0, 0}
                                               : Engine::Vector3{0, float(paddingY), 0});
    SizeList(axis.mainExtraOnInit);
    m_startIndex = 0;
    lastStartIndex = 0;
    m_showCount = std::max(0, std::min(m_createCount, count));
    dic_itemIndex.clear();
    // Taking a new number also stops any older filling loop further up the call stack once its
    // callback returns.
    const int binding = ++bindings;
    for (int i = 0; i < m_showCount; ++i) {
        SetItem(GetItem(i), i);
        // The fill callback may have bound the list afresh; that binding stands.
        if (binding != bindings || IsDying()) return;
    }
    ShowListCount(m_showCount);
}

void GridList::Refresh(int count, UpdateListItemEvent fill) {
    CheckReady();
    updateItem = std::move(fill);
    m_listCount = count;
    SizeList(axis.mainExtraOnRefresh);
    m_showCount = std::max(0, std::min(m_createCount, count));
    dic_itemIndex.clear();
    if (count == 0) {
        ShowListCount(0);
        return;
    }
    int start = 0;
    if (m_createCount < count) {
        // Both directions yield a distance that grows as the list scrolls on: the content moves
        // up, to positive y, or left, to negative x.
        const float p =
            axis.vertical ? itemParent->AnchoredPosition().y : -itemParent->LocalPosition().x;
        start = GetStartIndex(p);
        // Keeps the window full at the end: with 12 item objects and 100 entries it starts at 88
        // at the latest.
        if (start + m_createCount >= count) start = count - m_createCount;
    }
    // The window never reaches past the data, so the fill callback gets no index beyond it.
    const int end = std::min(start + m_createCount, count) - 1;
    // The next scroll event compares with this start, so it must match the window filled below.
    m_startIndex = lastStartIndex = start;
    m_endIndex = end;
    if (end < start) {
        Engine::Log::Error("列表有问题！");
        return;
    }
    const int binding = ++bindings;
    for (int i = start; i <= end; ++i) {
        // Objects are taken by their place in the window, so child 0 shows `start`, whatever it
        // showed before.
        SetItem(GetItem(i - start), i);
        if (binding != bindings || IsDying()) return;
    }
    ShowListCount(m_showCount);
}

// Callers pass i rising from 0, so a new copy becomes child i and is found again by the next
// binding.
Engine::Transform& GridList::GetItem(int i) {
    Engine::Transform& list = *itemParent;
    Engine::Transform* item = nullptr;
    if (list.ChildCount() > i) {
        item = &list.GetChild(i);
    } else {
        item = &Engine::Instantiate(*itemObj)->GetTransform();
    }
    item->Owner().name = std::to_string(i);
    item->SetParent(itemParent);
    item->SetLocalScale({1, 1, 1});
    return *item;
}

void GridList::SetItem(Engine::Transform& item, int index) {
    // Recorded before the callback runs, so that `ItemAt` already finds the item there. An item
    // that showed another index must be forgotten first.
    dic_itemIndex.emplace_back(index, &item);
    float x = 0, y = 0;
    if (axis.vertical) {
        x = float((index % columnCount) * (itemWidth + offsetX));
        y = float(paddingY - (index / columnCount) * (itemHeight + offsetY));
    } else {
        x = float(paddingX + (index / rowCount) * (itemWidth + offsetX));
        y = float(-(index % rowCount) * (itemHeight + offsetY));
    }
    item.SetLocalPosition({x, y, 0});
    if (axis.namesItems) item.Owner().name = std::to_string(index);
    // Comes last, because the callback may rebind the list and give this item another index.
    if (updateItem) updateItem.Call(Ref<Engine::Transform>(&item), index);
}

void GridList::ShowListCount(int count) {
    const int children = itemParent->ChildCount();
    // With fewer children than asked for, no active state is changed. Otherwise the surplus
    // children are hidden, not destroyed, and serve a later, longer binding.
    if (children < count) return;
    for (int i = 0; i < children; ++i) itemParent->GetChild(i).Owner().SetActive(i < count);
}

int GridList::GetStartIndex(float p) const {
    const float s = float(axis.vertical ? itemHeight : itemWidth);
    const float g = float(axis.vertical ? offsetY : offsetX);
    if (p <= s) return 0;
    const int along = axis.vertical ? 1 : 0;
    const float own = dynamic_cast<const Engine::RectLayout&>(GetTransform()).Size()[along];
    // At the end of the content the window covers the last entries and may start in mid line: 100
    // − 12 = 88 is not a multiple of 3. Items still land correctly, since `SetItem` places them by
    // index.
    if (itemParent->Size()[along] - own <= p) return std::max(0, m_listCount - m_createCount);
    // Items that take no room give no lines to count.
    if (s + g <= 0) return 0;
    int line = Engine::ToInt(p / (s + g));
    if (std::fmod(p, s + g) <= 0) --line;
    return line * PerLine();
}

Ref<Engine::Transform> GridList::ItemAt(int index) const {
    for (const auto& [shown, item] : dic_itemIndex) {
        if (shown == index) return item;
    }
    return nullptr;
}

void GridList::Forget(int index) {
    std::erase_if(dic_itemIndex, [index](const auto& entry) { return entry.first == index; });
}

void GridList::OnValueChange() {
    // When every entry has its own item object, scrolling needs no reuse.
    if (!itemParent || PerLine() == 0 || m_listCount <= m_createCount) return;
    const float p =
        axis.vertical ? itemParent->AnchoredPosition().y : -itemParent->AnchoredPosition().x;
    int start = GetStartIndex(p);
    m_startIndex = start;
    int end = 0;
    if (start + m_createCount >= m_listCount) {
        start = m_listCount - m_createCount;
        m_startIndex = start;
        end = m_listCount - 1;
    } else {
        end = start + m_createCount - 1;
    }
    m_endIndex = end;
    // Movement that leaves the first index unchanged ends here, before any item is touched.
    if (start == lastStartIndex) return;
    lastStartIndex = start;
    newIndexList.clear();
    changeIndexList.clear();
    for (int i = start; i <= end; ++i) newIndexList.push_back(i);
    // Splits the work into items to give up and indices to fill. When a window of 12 goes from 0
    // to 3, items 0, 1 and 2 are given up for 12, 13 and 14, and 3 to 11 are neither moved nor
    // filled again.
    for (const auto& [index, item] : dic_itemIndex) {
        if (index < m_startIndex || index > m_endIndex) {
            changeIndexList.push_back(index);
        } else {
            std::erase(newIndexList, index);
        }
    }
    // A nested scroll event may rewrite the two member lists, so the loop must see a changed
    // number and stop before it reads them again.
    const int binding = ++bindings;
    for (std::size_t i = 0; i < newIndexList.size() && i < changeIndexList.size(); ++i) {
        const int old = changeIndexList[i];
        const int wanted = newIndexList[i];
        if (wanted < 0 || wanted >= m_listCount) continue;
        const Ref<Engine::Transform> item = ItemAt(old);
        if (!item) continue;
        // Without this the item would be listed under both its old and its new index.
        Forget(old);
        SetItem(*item, wanted);
        // A fill callback that refreshed the list has bound it anew.
        if (binding != bindings || IsDying()) return;
    }
}

}  // namespace Corvane
