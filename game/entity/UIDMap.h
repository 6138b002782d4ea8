#pragma once

#include "engine/foundation/GlobalSystem.h"
#include "engine/foundation/containers/DynamicVector.h"
#include "engine/foundation/errors/ReportScope.h"
#include "engine/foundation/records/Label.h"
#include "game/entity/EntityInterface.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Velk
{

class Entity;

/// What a reference must name for the game to follow it, which its holder states where it describes the reference:
/// a leg of a move asks its target for a place in space, a pip cloud's holder asks it for its pips. A reference of the
/// wrong kind refuses the load, so that no file, damaged or forged, makes the game follow a pointer into a feature
/// that its entity lacks.
struct EntityKind
{
    const char* name = "";                              ///< "formation", for the report.
    EntityInterface feature = EntityInterface::Invalid; ///< What the entity must answer; Invalid for anything.
    bool (*accepts)(Entity&) = nullptr;                 ///< A narrower test, where one feature does not say it.
    bool isRequired = false;                            ///< No entity, -1 included, is no entity of the kind.
    /// Of an element that only one entity may list, and only once: the entity that it names as the one listing it,
    /// which must be the one whose state lists it.
    Entity* (*listerOf)(Entity&) = nullptr;
    /// An element that names no lister may stand in the state of any one entity, as a pip cloud of no holder does.
    bool mayNameNoLister = false;
    /// Each entity of the kind that names a lister stands in its lists: one that it drops as it leaves would keep the
    /// lister's address.
    bool isListingRequired = false;

    bool Accepts(Entity& entity) const;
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

    /// Where a reference or a value was read, for a report after the read that refuses it.
    struct ReadPlace
    {
        int line = 0;
        std::int64_t offset = -1;

        /// Where the reading stands now: at the value that it has just read.
        static ReadPlace Here();
    };

    /// Where a reference to the identifier was read.
    struct IdentifiedPlace
    {
        int id = -1;
        ReadPlace place;
    };

    /// Places a report made after the read where what it is about was read; the place of nothing, nowhere.
    class PlaceOfReport final : public ReportScope
    {
    public:
        explicit PlaceOfReport(ReadPlace place) : place(place) {}

    private:
        void AddDetails(ReportDetails& details) const override;

        ReadPlace place;
    };

    struct FixupInfo
    {
        Entity** reference = nullptr;
        int id = -1;
        const EntityKind* kind = nullptr;
        /// The container that holds the reference as an element, if any, and how it drops the gone ones.
        void* container = nullptr;
        void (*removeGone)(void* container) = nullptr;
        bool isChecked = false;
        Entity* lister = nullptr; ///< Whose state holds the element; only for a kind of one lister.
        int labelIndex = 0;
        ReadPlace place;
    };

    UIDMap();

    /// Before the entity's state is read. An identifier registered twice refuses the load.
    void Register(Entity& entity, int id);

    /// The reference must stay where it is until the fix-ups are resolved; the label names it in a report.
    void AddFixup(Entity*& reference, int id, const EntityKind& kind, Label label)
    {
        AddFixupInfo({&reference, id, &kind}, label);
    }

    /// An element of a list or a counted array, which leaves it if its identifier names no entity.
    template<class Container>
    void AddElementFixup(Container& container, Entity*& element, int id, const EntityKind& kind, Label label)
    {
        AddFixupInfo({&element, id, &kind, &container, &RemoveGoneOf<Container>}, label);
    }

    /// A list of a kind that its lister alone may hold was read, though it held nothing.
    void NoteListOfKind(const EntityKind& kind);

    /// While it is on, the references queued must name an entity of the load: the galaxy's own state refers to
    /// nothing outside it. What the presentation keeps may name entities that have gone.
    void SetChecking(bool isOn) { isChecking = isOn; }

    /// Each reference becomes the entity that had its identifier, or null (-1 included), and an element of a list or a
    /// counted array that names no entity leaves it; unless two entities had one identifier, a checked reference
    /// names no entity, a reference names an entity of another kind than its holder asks, or an element that one
    /// entity alone may list is listed elsewhere or twice, or not at all where it must be: then the load is
    /// abandoned, after a report of the first,
    /// placed where the reference was read. Answers how many references were refused so.
    int ResolveFixups();

    /// For a loader that gives a load up: every reference queued becomes null and every list element leaves its
    /// list, so that what was read refers to nothing and can be taken apart without following a reference that a
    /// damaged file may have made of anything.
    void AbandonFixups();

    /// The references queued since the last resolution.
    int GetFixupCount() const { return fixups.GetCount(); }

    /// Where each reference queued from the one of the index on was read, in the order read, for a report after the
    /// read that is about one of them.
    DynamicVector<IdentifiedPlace> GetPlacesFrom(int fixupIndex) const;

    /// The owner field of the entity was read just now, for a report after the read about what the owner lists.
    void NoteOwnerField(const Entity& entity);

    /// Where the entity's owner field was read; nowhere for an entity of no owner field. Only for a report: it
    /// searches every entity read.
    ReadPlace FindOwnerField(const Entity& entity) const;

private:
    void AddFixupInfo(FixupInfo fixup, Label label);

    Entity* FindEntity(int id) const;

    int CountDoubleRegistrations() const;
    int CountWrongReferences() const;
    int CountWrongListers() const;
    int CountUnlistedElements(const std::vector<const FixupInfo*>& listed) const;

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

    struct EntityPlace
    {
        const Entity* entity = nullptr;
        ReadPlace place;
    };

    DynamicVector<UIDInfo> identifiers;
    DynamicVector<FixupInfo> fixups;
    DynamicVector<EntityPlace> ownerFields;
    /// The kinds whose entities must be listed, of each list read.
    DynamicVector<const EntityKind*> listKinds;
    /// The labels of the fix-ups, each once in a row: the elements of a list share their list's.
    DynamicVector<std::string> labels;
    Entity* registered = nullptr; ///< The entity whose state is being read.
    bool isChecking = false;
};

} // namespace Velk
