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
    for (const FixupInfo& fixup : fixups)
        *fixup.reference = FindEntity(fixup.id);
    fixups.Clear();
}

Entity* UIDMap::FindEntity(int id) const
{
    const auto found = std::ranges::find(identifiers, id, &UIDInfo::id);
    return found != identifiers.end() ? found->entity : nullptr;
}

} // namespace Velk
