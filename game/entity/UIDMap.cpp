#include "game/entity/UIDMap.h"

#include "engine/foundation/errors/Errors.h"
#include "engine/foundation/errors/ReportScope.h"
#include "game/entity/Entity.h"

#include <algorithm>
#include <functional>
#include <string_view>
#include <utility>
#include <vector>

namespace Velk
{

UIDMap::ReadPlace UIDMap::ReadPlace::Here()
{
    const ReportDetails details = ReportScope::GetDetails();
    return {details.line, details.offset};
}

void UIDMap::PlaceOfReport::AddDetails(ReportDetails& details) const
{
    details.line = place.line;
    details.offset = place.offset;
    details.label = {};
}

bool EntityKind::Accepts(Entity& entity) const
{
    if (feature != EntityInterface::Invalid && !entity.Answers(feature))
        return false;
    return !accepts || accepts(entity);
}

UIDMap::UIDMap()
{
    identifiers.PushBack({nullptr, -1});
}

void UIDMap::Register(Entity& entity, int id)
{
    identifiers.PushBack({&entity, id});
    registered = &entity;
}

void UIDMap::NoteListOfKind(const EntityKind& kind)
{
    if (kind.isListingRequired && !listKinds.Contains(&kind))
        listKinds.PushBack(&kind);
}

void UIDMap::AddFixupInfo(FixupInfo fixup, Label label)
{
    fixup.isChecked = isChecking;
    if (fixup.kind->listerOf)
        fixup.lister = registered;
    NoteListOfKind(*fixup.kind);
    if (labels.IsEmpty() || labels.Back() != label)
        labels.PushBack(std::string(label));
    fixup.labelIndex = labels.GetCount() - 1;
    fixup.place = ReadPlace::Here();
    fixups.PushBack(fixup);
}

DynamicVector<UIDMap::IdentifiedPlace> UIDMap::GetPlacesFrom(int fixupIndex) const
{
    DynamicVector<IdentifiedPlace> places;
    places.Reserve(fixups.GetCount() - fixupIndex);
    for (int index = fixupIndex; index < fixups.GetCount(); ++index)
        places.PushBack({fixups[index].id, fixups[index].place});
    return places;
}

void UIDMap::NoteOwnerField(const Entity& entity)
{
    ownerFields.PushBack({&entity, ReadPlace::Here()});
}

UIDMap::ReadPlace UIDMap::FindOwnerField(const Entity& entity) const
{
    for (const EntityPlace& field : ownerFields)
        if (field.entity == &entity)
            return field.place;
    return {};
}

int UIDMap::CountDoubleRegistrations() const
{
    int doubleCount = 0;
    // Entry 0 stands for no entity; it is no registration.
    for (int at = 2; at < identifiers.GetCount(); ++at)
    {
        const int id = identifiers[at].id;
        if (id != identifiers[at - 1].id || !identifiers[at - 1].entity)
            continue;
        if (doubleCount++ == 0)
            ReportError("Two entities have the Entity ID %d\n", id);
    }
    return doubleCount;
}

int UIDMap::CountWrongReferences() const
{
    int wrongCount = 0;
    for (const FixupInfo& fixup : fixups)
    {
        Entity* entity = fixup.id == -1 ? nullptr : FindEntity(fixup.id);
        const bool isUnknown = !entity && fixup.id != -1 && fixup.isChecked;
        // A list drops an element that names nothing, but a list that one entity alone may hold an element in, as a
        // parent's children, does not: the child that names the parent would stand outside every list of it.
        const bool isNoneAllowed = fixup.container ? !fixup.kind->listerOf : !fixup.kind->isRequired;
        const bool isOfTheKind = entity ? fixup.kind->Accepts(*entity) : isNoneAllowed;
        if (!isUnknown && isOfTheKind)
            continue;
        if (wrongCount++ > 0)
            continue;
        const PlaceOfReport place(fixup.place);
        if (isUnknown)
            ReportError("Entity Ref not found: %d\n", fixup.id);
        else
            ReportError("Entity Ref %d of \"%s\" names no %s\n", fixup.id, labels[fixup.labelIndex].c_str(),
                        fixup.kind->name);
    }
    return wrongCount;
}

int UIDMap::CountWrongListers() const
{
    // By kind and identifier, each in the order read: the second listing of an entity under one kind comes second.
    // An element already gone names no entity to ask.
    std::vector<const FixupInfo*> listed;
    for (const FixupInfo& fixup : fixups)
        if (fixup.kind->listerOf && *fixup.reference && *fixup.reference != GetGoneElement())
            listed.push_back(&fixup);
    const auto byKindAndEntity = [](const FixupInfo* left, const FixupInfo* right) {
        return std::pair(std::string_view(left->kind->name), left->id) <
               std::pair(std::string_view(right->kind->name), right->id);
    };
    std::ranges::stable_sort(listed, byKindAndEntity);

    int wrongCount = 0;
    for (std::size_t at = 0; at < listed.size(); ++at)
    {
        const FixupInfo& fixup = *listed[at];
        Entity& entity = **fixup.reference;
        const bool isTwice = at > 0 && !byKindAndEntity(listed[at - 1], listed[at]);
        const Entity* named = fixup.kind->listerOf(entity);
        const bool isElsewhere = named ? named != fixup.lister : !fixup.kind->mayNameNoLister;
        if (!isTwice && !isElsewhere)
            continue;
        if (wrongCount++ > 0)
            continue;
        const PlaceOfReport place(fixup.place);
        ReportError("Entity Ref %d of \"%s\" names a %s %s\n", fixup.id, labels[fixup.labelIndex].c_str(),
                    fixup.kind->name, isTwice ? "that is listed twice" : "of another entity");
    }
    return wrongCount > 0 ? wrongCount : CountUnlistedElements(listed);
}

int UIDMap::CountUnlistedElements(const std::vector<const FixupInfo*>& listed) const
{
    // `listed` is in the order of kind and identifier, and each element in it is listed by the one that it names.
    const auto isListed = [&](const EntityKind& kind, int id) {
        const auto byKindAndEntity = [](const FixupInfo* fixup) {
            return std::pair(std::string_view(fixup->kind->name), fixup->id);
        };
        return std::ranges::binary_search(listed, std::pair(std::string_view(kind.name), id), {}, byKindAndEntity);
    };
    int unlistedCount = 0;
    for (const EntityKind* kind : listKinds)
        for (const UIDInfo& registration : identifiers)
        {
            Entity* entity = registration.entity;
            Entity* lister = entity && kind->Accepts(*entity) ? kind->listerOf(*entity) : nullptr;
            if (!lister || isListed(*kind, registration.id))
                continue;
            if (unlistedCount++ > 0)
                continue;
            const PlaceOfReport nowhere({});
            ReportError("Entity %d is a %s of the entity %d, which does not list it\n", registration.id, kind->name,
                        lister->GetID());
        }
    return unlistedCount;
}

int UIDMap::ResolveFixups()
{
    // Sorted once, so that each look-up is a binary search; stable, so that the first registration still wins.
    std::ranges::stable_sort(identifiers, {}, &UIDInfo::id);
    int refusedCount = CountDoubleRegistrations();
    if (refusedCount == 0)
        refusedCount = CountWrongReferences();
    if (refusedCount > 0)
    {
        AbandonFixups();
        return refusedCount;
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
    // Who lists an element is known only once every reference is set, the element's own to its lister included.
    refusedCount = CountWrongListers();
    if (refusedCount > 0)
    {
        AbandonFixups();
        return refusedCount;
    }
    RemoveGoneElements(unknownElements);
    fixups.Clear();
    labels.Clear();
    listKinds.Clear();
    return 0;
}

void UIDMap::AbandonFixups()
{
    DynamicVector<const FixupInfo*> elements;
    for (const FixupInfo& fixup : fixups)
    {
        *fixup.reference = fixup.container ? GetGoneElement() : nullptr;
        if (fixup.container)
            elements.PushBack(&fixup);
    }
    RemoveGoneElements(elements);
    fixups.Clear();
    labels.Clear();
    listKinds.Clear();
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
