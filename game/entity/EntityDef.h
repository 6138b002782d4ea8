#pragma once

#include "engine/foundation/records/Record.h"
#include "engine/foundation/text/StringView.h"
#include "game/entity/EntityDefName.h"
#include "game/entity/records/EntityType.h"

namespace Velk
{

/// What all entities of one kind share: the contents of one definition file. Each entity type has a class of its own,
/// whose Describe lists everything in the file after "entityType".
class EntityDef : public Record
{
public:
    /// For whoever makes the definition. The name is that of its file, without folder and extension.
    void SetIdentity(EntityType type, StringView definitionName);

    const EntityDefName& GetName() const { return name; }
    EntityType GetEntityType() const { return entityType; }

    /// How many entities were made from this definition since the last reset, whether or not they still live.
    int GetCreateCount() const { return createCount; }
    void CountCreatedEntity() const { ++createCount; }
    void ResetCreateCount() const { createCount = 0; }

private:
    EntityDefName name;
    EntityType entityType = EntityType::Invalid;
    mutable int createCount = 0; ///< A figure for developers, no part of what is defined.
};

} // namespace Velk
