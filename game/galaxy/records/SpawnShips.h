#pragma once

#include "engine/foundation/containers/FixedVector.h"
#include "engine/foundation/records/Record.h"
#include "game/entity/EntityDefName.h"

namespace Velk
{

/// A type of ship of which a group has some number, as far as its fleet points reach.
struct SpawnShipsRequiredEntity : Record
{
    void Describe(Fields& fields) override;

    EntityDefName type;
    int minCount = 0;
    int maxCount = 0;
};

/// A type of ship on which the remaining fleet points may be spent.
struct SpawnShipsRandomEntity : Record
{
    void Describe(Fields& fields) override;

    EntityDefName type;
    int weight = 0; ///< Its chance, relative to the other types.
};

/// A recipe for a group of ships that appear together, drawn against a budget of fleet points.
struct SpawnShips : Record
{
    void Describe(Fields& fields) override;

    FixedVector<SpawnShipsRequiredEntity, 2> requiredShips;
    FixedVector<SpawnShipsRandomEntity, 5> randomShips;
};

/// A recipe that states the range of its own budget.
struct SpawnShipsWithInternalFleetPoints : SpawnShips
{
    void Describe(Fields& fields) override;

    float minFleetPoints = 0.0f;
    float maxFleetPoints = 0.0f;
};

} // namespace Velk
