#include "game/net/commands/orders/SetCapitalShipsAttackTargetCommand.h"

#include "engine/foundation/records/Fields.h"
#include "game/entity/Entity.h"
#include "game/net/commands/CommandSystem.h"
#include "game/units/combat/IAttacker.h"
#include "game/units/combat/IDamage.h"
#include "game/units/fleets/IFleet.h"
#include "game/units/orders/IOrder.h"

namespace Velk
{

void SetCapitalShipsAttackTargetCommand::Describe(Fields& fields)
{
    DescribeEntityIdList(fields, "EntityIDCount", "EntityID", ships);
    DescribeEntityIdList(fields, "TargetIDCount", "TargetID", targets);
    fields("m_stopAllOrders", stopAllOrders);
}

void SetCapitalShipsAttackTargetCommand::Execute(CommandSystem& commands)
{
    const Galaxy* galaxy = commands.GetGalaxy();
    EntityList targetList;
    for (int id : targets)
        if (Entity* target = FindCommandEntity(galaxy, id))
            targetList.PushBack(target);

    EntityList owned;
    CollectOwnedEntities(commands, ships, owned);
    EntityList attackers;
    for (Entity* ship : owned)
        if (ship->GetIOrder() && !IsEntityDead(*ship))
            attackers.PushBack(ship);

    const int mode = GetQueueMode(stopAllOrders);
    for (Entity* attacker : attackers)
    {
        IAttacker* attack = attacker->GetIAttacker();
        if (!attack)
            continue;
        if (Entity* target = attack->ChooseBestTarget(targetList, nullptr, true))
            attacker->GetIOrder()->PushAttackOrder(target, mode);
    }
    if (!targetList.IsEmpty())
        DetachShipsFromFleetsForOrder(attackers, targetList.Front());
}

} // namespace Velk
