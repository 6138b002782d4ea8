#include "game/galaxy/records/SpawnShips.h"

#include "engine/foundation/records/Fields.h"

namespace Velk
{
namespace
{

/// Far above any group that a budget buys, and far enough below the largest int that a range of counts cannot
/// overflow.
constexpr ValueBounds shipCount = NotNegativeUpTo(mostWholeAmount);

} // namespace

void SpawnShipsRequiredEntity::Describe(Fields& fields)
{
    fields("type", type);
    fields("minCount", minCount, shipCount);
    fields("maxCount", maxCount, shipCount);
}

void SpawnShipsRandomEntity::Describe(Fields& fields)
{
    fields("type", type);
    fields("weight", weight, notNegative);
}

void SpawnShips::Describe(Fields& fields)
{
    fields.List("requiredShipCount", "requiredShip", requiredShips);
    fields.List("randomShipCount", "randomShip", randomShips);
}

void SpawnShipsWithInternalFleetPoints::Describe(Fields& fields)
{
    fields("minFleetPoints", minFleetPoints, amount);
    fields("maxFleetPoints", maxFleetPoints, amount);
    SpawnShips::Describe(fields);
}

} // namespace Velk
