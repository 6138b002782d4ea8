/*
 * Tests whether a ship can join an attack, by its type, its ability to move to attack, its frigate
 * role and its weapons.
 */
#include "game/ai/player/AttackCapableShip.h"

#include "game/entity/Entity.h"
#include "game/units/cargo/ICargoShip.h"
#include "game/units/combat/IAttacker.h"
#include "game/units/ships/IFrigate.h"

namespace Velk
{

bool IsAttackCapableShip(Entity& ship, bool allowSiege, bool allowScout)
{
    const EntityType type = ship.GetEntityType();
    const IAttacker* attacker = ship.GetIAttacker();
    if ((type != EntityType::CapitalShip && type != EntityType::Frigate) || !attacker || !attacker->CanMoveToAttack())
        return false;
    // A ship without a frigate part skips the role rules and goes on to the remaining tests.
    if (const IFrigate* frigate = ship.GetIFrigate())
        switch (frigate->GetRoleType())
        {
        case FrigateRoleType::Colony:
        case FrigateRoleType::ModuleConstructor:
        case FrigateRoleType::Cargo:
            return false;
        case FrigateRoleType::Scout:
            if (!allowScout)
                return false;
            break;
        case FrigateRoleType::Siege:
            if (!allowSiege)
                return false;
            break;
        default:
            break;
        }
    // This check passes constructors over, but the role switch has already refused module
    // constructors.
    if (IsEntityCargoShipExcludingConstructors(&ship))
        return false;
    // Carriers are accepted even when CanEntityAttack would refuse them.
    return IsEntityFrigateOfRole(&ship, FrigateRoleType::Carrier) || CanEntityAttack(ship);
}

} // namespace Velk
