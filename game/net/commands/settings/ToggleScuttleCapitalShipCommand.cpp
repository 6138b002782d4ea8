/*
 * Passes a scuttle request to one entity of the sender, found by its identifier when the command
 * executes.
 */
#include "game/net/commands/settings/ToggleScuttleCapitalShipCommand.h"

#include "engine/foundation/records/Fields.h"
#include "game/entity/Entity.h"
#include "game/net/commands/CommandSystem.h"
#include "game/net/commands/EntityIdList.h"
#include "game/units/combat/IScuttle.h"

namespace Velk
{

void ToggleScuttleCapitalShipCommand::Describe(Fields& fields)
{
    fields("EntityID", entityID);
}

void ToggleScuttleCapitalShipCommand::Execute(CommandSystem& commands)
{
    Entity* entity = FindCommandEntity(commands.GetGalaxy(), entityID);
    // An unknown entity, one without the scuttle interface or one of another owner leaves the
    // command without effect.
    if (entity && entity->GetIScuttle() && IsOwnedBySender(*entity))
        entity->GetIScuttle()->SetScuttleActive();
}

} // namespace Velk
