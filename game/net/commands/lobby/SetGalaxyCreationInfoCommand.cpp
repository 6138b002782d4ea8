/*
 * Passes the galaxy setup and the scenario file's checksum on to the lobby, which takes them only
 * while the peer is in it; executed at another time, the command changes nothing.
 */
#include "game/net/commands/lobby/SetGalaxyCreationInfoCommand.h"

#include "engine/foundation/records/Fields.h"
#include "game/net/commands/CommandSystem.h"

namespace Velk
{

void SetGalaxyCreationInfoCommand::Describe(Fields& fields)
{
    fields("galaxySetup", galaxySetup);
    fields("scenarioFileChecksum", scenarioFileChecksum);
}

void SetGalaxyCreationInfoCommand::Execute(CommandSystem& commands)
{
    if (commands.GetLobby().IsInLobby())
        commands.GetLobby().TakeGalaxyCreationInfo(galaxySetup, scenarioFileChecksum);
}

} // namespace Velk
