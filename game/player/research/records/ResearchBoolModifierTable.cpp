/*
 * Describes a switch's fields, with the kind first because it decides whether a planet type
 * follows.
 */
#include "game/player/research/records/ResearchBoolModifierTable.h"

#include "engine/foundation/records/Fields.h"

namespace Velk
{

void ResearchBoolModifierTable::Describe(Fields& fields)
{
    fields("modifierType", modifierType);
    if (modifierType == ResearchBoolModifierType::PlanetIsColonizable)
        fields("linkedPlanetType", linkedPlanetType);
}

} // namespace Velk
