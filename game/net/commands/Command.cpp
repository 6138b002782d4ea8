#include "game/net/commands/Command.h"

#include "game/net/commands/SaveGameCommand.h"
#include "game/net/commands/UpdateSimulationCommand.h"

namespace Velk
{

std::unique_ptr<Command> CreateCommand(CommandId id)
{
    switch (id)
    {
    case CommandId::UpdateSimulation:
        return std::make_unique<UpdateSimulationCommand>();
    case CommandId::SaveGame:
        return std::make_unique<SaveGameCommand>();
    default:
        return nullptr;
    }
}

CommandReceiveClass GetCommandReceiveClass(CommandId id)
{
    if (!IsValid(id))
        return CommandReceiveClass::Invalid;
    if (id <= CommandId::TogglePausedMessage)
        return CommandReceiveClass::Session;
    if (id <= CommandId::TogglePaused)
        return CommandReceiveClass::ToHost;
    if (id == CommandId::LobbyChatMessage)
        return CommandReceiveClass::LobbyChat;
    return CommandReceiveClass::Simulation;
}

} // namespace Velk
