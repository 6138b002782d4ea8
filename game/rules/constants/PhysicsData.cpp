/*
 * Reads the modifiers on ship movement in safe areas, within the same percentage bounds as the
 * three modifiers of the ship physics speed option.
 */
#include "game/rules/constants/PhysicsData.h"

#include "engine/foundation/records/Fields.h"
#include "game/rules/records/PercentModifier.h"

namespace Velk
{

void PhysicsData::Describe(Fields& fields)
{
    fields("shipLinearMaxSpeedWhileSafeScalar", shipLinearMaxSpeedWhileSafeScalar, percentModifierBounds);
    fields("shipLinearAccelerationWhileSafeScalar", shipLinearAccelerationWhileSafeScalar, percentModifierBounds);
    fields("shipLinearDecelerationWhileSafeScalar", shipLinearDecelerationWhileSafeScalar, percentModifierBounds);
}

} // namespace Velk
