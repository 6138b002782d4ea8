#include "game/units/movement/IShipPhysicsDefinition.h"

#include "engine/foundation/math/Scalar.h"
#include "engine/foundation/records/Fields.h"

namespace Velk
{

void IShipPhysicsDefinition::Describe(Fields& fields)
{
    fields("maxAccelerationLinear", maxAccelerationLinear);
    fields("maxAccelerationStrafe", maxAccelerationStrafe);
    fields("maxDecelerationLinear", maxDecelerationLinear);
    fields.Degrees("maxAccelerationAngular", maxAccelerationAngular, accelerationDegrees, lowDegreesPerRadian);
    fields.Degrees("maxDecelerationAngular", maxDecelerationAngular, decelerationDegrees, lowDegreesPerRadian);
    fields("maxSpeedLinear", maxSpeedLinear);
}

} // namespace Velk
