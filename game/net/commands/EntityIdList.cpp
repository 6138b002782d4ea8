#include "game/net/commands/EntityIdList.h"

#include "engine/foundation/records/Fields.h"
#include "game/entity/Entity.h"
#include "game/galaxy/Galaxy.h"

namespace Velk
{

EntityIdList BuildEntityIdList(const EntityList& entities)
{
    EntityIdList ids;
    for (const Entity* entity : entities)
        ids.PushBack(entity->GetID());
    return ids;
}

EntityIdList BuildSingleEntityIdList(const Entity& entity)
{
    EntityIdList ids;
    ids.PushBack(entity.GetID());
    return ids;
}

void DescribeEntityIdList(Fields& fields, Label countLabel, Label itemLabel, EntityIdList& list)
{
    fields.List(countLabel, itemLabel, list);
}

Entity* FindCommandEntity(const Galaxy* galaxy, int id)
{
    return galaxy && id >= 0 ? galaxy->FindEntityById(id) : nullptr;
}

} // namespace Velk
