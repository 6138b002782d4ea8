/*
 * Binds the cohesion range with which a new IFleet starts.
 */
#include "game/units/fleets/IFleetDefinition.h"

#include "engine/foundation/records/Fields.h"

namespace Velk
{

void IFleetDefinition::Describe(Fields& fields)
{
    fields("defaultCohesionRange", defaultCohesionRange);
}

} // namespace Velk
