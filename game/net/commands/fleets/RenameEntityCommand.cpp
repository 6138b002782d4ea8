/*
 * Carries an entity id and a new name, and on execution renames the entity only when it is found,
 * has a name interface and belongs to the sender.
 */
#include "game/net/commands/fleets/RenameEntityCommand.h"

#include "engine/foundation/records/Fields.h"
#include "game/entity/Entity.h"
#include "game/entity/IName.h"
#include "game/net/commands/CommandSystem.h"
#include "game/net/commands/EntityIdList.h"

namespace Velk
{

void RenameEntityCommand::Describe(Fields& fields)
{
    fields("EntityID", entityID);
    fields("NewName", newName);
}

void RenameEntityCommand::Execute(CommandSystem& commands)
{
    Entity* entity = FindCommandEntity(commands.GetGalaxy(), entityID);
    if (entity && entity->GetIName() && IsOwnedBySender(*entity))
        entity->GetIName()->SetName(newName.View());
}

} // namespace Velk
