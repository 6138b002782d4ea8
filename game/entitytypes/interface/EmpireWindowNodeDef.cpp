/*
 * Names the one field that EmpireWindowNode reads for its hyperspace rows.
 */
#include "game/entitytypes/interface/EmpireWindowNodeDef.h"

#include "engine/foundation/records/Fields.h"

namespace Velk
{

void EmpireWindowNodeDef::Describe(Fields& fields)
{
    fields("hyperspaceNodeIcon", hyperspaceNodeIcon);
}

} // namespace Velk
