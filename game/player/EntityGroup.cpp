#include "game/player/EntityGroup.h"

#include "engine/foundation/records/Fields.h"

namespace Velk
{

void EntityGroupItem::Describe(Fields& fields)
{
    fields("defType", defType);
    fields("playerIndex", playerIndex);
    fields("count", count);
    fields("hull", hull);
    fields("maxHull", maxHull);
    fields("shield", shield);
    fields("maxShield", maxShield);
    fields("shipSlots", shipSlots);
    fields("civilianModuleSlots", civilianModuleSlots);
    fields("tacticalModuleSlots", tacticalModuleSlots);
}

void EntityGroup::Describe(Fields& fields)
{
    fields.List("entityGroupItemCount", "entityGroupItem", items);
}

} // namespace Velk
