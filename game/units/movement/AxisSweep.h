#pragma once

#include "engine/foundation/containers/DynamicVector.h"

#include <algorithm>
#include <cmath>

namespace Velk
{

/// Items placed along one axis and kept sorted by their place, so that those within a stretch of the axis are found
/// without a look at every other: the neighbourhood search of the collision pass. It only narrows the search; the
/// caller tests each item found as it would have tested every one, so rounding in the places can only cost time as
/// long as the stretches asked for are a little wider than the test's reach. An item at no number or at infinity, and
/// a stretch with such an end, could meet anything: such an item is found by every search, and such a search finds
/// every item.
class AxisSweep
{
public:
    struct Item
    {
        float place = 0.0f;
        int index = 0; ///< The caller's own number of the item.
    };

    void Clear()
    {
        items.Clear();
        unplaced.Clear();
    }

    void Add(int index, float place)
    {
        if (!std::isfinite(place))
        {
            unplaced.PushBack(index);
            return;
        }
        const Item item{place, index};
        items.Insert(int(std::upper_bound(items.begin(), items.end(), item, IsBefore) - items.begin()), item);
    }

    /// After the item has moved along the axis.
    void Move(int index, float oldPlace, float newPlace)
    {
        if (!std::isfinite(oldPlace))
            unplaced.RemoveAt(unplaced.IndexOf(index));
        else
        {
            const Item* found = std::lower_bound(items.begin(), items.end(), Item{oldPlace, 0}, IsBefore);
            while (found->index != index)
                ++found;
            items.RemoveAt(int(found - items.begin()));
        }
        Add(index, newPlace);
    }

    /// Calls `visit` (index) for every item placed in [low, high] and every unplaced one, in no set order.
    template<class Visit>
    void ForEachWithin(float low, float high, Visit&& visit) const
    {
        AnyWithin(low, high, [&](int index) {
            visit(index);
            return false;
        });
    }

    /// Whether `test` (index) holds for an item placed in [low, high] or an unplaced one; the walk stops at the first.
    template<class Test>
    bool AnyWithin(float low, float high, Test&& test) const
    {
        for (const int index : unplaced)
            if (test(index))
                return true;
        const bool isBounded = std::isfinite(low) && std::isfinite(high);
        const Item* item =
            isBounded ? std::lower_bound(items.begin(), items.end(), Item{low, 0}, IsBefore) : items.begin();
        for (; item != items.end() && (!isBounded || item->place <= high); ++item)
            if (test(item->index))
                return true;
        return false;
    }

private:
    static bool IsBefore(const Item& a, const Item& b) { return a.place < b.place; }

    DynamicVector<Item> items; ///< By place.
    DynamicVector<int> unplaced;
};

} // namespace Velk
