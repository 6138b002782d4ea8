#pragma once

// References to other entities in saved state. On disk and on the wire they are identifiers, -1 for none; in memory
// pointers, which a read leaves to the fix-ups of the load's UIDMap. They sum as the identifier, or 0 for none.
//
//     fields.Nested("target", [&] { fields("entityID", ArchivableEntityPtr(target)); });
//     fields("numMembers", ArchivableEntityPtrList(members));

#include "engine/foundation/records/Record.h"
#include "game/entity/EntityList.h"

namespace Velk
{

class Entity;

/// One reference, under its label.
class ArchivableEntityPtr final : public SingleLineRecord
{
public:
    explicit ArchivableEntityPtr(Entity*& entity) : entity(entity) {}

    void Describe(Label label, Fields& fields) override;

private:
    Entity*& entity;
};

/// A count under its label, then each identifier under "id". Reading appends to what the list holds.
class ArchivableEntityPtrList final : public SingleLineRecord
{
public:
    explicit ArchivableEntityPtrList(EntityList& entities) : entities(entities) {}

    void Describe(Label countLabel, Fields& fields) override;

private:
    EntityList& entities;
};

} // namespace Velk
