#include "game/entity/UIDMap.h"

#include "engine/foundation/errors/Errors.h"

#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

namespace Velk
{

UIDMap::UIDMap()
{
    identifiers.PushBack({nullptr, -1});
}

void UIDMap::AddFixup(Entity*& reference, int id, const EntityKind& kind, std::string_view label)
{
    AddFixup(reference, id);
    kindChecks.PushBack({id, &kind, std::string(label)});
}

int UIDMap::CountWrongKinds() const
{
    int wrongCount = 0;
    for (const KindCheck& check : kindChecks)
    {
        Entity* entity = check.id == -1 ? nullptr : FindEntity(check.id);
        if (entity ? check.kind->accepts(*entity) : !check.kind->isRequired)
            continue;
        if (wrongCount++ == 0)
            ReportError("Entity Ref %d of \"%s\" names no %s\n", check.id, check.label.c_str(), check.kind->name);
    }
    return wrongCount;
}

int UIDMap::ResolveFixups()
{
    // Sorted once, so that each look-up is a binary search; stable, so that the first registration still wins.
    std::ranges::stable_sort(identifiers, {}, &UIDInfo::id);
    int unknownCount = CountWrongKinds();
    kindChecks.Clear();
    for (const FixupInfo& fixup : fixups)
    {
        if (!fixup.isChecked || fixup.id == -1 || FindEntity(fixup.id))
            continue;
        if (unknownCount++ == 0)
            ReportError("Entity Ref not found: %d\n", fixup.id);
    }
    if (unknownCount > 0)
    {
        AbandonFixups();
        return unknownCount;
    }
    // An element that names no entity, or none at all, leaves its container, so that no list holds a null.
    DynamicVector<const FixupInfo*> unknownElements;
    for (const FixupInfo& fixup : fixups)
    {
        *fixup.reference = FindEntity(fixup.id);
        if (!*fixup.reference && fixup.container)
        {
            *fixup.reference = GetGoneElement();
            unknownElements.PushBack(&fixup);
        }
    }
    RemoveGoneElements(unknownElements);
    fixups.Clear();
    return 0;
}

void UIDMap::AbandonFixups()
{
    kindChecks.Clear();
    DynamicVector<const FixupInfo*> elements;
    for (const FixupInfo& fixup : fixups)
    {
        *fixup.reference = fixup.container ? GetGoneElement() : nullptr;
        if (fixup.container)
            elements.PushBack(&fixup);
    }
    RemoveGoneElements(elements);
    fixups.Clear();
}

Entity* UIDMap::GetGoneElement()
{
    static constinit char marker = 0;
    return reinterpret_cast<Entity*>(&marker);
}

void UIDMap::RemoveGoneElements(const DynamicVector<const FixupInfo*>& elements)
{
    // Each container once, however many of its elements are gone: a pass takes all of them.
    // The order does not matter: each container drops its own.
    using Container = std::pair<void*, void (*)(void*)>;
    std::vector<Container> containers;
    for (const FixupInfo* element : elements)
        containers.emplace_back(element->container, element->removeGone);
    const auto byContainer = [](const Container& left, const Container& right) {
        return std::less<>()(left.first, right.first);
    };
    const auto sameContainer = [](const Container& left, const Container& right) { return left.first == right.first; };
    std::sort(containers.begin(), containers.end(), byContainer);
    containers.erase(std::unique(containers.begin(), containers.end(), sameContainer), containers.end());
    for (const auto& [container, removeGone] : containers)
        removeGone(container);
}

Entity* UIDMap::FindEntity(int id) const
{
    const auto found = std::ranges::lower_bound(identifiers, id, {}, &UIDInfo::id);
    return found != identifiers.end() && found->id == id ? found->entity : nullptr;
}

} // namespace Velk
