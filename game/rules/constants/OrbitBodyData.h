#pragma once

#include "engine/foundation/records/Record.h"

namespace Velk
{

/// How far apart the gravity wells of stars and planets lie.
struct OrbitBodyData : Record
{
    void Describe(Fields& fields) override;

    float minStarToPlanetGravityDistance = -1.0f;
    float minInterPlanetGravityDistance = -1.0f;
    float maxInterPlanetGravityDistance = -1.0f;
};

} // namespace Velk
