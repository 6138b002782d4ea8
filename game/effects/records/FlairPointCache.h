#pragma once

#include "engine/foundation/containers/FixedVector.h"
#include "game/particles/ParticleSimulationDefinitionRef.h"

namespace Velk
{

/// Where the mesh of an entity definition carries flair, and what each point runs: found once, for every entity of
/// the definition.
struct FlairPointCache
{
    static constexpr int maxPoints = 10;

    struct Point
    {
        int meshPointIndex = -1;
        ParticleSimulationDefinitionRef definition;
    };

    bool searched = false;
    FixedVector<Point, maxPoints> points;
};

} // namespace Velk
