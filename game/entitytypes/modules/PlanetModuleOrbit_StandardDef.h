#pragma once

#include "game/entitytypes/modules/PlanetModuleOrbitDef.h"

namespace Velk
{

/// A kind of module that does nothing beyond what every module can.
struct PlanetModuleOrbit_StandardDef final : PlanetModuleOrbitDef
{
};

} // namespace Velk
