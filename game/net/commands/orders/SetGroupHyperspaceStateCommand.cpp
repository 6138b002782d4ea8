/*
 * Switches formation movement on or off for the listed ships that the sender owns, passing over
 * those that cannot be in a formation.
 */
#include "game/net/commands/orders/SetGroupHyperspaceStateCommand.h"

#include "engine/foundation/records/Fields.h"
#include "game/entity/Entity.h"
#include "game/galaxy/Galaxy.h"
#include "game/net/commands/CommandSystem.h"
#include "game/units/fleets/IFormationMember.h"

namespace Velk
{

void SetGroupHyperspaceStateCommand::Describe(Fields& fields)
{
    DescribeEntityIdList(fields, "entityCount", "entity", entities);
    fields("isEnabled", isEnabled);
}

void SetGroupHyperspaceStateCommand::Execute(CommandSystem& commands)
{
    EntityList ships;
    CollectOwnedEntities(commands, entities, ships);
    for (Entity* ship : ships)
    {
        IFormationMember* member = ship->GetIFormationMember();
        if (!member)
            continue;
        member->SetMoveWithFormation(isEnabled);
        // The refresh follows the change, ship by ship, so that the command slots are renewed with
        // the new setting in place.
        commands.GetGalaxy()->GetListener().RefreshCommandSlots(*ship);
    }
}

} // namespace Velk
