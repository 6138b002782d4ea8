/*
 * Turns entities into the identifier lists that commands carry, describes such a list to an
 * archive, and finds the entity of an identifier in the galaxy again.
 */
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

namespace
{

/// The list as the list routine sees it, with the capacity that a command's list has.
struct ReadEntityIdList
{
    using value_type = int;
    static constexpr int capacity = maxCommandEntityIdCount;

    void Clear() { list.Clear(); }
    int& EmplaceBack() { return list.EmplaceBack(); }
    auto begin() { return list.begin(); }
    auto end() { return list.end(); }

    // A reference, so whatever is read through this wrapper lands in the caller's own list.
    EntityIdList& list;
};

} // namespace

void DescribeEntityIdList(Fields& fields, Label countLabel, Label itemLabel, EntityIdList& list)
{
    ReadEntityIdList capped{list};
    fields.List(countLabel, itemLabel, capped);
}

Entity* FindCommandEntity(const Galaxy* galaxy, int id)
{
    // Without a galaxy, or with a negative id such as -1, the result is null and no lookup is
    // made.
    return galaxy && id >= 0 ? galaxy->FindEntityById(id) : nullptr;
}

} // namespace Velk
