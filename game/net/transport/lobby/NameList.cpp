/*
 * Keeps names sorted and distinct: Add inserts each at its place, and Contains relies on that
 * order for its binary search. Update maps the service's operation onto these edits.
 */
#include "game/net/transport/lobby/NameList.h"

#include <algorithm>

namespace Velk
{

bool NameList::Contains(StringView name) const
{
    return std::ranges::binary_search(names, name, {}, &WireName::View);
}

bool NameList::Update(const WireName& name, NameListOperation operation)
{
    switch (operation)
    {
    case NameListOperation::AddSilently:
        Add(name);
        return false;
    case NameListOperation::Add:
        return Add(name);
    case NameListOperation::Remove:
        return names.Remove(name);
    }
    return false;
}

bool NameList::Clear()
{
    const bool heldNames = !names.IsEmpty();
    names.Clear();
    return heldNames;
}

bool NameList::Add(const WireName& name)
{
    // A duplicate is refused like a name too many, so neither is announced.
    if (names.GetCount() == capacity || Contains(name))
        return false;

    const WireName* place = std::ranges::lower_bound(names, name.View(), {}, &WireName::View);
    names.Insert(int(place - names.begin()), name);
    return true;
}

} // namespace Velk
