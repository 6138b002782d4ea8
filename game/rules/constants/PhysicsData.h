#pragma once

#include "engine/foundation/records/Record.h"

namespace Velk
{

/// The percentage modifiers on the movement of a ship within a safe area.
struct PhysicsData : Record
{
    void Describe(Fields& fields) override;

    float shipLinearMaxSpeedWhileSafeScalar = 0.0f;
    float shipLinearAccelerationWhileSafeScalar = 0.0f;
    float shipLinearDecelerationWhileSafeScalar = 0.0f;
};

} // namespace Velk
