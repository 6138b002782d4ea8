/*
 * Turns a refused attack into a message identifier for the player, by a plain switch over the
 * status.
 */
#include "game/units/combat/CanAttackTargetStatus.h"

namespace Velk
{

std::string_view GetCanAttackTargetMessage(CanAttackTargetStatus status)
{
    switch (status)
    {
    case CanAttackTargetStatus::Allowed:
        return {};
    case CanAttackTargetStatus::CannotBeDamagedDueToBuffs:
        return "IDS_GAMEMESSAGE_ATTACKTARGETINVALIDASNOTDAMAGABLEDUETOBUFFS";
    case CanAttackTargetStatus::NotEnemy:
        return "IDS_GAMEMESSAGE_ATTACKTARGETINVALIDASNOTENEMY";
    case CanAttackTargetStatus::CannotFireAtFighters:
        return "IDS_GAMEMESSAGE_ATTACKTARGETINVALIDASCANTFIREATFIGHTERS";
    case CanAttackTargetStatus::CannotMoveAndTargetNotInRange:
        return "IDS_GAMEMESSAGE_ATTACKTARGETINVALIDASCANTMOVEANDTARGETNOTINRANGE";
    case CanAttackTargetStatus::CannotMoveToTarget:
        return "IDS_GAMEMESSAGE_ATTACKTARGETINVALIDASCANTMOVETOTARGET";
    // NoReason, NotDamageable, TargetIsDead, SquadHasNoFighters and NotDetected all end here, so a
    // new status gets the general message until it has a case.
    default:
        return "IDS_GAMEMESSAGE_ATTACKTARGETINVALIDWITHNOREASON";
    }
}

} // namespace Velk
