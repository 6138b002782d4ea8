#include "game/net/commands/CommandSystem.h"

#include "engine/foundation/records/Fields.h"
#include "game/galaxy/Galaxy.h"
#include "game/net/commands/UpdateSimulationCommand.h"
#include "game/rules/GameClock.h"
#include "game/rules/GameMode.h"
#include "game/rules/LocalPlayer.h"

namespace Velk
{
namespace
{

/// How a sender puts each class of command on its way.
struct SendRoute
{
    bool toAll = false;
    CommandReceiveAction receiveAction = CommandReceiveAction::Execute;
};

SendRoute GetSendRoute(CommandReceiveClass receiveClass)
{
    switch (receiveClass)
    {
    case CommandReceiveClass::Session:
        return {true, CommandReceiveAction::Execute};
    case CommandReceiveClass::LobbyChat:
        return {false, CommandReceiveAction::SendToAll};
    case CommandReceiveClass::Simulation:
        return {false, CommandReceiveAction::AddToPending};
    case CommandReceiveClass::ToHost:
    case CommandReceiveClass::Invalid:
        break;
    }
    return {false, CommandReceiveAction::Execute};
}

} // namespace

void CommandSystem::SimulationCommandClump::Describe(Fields& fields)
{
    fields("executeTick", executeTick);
    fields("commands", commands);
}

void CommandSystem::CommandHeader::Describe(Fields& fields)
{
    fields("commandId", commandId);
    fields("senderPlayerIndex", senderPlayerIndex);
    fields("receiveAction", receiveAction);
}

CommandSystem::CommandSystem(CommandSession* session) : session(session ? session : &inertSession) {}

void CommandSystem::SendCommand(Command& command)
{
    const CommandReceiveClass receiveClass = GetCommandReceiveClass(command.GetId());
    if (receiveClass == CommandReceiveClass::Simulation && GameModeSystem::Get().IsPlayback())
        return;

    if (galaxy)
    {
        command.SetSenderPlayerIndex(LocalPlayer::Get().GetIndex());
        command.OnSend(*this);
    }
    SendCommandData(command, GetSendRoute(receiveClass).receiveAction);
}

void CommandSystem::SendCommandData(Command& command, CommandReceiveAction receiveAction)
{
    sendStream.Rewind();
    CommandHeader header;
    header.commandId = int(command.GetId());
    header.senderPlayerIndex = command.GetSenderPlayerIndex();
    header.receiveAction = int(receiveAction);
    header.Write(sendStream);
    command.Write(sendStream);
    const int size = int(sendStream.GetMessage().size());

    // Without a connection the command takes the path that its receiver would take, on this peer.
    const std::span<const std::uint8_t> message = sendStream.GetMessage();
    BitStreamArchive received(message);
    ReceiveCommand(received);

    bytesSent += std::uint32_t(size);
    ++sentCountById[int(command.GetId())];
}

void CommandSystem::ReceiveCommandData(std::span<const std::uint8_t> message)
{
    BitStreamArchive stream(message);
    const CommandId id = ReceiveCommand(stream);
    bytesReceived += std::uint32_t(message.size());
    if (IsValid(id))
        ++receivedCountById[int(id)];
}

CommandId CommandSystem::ReceiveCommand(BitStreamArchive& stream)
{
    CommandHeader header;
    header.Read(stream);
    const CommandId id = CommandId(header.commandId);
    std::unique_ptr<Command> command = CreateCommand(id);
    if (!command)
        return id;

    command->SetSenderPlayerIndex(header.senderPlayerIndex);
    command->Read(stream);
    switch (CommandReceiveAction(header.receiveAction))
    {
    case CommandReceiveAction::Execute:
        command->Execute(*this);
        break;
    case CommandReceiveAction::SendToAll:
        SendCommandData(*command, CommandReceiveAction::Execute);
        break;
    case CommandReceiveAction::AddToPending:
        pendingCommands.Add(std::move(command));
        break;
    }
    return id;
}

void CommandSystem::SendUpdateSimulationCommand()
{
    UpdateSimulationCommand grant;
    std::swap(grant.GetCommands(), pendingCommands);
    SendCommand(grant);
}

void CommandSystem::AddSimulationCommandClump(CommandVector& commands, int grantedTicks)
{
    if (commands.IsEmpty())
        return;

    SimulationCommandClump& clump = clumps.EmplaceBack();
    clump.executeTick = GameClock::Get().GetTick() + grantedTicks + 1;
    std::swap(clump.commands, commands);
    commands.Clear();
}

void CommandSystem::ExecuteSimulationCommandClump()
{
    const int tick = GameClock::Get().GetTick();
    if (nextClumpIndex < clumps.GetCount() && clumps[nextClumpIndex].executeTick == tick)
    {
        const bool isPlayback = GameModeSystem::Get().IsPlayback();
        const int localPlayer = LocalPlayer::Get().GetIndex();
        for (std::unique_ptr<Command>& command : clumps[nextClumpIndex].commands)
        {
            if (command->GetSenderPlayerIndex() == localPlayer && !isPlayback)
                command->OnExecuteBySender(*this);
            command->Execute(*this);
        }
        ++nextClumpIndex;
    }
    if (galaxy)
    {
        galaxy->FlushAddedEntities();
        galaxy->FlushRemovedEntities();
    }
}

void CommandSystem::DescribeClumpList(Fields& fields)
{
    fields.List("simulatonCommandClumpCount", "simulationCommandClump", clumps);
}

void CommandSystem::Reset()
{
    galaxy = nullptr;
    pendingCommands.Clear();
    clumps.Clear();
    nextClumpIndex = 0;
}

} // namespace Velk
