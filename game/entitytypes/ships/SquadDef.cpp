/*
 * Lists the parts of a squad's definition inline, in a fixed order, attacker first.
 */
#include "game/entitytypes/ships/SquadDef.h"

#include "engine/foundation/records/Fields.h"

namespace Velk
{

void SquadDef::Describe(Fields& fields)
{
    fields.Inline(attacker);
    fields.Inline(hud);
    fields.Inline(squad);
    fields.Inline(unitSound);
    fields.Inline(render);
}

} // namespace Velk
