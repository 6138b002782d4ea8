#pragma once

#include "game/effects/records/MeshPointEffectCache.h"
#include "game/entitytypes/modules/PlanetModuleOrbitDef.h"

namespace Velk
{

/// A kind of module at which ships are built.
struct PlanetModuleOrbit_ShipFactoryDef final : PlanetModuleOrbitDef
{
    /// Where the kind's mesh shows its build effects: filled by the first factory of the kind, never read or written.
    mutable MeshPointEffectCache buildEffectPoints;
};

} // namespace Velk
