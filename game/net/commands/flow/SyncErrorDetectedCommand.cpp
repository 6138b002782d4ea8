/*
 * Carries the sync error info as a nested record, and passes it to the session only when the
 * sender holds the host slot.
 */
#include "game/net/commands/flow/SyncErrorDetectedCommand.h"

#include "engine/foundation/records/Fields.h"
#include "game/net/commands/CommandSystem.h"

namespace Velk
{

void SyncErrorDetectedCommand::Describe(Fields& fields)
{
    fields.Nested("info", [&] { info.Describe(fields); });
}

void SyncErrorDetectedCommand::Execute(CommandSystem& commands)
{
    if (IsSender(commands.GetSession().GetHostSlot()))
        commands.GetSession().OnSyncErrorDetected(info);
}

} // namespace Velk
