#pragma once

#include "engine/foundation/GlobalSystem.h"
#include "engine/foundation/containers/DynamicVector.h"

#include <string>
#include <string_view>

namespace Velk
{

class Entity;

/// What a reference must name for the game to follow it: a formation's members ask it for their slots, and a
/// player's knowledge of a body asks its player. A reference of the wrong kind refuses the load.
struct EntityKind
{
    const char* name = ""; ///< "a formation", for the report.
    bool (*accepts)(Entity&) = nullptr;
    bool isRequired = false; ///< No entity, -1 included, is no entity of the kind either.
};

/// The identifiers of one load of a saved game. Each entity is registered with the identifier that it had when it
/// was saved, before its state is read; each reference read on the way queues a fix-up, which ResolveFixups sets once
/// every entity exists, so a reference may name an entity that the file holds later. It exists only during a load.
class UIDMap : public GlobalSystem<UIDMap>
{
public:
    struct UIDInfo
    {
        Entity* entity = nullptr;
        int id = -1;
    };

    struct FixupInfo
    {
        Entity** reference = nullptr;
        int id = -1;
        /// The container that holds the reference as an element, if any, and how it drops the gone ones.
        void* container = nullptr;
        void (*removeGone)(void* container) = nullptr;
        bool isChecked = false;
    };

    UIDMap();

    /// The first registration of an identifier wins.
    void Register(Entity& entity, int id) { identifiers.PushBack({&entity, id}); }

    /// The reference must stay where it is until the fix-ups are resolved.
    void AddFixup(Entity*& reference, int id) { fixups.PushBack({&reference, id, nullptr, nullptr, isChecking}); }

    /// As AddFixup, for a reference that must name an entity of the kind; the label names it in the report.
    void AddFixup(Entity*& reference, int id, const EntityKind& kind, std::string_view label);

    /// An element of a list or a counted array, which leaves it if its identifier names no entity.
    template<class Container>
    void AddElementFixup(Container& container, Entity*& element, int id)
    {
        fixups.PushBack({&element, id, &container, &RemoveGoneOf<Container>, isChecking});
    }

    /// As AddElementFixup, for an element that must name an entity of the kind; the label names it in the report.
    template<class Container>
    void AddElementFixup(Container& container, Entity*& element, int id, const EntityKind& kind, std::string_view label)
    {
        AddElementFixup(container, element, id);
        kindChecks.PushBack({id, &kind, std::string(label)});
    }

    /// While it is on, the references queued must name an entity of the load: the galaxy's own state refers to
    /// nothing outside it. What the presentation keeps may name entities that have gone.
    void SetChecking(bool isOn) { isChecking = isOn; }

    /// Each reference becomes the entity that had its identifier, or null (-1 included), and an element of a list or a
    /// counted array that names no entity leaves it; unless a checked reference names no entity, or a reference of a
    /// kind names an entity of another: then the load is abandoned, after a report of the first. Answers how many
    /// references were refused so.
    int ResolveFixups();

    /// For a loader that gives a load up: every reference queued becomes null and every list element leaves its
    /// list, so that what was read refers to nothing and can be taken apart without following a reference that a
    /// damaged file may have made of anything.
    void AbandonFixups();

    /// The references queued since the last resolution.
    int GetFixupCount() const { return fixups.GetCount(); }

private:
    Entity* FindEntity(int id) const;

    /// Stands in an element that names no entity until its container drops it; it is no entity's address.
    static Entity* GetGoneElement();

    template<class Container>
    static void RemoveGoneOf(void* container)
    {
        Entity* const gone = GetGoneElement();
        static_cast<Container*>(container)->RemoveIf([gone](const Entity* entity) { return entity == gone; });
    }

    /// Only once every reference is set: a container may hold several, and removing one moves or frees others.
    static void RemoveGoneElements(const DynamicVector<const FixupInfo*>& elements);

    struct KindCheck
    {
        int id = -1;
        const EntityKind* kind = nullptr;
        std::string label;
    };

    int CountWrongKinds() const;

    DynamicVector<UIDInfo> identifiers;
    DynamicVector<FixupInfo> fixups;
    DynamicVector<KindCheck> kindChecks;
    bool isChecking = false;
};

} // namespace Velk
