#include "game/abilities/buffs/OverTimeActionContext.h"
#include "game/abilities/buffs/records/BuffOverTimeAction.h"
#include "game/entity/Entity.h"
#include "game/units/combat/IDamage.h"

namespace Velk
{

void BuffOverTimeAction::Perform(const OverTimeActionContext& context) const
{
    IDamage* carrierDamage = context.owner ? context.owner->GetIDamage() : nullptr;
    switch (type)
    {
    case BuffOverTimeActionType::RestoreShields:
        if (carrierDamage)
            carrierDamage->AddShieldPoints(float(double(shieldRestoreRate.GetValue(context.level)) * context.dt));
        break;
    case BuffOverTimeActionType::RestoreHull:
        if (carrierDamage)
            carrierDamage->AddHullPoints(float(double(hullRestoreRate.GetValue(context.level)) * context.dt));
        break;
    default:
        // The other actions work through features of their victim or carrier that do not answer yet: damage dealt
        // through the damage appliers, antimatter, the owning player's stock, planets, modules and rigid bodies.
        break;
    }
}

} // namespace Velk
