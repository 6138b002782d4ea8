#pragma once

#include "game/entity/EntityDef.h"

namespace Velk
{

/// The definition of phase lanes and wormholes. It is empty: they differ only in the bodies that they join.
struct PlanetConnectionDef final : EntityDef
{
    void Describe(Fields&) override {}
};

} // namespace Velk
