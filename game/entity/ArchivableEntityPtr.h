#pragma once

// References to other entities in saved state. On disk and on the wire they are identifiers, -1 for none; in memory
// pointers, which a read leaves to the fix-ups of the load's UIDMap. They sum as the identifier, or 0 for none. Each
// names the kind of entity that its holder follows it to, and a load whose reference names another is refused.
//
//     DescribeEntityRef(fields, "target", target, EntityKinds::spatial);
//     fields("numMembers", ArchivableEntityPtrList(members, EntityKinds::fleetMember));
//     ArchivableEntityPtrArray bankTargetIDs(bankTargets, EntityKinds::spatial);
//     fields("BankTargets", bankTargetIDs);
//     ArchivableEntityPtrFixedVector(weapons, EntityKinds::weapon).Describe(fields);
//
// Kinds of entities, rather than entities, are stored by the names of their definitions and read as prototypes:
//
//     fields("numBuildTypes", ArchivableDummyEntityPtrList(buildTypes));

#include "engine/foundation/containers/FixedArray.h"
#include "engine/foundation/containers/FixedVector.h"
#include "engine/foundation/records/Fields.h"
#include "engine/foundation/records/Record.h"
#include "game/entity/EntityList.h"
#include "game/entity/UIDMap.h"

#include <cstddef>

namespace Velk
{

class Entity;

/// The kinds that references are read as: each, but for the bodies, of an entity that answers one feature, or of the
/// types that answer it, or none. A feature that needs a narrower kind, or one that only its lister may list,
/// declares it beside its state.
namespace EntityKinds
{
extern const EntityKind any; ///< Anything, or none.
extern const EntityKind spatial;
extern const EntityKind player;
extern const EntityKind orbitBody;       ///< A planet, star or other body, and never none.
extern const EntityKind orbitBodyOrNone; ///< A planet, star or other body, or none.
extern const EntityKind planet;
extern const EntityKind parent;
extern const EntityKind formation;
extern const EntityKind formationMember;
extern const EntityKind fleet;
extern const EntityKind fleetMember;
extern const EntityKind squad;
extern const EntityKind squadOwner;
extern const EntityKind fighter;
extern const EntityKind capitalShip;
extern const EntityKind frigate;
extern const EntityKind cargoShip;
extern const EntityKind hyperspacer;
extern const EntityKind mover;
extern const EntityKind orderHolder;
extern const EntityKind weapon;
extern const EntityKind weaponOwner;
extern const EntityKind mission;
extern const EntityKind rosterMember;
extern const EntityKind entryVehicle;
extern const EntityKind buff;
extern const EntityKind buffContainer;
extern const EntityKind ability;
extern const EntityKind abilityContainer;
extern const EntityKind planetModule;
extern const EntityKind moduleConstructor;
extern const EntityKind refinery;
extern const EntityKind tradePort;
extern const EntityKind resourceAsteroid;
extern const EntityKind planetConnection;
extern const EntityKind planetBonus;
extern const EntityKind empireWindowNode;
extern const EntityKind researchSubject;
extern const EntityKind quest;
} // namespace EntityKinds

/// One reference, under its label. The reported label names it in a report that refuses it, where its own label is
/// only that of the identifier within a record of the reference.
class ArchivableEntityPtr final : public SingleLineRecord
{
public:
    ArchivableEntityPtr(Entity*& entity, const EntityKind& kind, Label reportedLabel = {})
        : entity(entity), kind(kind), reportedLabel(reportedLabel)
    {}

    void Describe(Label label, Fields& fields) override;

private:
    Entity*& entity;
    const EntityKind& kind;
    Label reportedLabel;
};

/// A reference as a record of its own under the label, which holds it as "entityID": how most states store one.
void DescribeEntityRef(Fields& fields, Label label, Entity*& entity, const EntityKind& kind);

/// A count under its label, then each identifier under "id". Reading appends to what the list holds; an identifier
/// that names nothing leaves the list.
class ArchivableEntityPtrList final : public SingleLineRecord
{
public:
    ArchivableEntityPtrList(EntityList& entities, const EntityKind& kind) : entities(entities), kind(kind) {}

    void Describe(Label countLabel, Fields& fields) override;

private:
    EntityList& entities;
    const EntityKind& kind;
};

/// A count under its label, then the definition name of each prototype under "defName". A name that no definition has
/// is reported and reads as an empty entry, which is written as the empty name. It adds nothing to a sum: it holds
/// kinds of entities, which every peer has.
class ArchivableDummyEntityPtrList final : public SingleLineRecord
{
public:
    explicit ArchivableDummyEntityPtrList(EntityList& prototypes) : prototypes(prototypes) {}

    void Describe(Label countLabel, Fields& fields) override;

private:
    EntityList& prototypes;
};

/// Reads the identifier under "EntityID" into a fix-up of the reference.
void DescribeEntityID(Fields& fields, Entity*& entity, const EntityKind& kind);

/// Every slot under "EntityID", with no count.
template<std::size_t Size>
class ArchivableEntityPtrArray final
{
public:
    ArchivableEntityPtrArray(FixedArray<Entity*, Size>& entities, const EntityKind& kind)
        : entities(entities), kind(kind)
    {}

    void Describe(Fields& fields)
    {
        for (Entity*& entity : entities)
            DescribeEntityID(fields, entity, kind);
    }

private:
    FixedArray<Entity*, Size>& entities;
    const EntityKind& kind;
};

/// "NumEntites", then each identifier under "EntityID". Reading appends; identifiers beyond the room are warned
/// of, read and dropped.
template<int Capacity>
class ArchivableEntityPtrFixedVector final
{
public:
    ArchivableEntityPtrFixedVector(FixedVector<Entity*, Capacity>& entities, const EntityKind& kind)
        : entities(entities), kind(kind)
    {}

    void Describe(Fields& fields)
    {
        if (fields.IsWriting())
        {
            int count = entities.GetCount();
            fields.Unsummed("NumEntites", count);
            for (Entity*& entity : entities)
                DescribeEntityID(fields, entity, kind);
            return;
        }

        ListReader list(fields.GetArchive(), "NumEntites", Capacity - entities.GetCount(), sizeof(int));
        while (list.Next())
        {
            int id = -1;
            fields("EntityID", id);
            if (list.IsSurplus())
                continue;
            Entity*& element = entities.EmplaceBack(nullptr);
            if (UIDMap* map = UIDMap::Find())
                map->AddElementFixup(entities, element, id, kind, "EntityID");
        }
    }

private:
    FixedVector<Entity*, Capacity>& entities;
    const EntityKind& kind;
};

} // namespace Velk
