#pragma once

#include "game/entity/EntityDef.h"
#include "game/units/fleets/IFormationDefinition.h"

namespace Velk
{

/// The definition of formations: groups of ships that keep their places behind a leader.
struct FormationDef final : EntityDef
{
    void Describe(Fields& fields) override;

    IFormationDefinition formation;
};

} // namespace Velk
