#include "game/entity/UIDMap.h"

#include <algorithm>

namespace Velk
{

UIDMap::UIDMap()
{
    identifiers.PushBack({nullptr, -1});
}

void UIDMap::ResolveFixups()
{
    // Sorted once, so that each look-up is a binary search; stable, so that the first registration still wins.
    std::ranges::stable_sort(identifiers, {}, &UIDInfo::id);
    for (const FixupInfo& fixup : fixups)
        *fixup.reference = FindEntity(fixup.id);
    fixups.Clear();
}

Entity* UIDMap::FindEntity(int id) const
{
    const auto found = std::ranges::lower_bound(identifiers, id, {}, &UIDInfo::id);
    return found != identifiers.end() && found->id == id ? found->entity : nullptr;
}

} // namespace Velk
