#include "game/rules/constants/PhysicsData.h"

#include "engine/foundation/records/Fields.h"

namespace Velk
{

void PhysicsData::Describe(Fields& fields)
{
    fields("shipLinearMaxSpeedWhileSafeScalar", shipLinearMaxSpeedWhileSafeScalar);
    fields("shipLinearAccelerationWhileSafeScalar", shipLinearAccelerationWhileSafeScalar);
    fields("shipLinearDecelerationWhileSafeScalar", shipLinearDecelerationWhileSafeScalar);
}

} // namespace Velk
