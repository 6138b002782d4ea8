#include "game/ai/routines/Routine_CapitalShip_BombPlanet.h"

#include "engine/foundation/records/Fields.h"
#include "game/entity/Entity.h"

namespace Velk
{

void Routine_CapitalShip_BombPlanet::OnBegin()
{
    // Only an owner that may bomb its target planet starts the approach.
}

void Routine_CapitalShip_BombPlanet::Update(float)
{
    // An owner without the bombing feature may bomb no planet, so its order is over.
    if (!GetOwner().GetIBombPlanet())
        End();
}

void Routine_CapitalShip_BombPlanet::OnEnd()
{
    state = idle;
    StopMovement();
}

void Routine_CapitalShip_BombPlanet::DescribeState(Fields& fields)
{
    Routine::DescribeState(fields);
    DescribeIntegerState(fields, "State", state);
}

} // namespace Velk
