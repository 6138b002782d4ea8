#include "game/net/commands/SaveGameCommand.h"

#include "engine/foundation/records/Fields.h"
#include "game/net/commands/CommandSystem.h"
#include "game/rules/GameMode.h"

namespace Velk
{

void SaveGameCommand::Describe(Fields& fields)
{
    fields("FileName", fileName);
}

void SaveGameCommand::Execute(CommandSystem& commands)
{
    if (!GameModeSystem::Get().IsPlayback())
        commands.GetSession().SaveGame(fileName.View());
}

} // namespace Velk
