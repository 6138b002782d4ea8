/*
 * Tests whether a ship counts as a warship, by its parts, its frigate role and its ability to
 * attack; unlike IsAttackCapableShip it does not ask CanMoveToAttack.
 */
#include "game/ai/player/FleetWarship.h"

#include "game/entity/Entity.h"
#include "game/units/combat/IAttacker.h"
#include "game/units/ships/IFrigate.h"

namespace Velk
{

bool IsFleetWarship(Entity& ship, bool allowSiege, bool allowScouts)
{
    if (!ship.GetIAttacker() || (!ship.GetICapitalShip() && !ship.GetIFrigate()))
        return false;
    const IFrigate* frigate = ship.GetIFrigate();
    // A capital ship without a frigate part gets Invalid, which passes the switch by its default
    // case and leaves the decision to CanEntityAttack.
    const FrigateRoleType role = frigate ? frigate->GetRoleType() : FrigateRoleType::Invalid;
    switch (role)
    {
    case FrigateRoleType::Colony:
    case FrigateRoleType::ModuleConstructor:
    case FrigateRoleType::Cargo:
        return false;
    case FrigateRoleType::Siege:
        if (!allowSiege)
            return false;
        break;
    case FrigateRoleType::Scout:
        if (!allowScouts)
            return false;
        break;
    default:
        break;
    }
    return role == FrigateRoleType::Carrier || CanEntityAttack(ship);
}

} // namespace Velk
