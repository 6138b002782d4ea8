#pragma once

#include "engine/foundation/containers/FixedVector.h"
#include "engine/foundation/records/Record.h"
#include "game/entity/EntityDefName.h"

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

    FixedVector<EntityGroupItem, maxItemCount> items;
    bool hasExceededMaxItemCount = false; ///< Not saved.
};

} // namespace Velk
