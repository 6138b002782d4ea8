/*
 * Inlines the shared pip cloud part, the definition's only content.
 */
#include "game/entitytypes/interface/PipCloudDef.h"

#include "engine/foundation/records/Fields.h"

namespace Velk
{

void PipCloudDef::Describe(Fields& fields)
{
    fields.Inline(pipCloud);
}

} // namespace Velk
