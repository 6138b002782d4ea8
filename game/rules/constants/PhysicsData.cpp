#include "game/rules/constants/PhysicsData.h"

#include "engine/foundation/records/Fields.h"

namespace Velk
{

void PhysicsData::Describe(Fields& fields)
{
    fields("shipLinearMaxSpeedWhileSafeScalar", shipLinearMaxSpeedWhileSafeScalar, finite);
    fields("shipLinearAccelerationWhileSafeScalar", shipLinearAccelerationWhileSafeScalar, finite);
    fields("shipLinearDecelerationWhileSafeScalar", shipLinearDecelerationWhileSafeScalar, finite);
}

} // namespace Velk
