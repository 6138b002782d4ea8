/*
 * Pushes dock or launch orders to squads reached in two ways: through a listed carrier, which
 * offers its squads of one type, or as listed squads themselves. Execute walks the owned entities
 * in that manner and hands each squad to Apply, which picks the order. No pending state is kept,
 * so the sender sees the effect once the command executes.
 */
#include "game/net/commands/settings/LaunchOrDockSquadCommand.h"

#include "engine/foundation/records/Fields.h"
#include "game/entity/Entity.h"
#include "game/net/commands/CommandSystem.h"
#include "game/net/commands/EntityIdListCommand.h"
#include "game/units/orders/IOrder.h"
#include "game/units/squads/ISquad.h"
#include "game/units/squads/ISquadOwner.h"

namespace Velk
{

void LaunchOrDockSquadCommand::Describe(Fields& fields)
{
    DescribeEntityIdList(fields, entityCountLabel, entityItemLabel, entities);
    fields("squadTypeIndex", squadTypeIndex);
    fields("isLaunch", isLaunch);
    fields("m_stopAllOrders", stopAllOrders);
}

void LaunchOrDockSquadCommand::Execute(CommandSystem& commands)
{
    EntityList owned;
    CollectOwnedEntities(commands, entities, owned);
    for (Entity* entity : owned)
    {
        if (CanEntityHaveSquads(*entity))
        {
            const ISquadOwner& owner = *entity->GetISquadOwner();
            // The range is checked first because the same index then reads the squadTypes array.
            // It matters to carriers only; a squad listed itself is ordered whatever the index.
            if (squadTypeIndex < 0 || squadTypeIndex >= ISquadOwner::squadTypeCount ||
                !owner.GetSquadOwnerDefinition().squadTypes[squadTypeIndex].squad.IsSet())
                continue;
            // Orders change no squad list, so the walk may go over the type's own.
            for (Entity* squad : owner.GetSquadTypeInfo(squadTypeIndex).squads)
                Apply(*squad);
        }
        else if (entity->GetISquad())
            Apply(*entity);
    }
}

void LaunchOrDockSquadCommand::Apply(Entity& squad) const
{
    // A squad without orders is skipped, and the others in the list still get theirs.
    IOrder* orders = squad.GetIOrder();
    if (!orders)
        return;
    const int mode = GetQueueMode(stopAllOrders);
    if (!isLaunch)
        orders->PushDockOrder(mode);
    else if (orders->GetCurrentOrderType() == OrderType::Dock)
        orders->PushLaunchOrder(mode);
}

} // namespace Velk
