#pragma once

// References to other entities in saved state. On disk and on the wire they are identifiers, -1 for none; in memory
// pointers, which a read leaves to the fix-ups of the load's UIDMap. They sum as the identifier, or 0 for none.
//
//     fields.Nested("target", [&] { fields("entityID", ArchivableEntityPtr(target)); });
//     fields("numMembers", ArchivableEntityPtrList(members));
//     ArchivableEntityPtrArray bankTargetIDs(bankTargets);
//     fields("BankTargets", bankTargetIDs);
//     ArchivableEntityPtrFixedVector(weapons).Describe(fields);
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

/// One reference, under its label; read with a kind, the load is refused unless it names an entity of that kind.
class ArchivableEntityPtr final : public SingleLineRecord
{
public:
    explicit ArchivableEntityPtr(Entity*& entity, const EntityKind* kind = nullptr) : entity(entity), kind(kind) {}
    ArchivableEntityPtr(Entity*& entity, const EntityKind& kind) : entity(entity), kind(&kind) {}

    void Describe(Label label, Fields& fields) override;

private:
    Entity*& entity;
    const EntityKind* kind = nullptr;
};

/// The kinds that references are read as.
namespace EntityKinds
{
extern const EntityKind player;    ///< Any player, or none.
extern const EntityKind orbitBody; ///< A planet, star or other body, and never none.
extern const EntityKind formation; ///< A formation, or none.
} // namespace EntityKinds

/// A count under its label, then each identifier under "id". Reading appends to what the list holds; read with a
/// kind, the load is refused unless every identifier names an entity of that kind or none.
class ArchivableEntityPtrList final : public SingleLineRecord
{
public:
    explicit ArchivableEntityPtrList(EntityList& entities, const EntityKind* kind = nullptr)
        : entities(entities), kind(kind)
    {}
    ArchivableEntityPtrList(EntityList& entities, const EntityKind& kind) : entities(entities), kind(&kind) {}

    void Describe(Label countLabel, Fields& fields) override;

private:
    EntityList& entities;
    const EntityKind* kind = nullptr;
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

/// Reads the identifier under "EntityID" into a fix-up of the reference, or, with no reference, only reads it.
void DescribeEntityID(Fields& fields, Entity** entity);

/// Every slot under "EntityID", with no count.
template<std::size_t Size>
class ArchivableEntityPtrArray final
{
public:
    explicit ArchivableEntityPtrArray(FixedArray<Entity*, Size>& entities) : entities(entities) {}

    void Describe(Fields& fields)
    {
        for (Entity*& entity : entities)
            DescribeEntityID(fields, &entity);
    }

private:
    FixedArray<Entity*, Size>& entities;
};

/// "NumEntites", then each identifier under "EntityID". Reading appends; identifiers beyond the room are warned
/// of, read and dropped.
template<int Capacity>
class ArchivableEntityPtrFixedVector final
{
public:
    explicit ArchivableEntityPtrFixedVector(FixedVector<Entity*, Capacity>& entities) : entities(entities) {}

    void Describe(Fields& fields)
    {
        if (fields.IsWriting())
        {
            int count = entities.GetCount();
            fields.Unsummed("NumEntites", count);
            for (Entity*& entity : entities)
                DescribeEntityID(fields, &entity);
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
                map->AddElementFixup(entities, element, id);
        }
    }

private:
    FixedVector<Entity*, Capacity>& entities;
};

} // namespace Velk
