#pragma once

#include "engine/foundation/containers/FixedVector.h"
#include "game/particles/ParticleSimulationDefinitionRef.h"

namespace Velk
{

/// Where the mesh of an entity definition carries effects of one kind (flair, a factory's build effects), and what each
/// point runs: found once, for every entity of the definition.
struct MeshPointEffectCache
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
