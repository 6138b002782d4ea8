/*
 * Carries the migration record as a single field and hands it to the session, which updates its
 * own state from it.
 */
#include "game/net/commands/flow/UpdateGameServerMigrationCommand.h"

#include "engine/foundation/records/Fields.h"
#include "game/net/commands/CommandSystem.h"

namespace Velk
{

void UpdateGameServerMigrationCommand::Describe(Fields& fields)
{
    fields("migration", migration);
}

void UpdateGameServerMigrationCommand::Execute(CommandSystem& commands)
{
    commands.GetSession().UpdateMigration(migration);
}

} // namespace Velk
