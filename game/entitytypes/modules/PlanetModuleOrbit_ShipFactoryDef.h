#pragma once

#include "game/entitytypes/modules/PlanetModuleOrbitDef.h"

namespace Velk
{

/// A kind of module at which ships are built.
struct PlanetModuleOrbit_ShipFactoryDef final : PlanetModuleOrbitDef
{
};

} // namespace Velk
