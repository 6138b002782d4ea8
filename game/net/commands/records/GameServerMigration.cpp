/*
 * Passes the four members of the migration plan to the given Fields by label; the labels for port
 * and address differ from the member names.
 */
#include "game/net/commands/records/GameServerMigration.h"

#include "engine/foundation/records/Fields.h"

namespace Velk
{

void GameServerMigration::Describe(Fields& fields)
{
    fields("oldServerPlayerNetworkId", oldServerPlayerNetworkId);
    fields("newServerPlayerNetworkId", newServerPlayerNetworkId);
    fields("port", newServerPort);
    fields("ipAddress", newServerAddress);
}

} // namespace Velk
