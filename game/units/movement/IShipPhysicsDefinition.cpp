/*
 * Describes a ship's movement limits to a Fields visitor with the range for each: the linear
 * limits must be positive, while strafe may be 0 for a ship that cannot move sideways.
 */
#include "game/units/movement/IShipPhysicsDefinition.h"

#include "engine/foundation/math/Scalar.h"
#include "engine/foundation/records/Fields.h"

namespace Velk
{

void IShipPhysicsDefinition::Describe(Fields& fields)
{
    fields("maxAccelerationLinear", maxAccelerationLinear, positive);
    fields("maxAccelerationStrafe", maxAccelerationStrafe, notNegative);
    fields("maxDecelerationLinear", maxDecelerationLinear, positive);
    // Described in degrees but held in radians.
    fields.Degrees("maxAccelerationAngular", maxAccelerationAngular, accelerationDegrees, lowDegreesPerRadian);
    fields.Degrees("maxDecelerationAngular", maxDecelerationAngular, decelerationDegrees, lowDegreesPerRadian);
    fields("maxSpeedLinear", maxSpeedLinear, positive);
}

} // namespace Velk
