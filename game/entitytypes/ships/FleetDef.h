#pragma once

#include "game/entity/EntityDef.h"
#include "game/units/fleets/IFleetDefinition.h"

namespace Velk
{

/// The definition of fleets: a player's groups of ships that move and fight together.
struct FleetDef final : EntityDef
{
    void Describe(Fields& fields) override;

    IFleetDefinition fleet;
};

} // namespace Velk
