/*
 * Carries the random seed, the galaxy setup and the player setup, and hands all three to the
 * session, which starts the game from them.
 */
#include "game/net/commands/flow/StartGameCommand.h"

#include "engine/foundation/records/Fields.h"
#include "game/net/commands/CommandSystem.h"

namespace Velk
{

void StartGameCommand::Describe(Fields& fields)
{
    fields("randomStreamSeed", randomStreamSeed);
    fields("galaxySetup", galaxySetup);
    fields("playerSetup", playerSetup);
}

void StartGameCommand::Execute(CommandSystem& commands)
{
    commands.GetSession().StartGameFromCommand(randomStreamSeed, galaxySetup, playerSetup);
}

} // namespace Velk
