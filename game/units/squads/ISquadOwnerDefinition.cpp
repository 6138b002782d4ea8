/*
 * Describes both squad types under labels ending in their index: squadTypeEntityDef:0 and
 * squadAntiMatterCost:0 first, then the same pair for 1.
 */
#include "game/units/squads/ISquadOwnerDefinition.h"

#include "engine/foundation/records/Fields.h"

namespace Velk
{

void ISquadOwnerDefinition::Describe(Fields& fields)
{
    for (int i = 0; i < squadTypeCount; ++i)
    {
        fields(FormattedLabel("squadTypeEntityDef:%d", i), squadTypes[i].squad);
        fields(FormattedLabel("squadAntiMatterCost:%d", i), squadTypes[i].antiMatterCost);
    }
}

} // namespace Velk
