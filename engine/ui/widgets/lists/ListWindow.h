#pragma once

#include "engine/foundation/containers/DynamicVector.h"
#include "engine/ui/widgets/lists/ListWindowBase.h"

#include <span>
#include <utility>

namespace Velk
{

/// A scrolling list that owns an item for each row. A derived class measures and draws them.
template<class Item>
class ListWindow : public ListWindowBase
{
public:
    // A change that makes an item higher or lower shows at the next layout.
    std::span<Item> GetItems() { return items; }
    std::span<const Item> GetItems() const { return items; }
    const Item& GetItem(int index) const { return items[index]; }

    /// At the end. In a full list it takes the place of the last item.
    Item& AddItem(Item item)
    {
        if (items.GetCount() == maxItems)
            RemoveItem(maxItems - 1);
        items.PushBack(std::move(item));
        AddRow();
        return items.Back();
    }

    /// At the end, as a log's line. In a full list the first item makes room for it.
    Item& AppendDroppingFirst(Item item)
    {
        if (items.GetCount() == maxItems)
            RemoveItem(0);
        return AddItem(std::move(item));
    }

    void RemoveItem(int index)
    {
        OnItemRemoving(index);
        if (!items.IsValidIndex(index))
            return;
        items.RemoveAt(index);
        RemoveRow(index);
    }

    void ClearItems()
    {
        OnItemsCleared();
        items.Clear();
        ClearRows();
    }

protected:
    explicit ListWindow(StringView name, ListStyle style = {}) : ListWindowBase(name, style) {}

    // Each comes while the items are still there, and must not destroy the list.
    virtual void OnItemRemoving(int /*index*/) {}
    virtual void OnItemsCleared() {}

private:
    DynamicVector<Item> items;
};

} // namespace Velk
