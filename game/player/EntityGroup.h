#pragma once

#include "engine/foundation/containers/DynamicVector.h"
#include "engine/foundation/records/Record.h"
#include "game/entity/EntityDefName.h"
#include "game/entity/EntityList.h"

namespace Velk
{

class Entity;

/// Entities of one definition and owner, counted, with their summed hull, shields and slots.
struct EntityGroupItem : Record
{
    void Describe(Fields& fields) override;

    Entity* entity = nullptr; ///< The one entity of an item that was not merged; not saved.
    EntityDefName defType;
    int playerIndex = -1;
    int count = 0;
    float hull = 0.0f;
    float maxHull = 0.0f;
    float shield = 0.0f;
    float maxShield = 0.0f;
    float shipSlots = 0.0f;
    float civilianModuleSlots = 0.0f;
    float tacticalModuleSlots = 0.0f;
    bool isSelected = false; ///< Not saved.
};

/// A list of entities condensed into at most 25 items, as the info cards show it.
struct EntityGroup : Record
{
    static constexpr int maxItemCount = 25;

    /// "entityGroupItemCount", then each "entityGroupItem".
    void Describe(Fields& fields) override;

    void Clear()
    {
        items.Clear();
        hasExceededMaxItemCount = false;
    }

    /// Adds every entity of the list that is neither debris nor dead, then puts all items in order of their owners,
    /// the unowned first, keeping the order of items of one owner.
    void AddEntities(const EntityList& list, bool merge);

    /// Counts the entity into the item of its definition and owner, or a new one, which alone remembers the entity
    /// when not merging. A planet is never merged. A full group counts the entity nowhere and notes that it overflowed.
    void AddEntity(Entity& entity, bool merge);

    /// At most `maxItemCount`, in room that grows with them: every player's record of every orbit body holds a group,
    /// and only the local player's groups hold items.
    struct Items : DynamicVector<EntityGroupItem>
    {
        static constexpr int capacity = maxItemCount;

        bool IsFull() const { return GetCount() == capacity; }
    };

    Items items;
    bool hasExceededMaxItemCount = false; ///< Not saved.
};

} // namespace Velk
