/*
 * Describes a linear table as its start value and step, with or without bounds.
 */
#include "game/units/ships/records/ExperienceLevelFloatTable.h"

#include "engine/foundation/records/Fields.h"

namespace Velk
{

void ExperienceLevelFloatTable::Describe(Fields& fields)
{
    fields("StartValue", startValue);
    fields("ValueIncreasePerLevel", increasePerLevel);
}

void ExperienceLevelFloatTable::Describe(Fields& fields, const ValueBounds& startBounds)
{
    fields("StartValue", startValue, startBounds);
    // The step may be negative whatever the start's least: a most of 100 allows -100 to 100.
    const ValueBounds stepBounds = {.least = -startBounds.most, .most = startBounds.most};
    fields("ValueIncreasePerLevel", increasePerLevel, stepBounds);
}

} // namespace Velk
