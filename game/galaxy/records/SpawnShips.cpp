#include "game/galaxy/records/SpawnShips.h"

#include "engine/foundation/records/Fields.h"

namespace Velk
{

void SpawnShipsRequiredEntity::Describe(Fields& fields)
{
    fields("type", type);
    fields("minCount", minCount);
    fields("maxCount", maxCount);
}

void SpawnShipsRandomEntity::Describe(Fields& fields)
{
    fields("type", type);
    fields("weight", weight);
}

void SpawnShips::Describe(Fields& fields)
{
    fields.List("requiredShipCount", "requiredShip", requiredShips);
    fields.List("randomShipCount", "randomShip", randomShips);
}

void SpawnShipsWithInternalFleetPoints::Describe(Fields& fields)
{
    fields("minFleetPoints", minFleetPoints);
    fields("maxFleetPoints", maxFleetPoints);
    SpawnShips::Describe(fields);
}

} // namespace Velk
