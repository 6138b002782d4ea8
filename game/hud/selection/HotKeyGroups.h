#pragma once

#include "engine/foundation/containers/FixedArray.h"
#include "engine/foundation/records/Record.h"
#include "game/entity/EntityList.h"

#include <span>

namespace Velk
{

class Entity;

/// The ten groups in which the player stores a selection to recall it with one key. A group holds each entity once,
/// in the order it was added, and only orbit bodies and entities of the local player at the time they were added;
/// entities that change owner later stay. They are saved with a game and written in synchronisation snapshots alike.
class HotKeyGroups final : public Record
{
public:
    static constexpr int groupCount = 10;

    /// Ten records "HotKeyGroup", each the group's count under "numEntities" and its entities.
    void Describe(Fields& fields) override;

    /// The group becomes the members of the selection that it may hold, in selection order.
    void Assign(int index, std::span<Entity* const> selection);

    /// Appends the entity unless the group holds it already or may not hold it.
    void Add(int index, Entity& entity);

    /// The first group whose members are exactly these, in any order; -1 for none. A fleet formed of them joins it.
    int FindGroupOf(std::span<Entity* const> members) const;

    /// The entity leaves the galaxy: no group holds it any more.
    void ForgetEntity(Entity& entity);

    /// After the load's fix-ups: saved entities that no longer exist leave their groups.
    void DropUnresolved();

    const EntityList& GetGroup(int index) const { return groups[index]; }

private:
    FixedArray<EntityList, groupCount> groups;
};

/// An orbit body, or an entity of the local player of its galaxy.
bool CanJoinHotKeyGroup(Entity& entity);

} // namespace Velk
