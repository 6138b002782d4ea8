#pragma once

#include "game/entitytypes/modules/PlanetModuleOrbitDef.h"
#include "game/planets/modules/IRefineryDef.h"

namespace Velk
{

/// A kind of module whose cargo ships collect from resource extractors.
struct PlanetModuleOrbit_RefineryDef final : PlanetModuleOrbitDef
{
    void Describe(Fields& fields) override;

    IRefineryDef refinery;
};

} // namespace Velk
