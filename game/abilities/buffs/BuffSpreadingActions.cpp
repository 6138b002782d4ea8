#include "game/abilities/buffs/IBuff.h"
#include "game/abilities/buffs/IBuffContainer.h"
#include "game/abilities/buffs/InstantActionContext.h"
#include "game/entity/Entity.h"
#include "game/entity/IChild.h"
#include "game/planets/IOrbitBody.h"
#include "game/player/IPlayer.h"
#include "game/player/PlayerOrbitBodyInfo.h"
#include "game/units/combat/IAttacker.h"
#include "game/units/combat/IDamage.h"
#include "game/units/movement/SpatialHelpers.h"
#include "game/units/orders/IOrder.h"

namespace Velk
{

void IBuff::ApplyBuffOfAction(const BuffInstantAction& action, const InstantActionContext& context, Entity& entity,
                              Entity* spawner, Entity* buffTarget, float buffRange, float delay)
{
    if (IBuffContainer* container = entity.GetIBuffContainer())
        container->ApplyBuff(action.buffType, context.firstSpawner, context.firstSpawnerPlayerOwner, spawner,
                             buffTarget, context.level, buffRange, delay);
}

void IBuff::PerformApplyBuffToSelf(const BuffInstantAction& action, const InstantActionContext& context)
{
    // The only spreading action that hands its target on to the new buff.
    if (context.owner)
        ApplyBuffOfAction(action, context, *context.owner, context.owner, context.target, 0.0f, 0.0f);
}

void IBuff::PerformApplyOrRemoveBuffToSelf(const BuffInstantAction& action, const InstantActionContext& context)
{
    IBuffContainer* container = context.owner ? context.owner->GetIBuffContainer() : nullptr;
    if (container && container->FindBuffOfType(action.buffType))
        container->RemoveBuffOfType(action.buffType);
    else
        PerformApplyBuffToSelf(action, context);
}

void IBuff::PerformApplyBuffToTargetNoFilterNoRange(const BuffInstantAction& action,
                                                    const InstantActionContext& context, Entity* buffTarget,
                                                    Entity* spawner, float delay)
{
    ApplyBuffOfAction(action, context, *buffTarget, spawner, nullptr, action.range.GetValue(context.level), delay);
}

void IBuff::PerformApplyBuffWithTravel(const BuffInstantAction& action, const InstantActionContext& context,
                                       Entity* buffTarget, bool /*staggered*/)
{
    if (!context.owner || !buffTarget || action.travelSpeed <= 0.0f)
        return;
    const float travelTime =
        float(double(GetDistanceBetweenEntities(true, *context.owner, *buffTarget)) / double(action.travelSpeed));
    ApplyBuffOfAction(action, context, *buffTarget, context.owner, nullptr, 0.0f, travelTime);
}

void IBuff::PerformForceAttackFirstSpawner(const InstantActionContext& context)
{
    Entity* owner = context.owner;
    if (!owner || !context.firstSpawner || !CanEntityAttack(*owner))
        return;
    const IAttacker* attacker = owner->GetIAttacker();
    if (!attacker || attacker->CanAttackTarget(context.firstSpawner) != CanAttackTargetStatus::Allowed)
        return;
    const IBuffContainer* container = owner->GetIBuffContainer();
    IOrder* orders = owner->GetIOrder();
    if ((container && container->HasInterruptableBuff()) || !orders || IsEntityDead(*owner))
        return;
    orders->TryPushAutoAttackOrder(context.firstSpawner);
}

void IBuff::PerformSetTauntTargetToLastSpawner(const InstantActionContext& context)
{
    IAttacker* attacker = context.owner->GetIAttacker();
    if (!attacker)
        return;
    // A spawner that the attacker refuses leaves the old taunt in place.
    if (!context.lastSpawner || attacker->IsTargetValid(context.lastSpawner))
        attacker->SetTauntTarget(context.lastSpawner);
}

void IBuff::PerformForceAttackersToRepickAttackTarget(const InstantActionContext& context)
{
    Entity* owner = context.owner;
    Entity* orbitBody = GetEntityOrbitBody(owner);
    const int player = GetOwnerPlayerIndex(owner);
    if (!orbitBody || player == -1)
        return;
    const IOrbitBody* body = orbitBody->GetIOrbitBody();
    const PlayerOrbitBodyInfo* info = body ? body->GetPlayerInfo(player) : nullptr;
    if (!info)
        return;
    // A copy: a cleared target may make an attacker leave the list.
    const EntityList enemies = info->attackableEnemyChildren;
    for (Entity* enemy : enemies)
    {
        IAttacker* attacker = enemy->GetIAttacker();
        if (!attacker || attacker->GetCurrentTarget() != owner)
            continue;
        attacker->ClearAITarget();
        attacker->SetUserTarget(nullptr);
    }
}

} // namespace Velk
