#pragma once

#include "engine/foundation/records/DegreesRead.h"
#include "engine/foundation/records/Record.h"

namespace Velk
{

/// The limits within which a ship moves under its own power, before research, buffs and the game's speed.
struct IShipPhysicsDefinition : Record
{
    void Describe(Fields& fields) override;

    bool CanMove() const { return maxAccelerationLinear > 0.0f || maxAccelerationStrafe > 0.0f; }

    float maxSpeedLinear = 0.0f; ///< Units per second.

    // Units per second squared.
    float maxAccelerationLinear = 0.0f;
    float maxAccelerationStrafe = 0.0f;
    float maxDecelerationLinear = 0.0f;

    // Radians per second squared.
    float maxAccelerationAngular = 0.0f;
    float maxDecelerationAngular = 0.0f;
    DegreesRead accelerationDegrees;
    DegreesRead decelerationDegrees;
};

} // namespace Velk
