#pragma once

#include "game/entitytypes/modules/PlanetModuleOrbitDef.h"
#include "game/units/squads/ISquadOwnerDefinition.h"

namespace Velk
{

/// A kind of module that builds and launches squads.
struct PlanetModuleOrbit_HangarDefenseDef final : PlanetModuleOrbitDef
{
    void Describe(Fields& fields) override;

    ISquadOwnerDefinition squadOwner;
    int baseCommandPoints = 0;
};

} // namespace Velk
