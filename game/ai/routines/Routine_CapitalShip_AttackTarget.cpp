#include "game/ai/routines/Routine_CapitalShip_AttackTarget.h"

#include "game/entity/Entity.h"

namespace Velk
{

void Routine_CapitalShip_AttackTarget::OnBegin()
{
    // Only an owner with weapons, an attacker and movement plans an approach.
}

void Routine_CapitalShip_AttackTarget::Update(float)
{
    // An owner without an attacker can attack no target, so its order is over.
    if (!GetOwner().GetIAttacker())
        End();
}

} // namespace Velk
