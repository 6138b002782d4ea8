/*
 * Fills a formation's definition through its one part, the formation.
 */
#include "game/entitytypes/ships/FormationDef.h"

#include "engine/foundation/records/Fields.h"

namespace Velk
{

void FormationDef::Describe(Fields& fields)
{
    fields.Inline(formation);
}

} // namespace Velk
