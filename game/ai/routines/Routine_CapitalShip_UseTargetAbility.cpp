#include "game/ai/routines/Routine_CapitalShip_UseTargetAbility.h"

#include "engine/foundation/records/Fields.h"

namespace Velk
{

void Routine_CapitalShip_UseTargetAbility::Update(float)
{
    // The ability is used through the owner's ability container; an owner without one has none to use, and waits.
    if (usedAbility)
        End();
}

void Routine_CapitalShip_UseTargetAbility::OnEnd()
{
    usedAbility = false;
    StopMovement();
}

void Routine_CapitalShip_UseTargetAbility::DescribeState(Fields& fields)
{
    Routine::DescribeState(fields);
    fields("usedAbility", usedAbility);
}

} // namespace Velk
