/*
 * Describes the camera distance multiplier under the name that records use.
 */
#include "game/units/interface/IUserInterfaceDef.h"

#include "engine/foundation/records/Fields.h"

namespace Velk
{

void IUserInterfaceDef::Describe(Fields& fields)
{
    fields("minZoomDistanceMult", minZoomDistanceMult);
}

} // namespace Velk
