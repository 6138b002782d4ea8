#include "game/units/combat/DamageDefinition.h"

#include "engine/foundation/records/Fields.h"

namespace Velk
{

void DamageDefinition::Describe(Fields& fields)
{
    fields("numRandomDebrisLarge", largeRandomDebrisCount);
    fields("numRandomDebrisSmall", smallRandomDebrisCount);
    fields.List("numSpecificDebris", "specificDebrisMeshName", specificDebrisMeshNames);
    fields("armorType", armorType);
}

} // namespace Velk
