/*
 * Keeps stored selections as lists of pointers to entities that live elsewhere. Because of that,
 * ForgetEntity has to be called when an entity goes, and DropUnresolved after a load has resolved
 * the saved references. Assign goes through Add, so both apply the same test for joining.
 */
#include "game/hud/selection/HotKeyGroups.h"

#include "game/entity/ArchivableEntityPtr.h"
#include "game/entity/Entity.h"
#include "game/player/IPlayer.h"

#include <algorithm>
#include <vector>

namespace Velk
{

bool CanJoinHotKeyGroup(Entity& entity)
{
    return entity.GetIOrbitBody() || IsOwnedByActivePlayer(&entity);
}

void HotKeyGroups::Describe(Fields& fields)
{
    for (EntityList& group : groups)
    {
        // Describe serves reading and writing, so the group is cleared only for a read; clearing
        // it on a write would lose the player's group.
        if (fields.IsReading())
            group.Clear();
        fields.Nested("HotKeyGroup",
                      [&] { fields("numEntities", ArchivableEntityPtrList(group, EntityKinds::spatial)); });
    }
}

void HotKeyGroups::Assign(int index, std::span<Entity* const> selection)
{
    // The group is emptied before the span is read, so the span must not view this same group.
    groups[index].Clear();
    for (Entity* entity : selection)
        Add(index, *entity);
}

void HotKeyGroups::Add(int index, Entity& entity)
{
    if (CanJoinHotKeyGroup(entity))
        groups[index].PushBackUnique(&entity);
}

int HotKeyGroups::FindGroupOf(std::span<Entity* const> members) const
{
    std::vector<Entity*> wanted(members.begin(), members.end());
    // Sorted copies make the comparison independent of order, so {B, A} finds a group holding {A,
    // B}. An empty span finds the first empty group.
    std::ranges::sort(wanted);
    for (int index = 0; index < groupCount; ++index)
    {
        const EntityList& group = groups[index];
        if (group.GetCount() != std::ssize(wanted))
            continue;
        std::vector<Entity*> held(group.begin(), group.end());
        std::ranges::sort(held);
        if (held == wanted)
            return index;
    }
    return -1;
}

void HotKeyGroups::ForgetEntity(Entity& entity)
{
    for (EntityList& group : groups)
        group.Remove(&entity);
}

void HotKeyGroups::DropUnresolved()
{
    for (EntityList& group : groups)
        group.RemoveIf([](const Entity* entity) { return entity == nullptr; });
}

} // namespace Velk
