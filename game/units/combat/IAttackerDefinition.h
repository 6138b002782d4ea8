#pragma once

#include "engine/foundation/records/Record.h"
#include "game/units/combat/records/AutoAttackRange.h"

namespace Velk
{

/// How a new unit picks its own targets.
struct IAttackerDefinition : Record
{
    void Describe(Fields& fields) override;

    AutoAttackRange defaultAutoAttackRange = AutoAttackRange::GravityWell;
    bool defaultAutoAttackOn = true;
    bool prefersToFocusFire = true; ///< Of equally good targets it takes the first, not one at random.
};

} // namespace Velk
