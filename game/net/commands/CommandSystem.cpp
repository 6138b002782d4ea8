#include "game/net/commands/CommandSystem.h"

#include "engine/foundation/containers/ListNode.h"
#include "engine/foundation/records/Fields.h"
#include "engine/foundation/text/Format.h"
#include "game/galaxy/Galaxy.h"
#include "game/net/commands/UpdateSimulationCommand.h"
#include "game/rules/GameClock.h"
#include "game/rules/GameMode.h"
#include "game/rules/LocalPlayer.h"

#include <cstdint>
#include <memory>
#include <utility>

namespace Velk
{
namespace
{

/// Beyond its object, a command holds on the heap the list node of each identifier that it names, once the shared pool
/// of nodes is spent: a block of 32 bytes for an identifier written in 4. Counting every byte that a command is
/// written in at that rate bounds what it holds from above, whatever its fields: an order to thousands of ships takes
/// eight times in memory what it takes on the wire.
constexpr std::int64_t identifierNodeHeapBytes = 32;
static_assert(sizeof(ListNode<int>) + sizeof(std::size_t) <= identifierNodeHeapBytes);
constexpr std::int64_t keptHeapBytesPerWrittenByte = identifierNodeHeapBytes / std::int64_t(sizeof(std::int32_t));

/// The bytes that the command takes in a grant's list: its id, its sender and its fields.
std::int64_t GetGrantedByteCount(const Command& command)
{
    BitStreamArchive measure;
    measure.WriteInt("commandId", int(command.GetId()));
    measure.WriteInt("senderPlayerIndex", command.GetSenderPlayerIndex());
    command.Write(measure);
    return std::int64_t(measure.GetMessage().size());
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

CommandSystem::CommandSystem(CommandSession* session, CommandNotices* notices, LobbySession* lobby)
    : session(session ? session : &inertSession), notices(notices ? notices : &inertNotices),
      lobby(lobby ? lobby : &inertLobby)
{}

void CommandSystem::SendCommand(Command& command)
{
    const CommandReceiveClass receiveClass = GetCommandReceiveClass(command.GetId());
    if (receiveClass == CommandReceiveClass::Invalid)
        return;
    if (receiveClass == CommandReceiveClass::Simulation &&
        (GameModeSystem::Get().IsPlayback() || session->IsMigrating()))
        return;

    if (galaxy)
    {
        command.SetSenderPlayerIndex(LocalPlayer::Get().GetIndex());
        command.OnSend(*this);
    }
    switch (receiveClass)
    {
    case CommandReceiveClass::Session:
        SendCommandData(command, true, CommandReceiveAction::Execute);
        break;
    case CommandReceiveClass::ToHost:
        SendCommandData(command, false, CommandReceiveAction::Execute);
        break;
    case CommandReceiveClass::LobbyChat:
        SendCommandData(command, false, CommandReceiveAction::SendToAll);
        break;
    case CommandReceiveClass::Simulation:
        SendCommandData(command, false, CommandReceiveAction::AddToPending);
        break;
    case CommandReceiveClass::Invalid:
        break;
    }
}

void CommandSystem::SendCommandData(Command& command, bool toAll, CommandReceiveAction receiveAction)
{
    sendStream.Rewind();
    CommandHeader header;
    header.commandId = int(command.GetId());
    header.senderPlayerIndex = command.GetSenderPlayerIndex();
    header.receiveAction = int(receiveAction);
    header.Write(sendStream);
    command.Write(sendStream);
    const std::uint32_t size = std::uint32_t(sendStream.GetMessage().size());
    bytesSent += size;
    bytesSentById[int(command.GetId())] += size;
    ++sentCountById[int(command.GetId())];

    // Without a connection the command takes the path that its receiver would take, on this peer.
    if (!session->SendCommandBytes(sendStream.GetMessage(), toAll))
    {
        sendStream.Rewind();
        ReceiveCommand(sendStream, CommandOrigin::Local());
    }
}

void CommandSystem::ReceiveCommandData(std::span<const std::uint8_t> message, CommandOrigin origin)
{
    bytesReceived += std::uint32_t(message.size());
    receiveStream.Assign(message);
    const CommandId id = ReceiveCommand(receiveStream, origin);
    if (!IsValid(id))
        return;
    ++receivedCountById[int(id)];
    bytesReceivedById[int(id)] += std::uint32_t(message.size());
}

bool CommandSystem::IsHeaderAccepted(const CommandHeader& header, CommandOrigin origin) const
{
    const CommandId id = CommandId(header.commandId);
    const CommandReceiveClass receiveClass = GetCommandReceiveClass(id);
    if (receiveClass == CommandReceiveClass::Invalid)
        return false;
    if (receiveClass == CommandReceiveClass::Simulation && !galaxy)
        return false;

    switch (origin.route)
    {
    case CommandOrigin::Route::Local:
        return true;
    case CommandOrigin::Route::FromClient:
    {
        CommandReceiveAction expected = CommandReceiveAction::Execute;
        if (!GetClientReceiveAction(receiveClass, expected) || header.receiveAction != int(expected))
            return false;
        return !galaxy || header.senderPlayerIndex == origin.slotIndex;
    }
    case CommandOrigin::Route::FromServer:
        if (receiveClass != CommandReceiveClass::Session && receiveClass != CommandReceiveClass::LobbyChat)
            return false;
        if (header.receiveAction != int(CommandReceiveAction::Execute))
            return false;
        if (id == CommandId::StartGame && galaxy)
            return false;
        return id != CommandId::UpdateSimulation || galaxy;
    }
    return false;
}

CommandId CommandSystem::ReceiveCommand(BitStreamArchive& stream, CommandOrigin origin)
{
    CommandHeader header;
    header.Read(stream);
    const CommandId id = CommandId(header.commandId);
    if (stream.HasFailed() || !IsHeaderAccepted(header, origin))
        return CommandId::Invalid;

    std::unique_ptr<Command> command = CreateCommand(id);
    if (!command)
        return CommandId::Invalid;
    // The host knows whose connection a client's command came by; a client names no sender before a game.
    const bool isFromClient = origin.route == CommandOrigin::Route::FromClient;
    command->SetSenderPlayerIndex(isFromClient ? origin.slotIndex : header.senderPlayerIndex);
    command->Read(stream);
    if (stream.HasFailed())
        return CommandId::Invalid;
    if (isFromClient && !command->IsAcceptedFromSlot(origin.slotIndex, *session))
        return CommandId::Invalid;

    switch (header.receiveAction)
    {
    case int(CommandReceiveAction::Execute):
        command->Execute(*this);
        break;
    case int(CommandReceiveAction::SendToAll):
        // A game's ticks pay a player's lobby lines back as they do its chat lines; each goes to every peer at once.
        if (isFromClient && galaxy && !relayBudget.TakeLobbyLine(origin.slotIndex))
            break;
        SendCommandData(*command, true, CommandReceiveAction::Execute);
        break;
    case int(CommandReceiveAction::AddToPending):
        if (GetCommandReceiveClass(id) == CommandReceiveClass::Simulation)
            AddToPending(std::move(command), origin);
        break;
    default:
        break;
    }
    return id;
}

void CommandSystem::AddToPending(std::unique_ptr<Command> command, CommandOrigin origin)
{
    // Every peer carries what any client sends the host, so each client's share is bounded there.
    if (origin.route != CommandOrigin::Route::FromClient)
        return pendingCommands.Add(std::move(command));
    const std::int64_t byteCount = GetGrantedByteCount(*command);
    relayBudget.Take(origin.slotIndex, std::move(command), byteCount, pendingCommands);
}

void CommandSystem::SendUpdateSimulationCommand()
{
    relayBudget.Grant(UpdateSimulationCommand::ticksPerGrant, pendingCommands);
    UpdateSimulationCommand grant;
    if (const int count = CountGrantedCommands(); count < pendingCommands.GetCount())
        pendingCommands.MoveFirstTo(count, grant.GetCommands());
    else
        std::swap(grant.GetCommands(), pendingCommands);
    SendCommand(grant);
    // The commands now exist only as bytes; the list keeps its room for the next grant.
    grant.GetCommands().Clear();
    if (pendingCommands.IsEmpty())
        std::swap(grant.GetCommands(), pendingCommands);
}

int CommandSystem::CountGrantedCommands() const
{
    // The first always goes: the fields of a command fit a message of their own.
    std::int64_t byteCount = 0;
    int count = 0;
    for (const std::unique_ptr<Command>& command : pendingCommands)
    {
        byteCount += GetGrantedByteCount(*command);
        if (count > 0 && byteCount > maxGrantedCommandBytes)
            break;
        ++count;
    }
    return count;
}

void CommandSystem::AddSimulationCommandClump(CommandVector& commands, int grantedTicks)
{
    if (commands.IsEmpty())
        return;

    for (const std::unique_ptr<Command>& command : commands)
    {
        BitStreamArchive measure;
        command->Write(measure);
        keptCommandBytes += std::int64_t(GetCommandObjectSize(command->GetId())) +
                            std::int64_t(measure.GetMessage().size()) * keptHeapBytesPerWrittenByte;
    }
    SimulationCommandClump& clump = clumps.EmplaceBack();
    clump.executeTick = GameClock::Get().GetTick() + grantedTicks + 1;
    std::swap(clump.commands, commands);
    commands.Clear();
}

void CommandSystem::ExecuteSimulationCommandClump()
{
    const int tick = GameClock::Get().GetTick();
    if (galaxy && nextClumpIndex < clumps.GetCount() && clumps[nextClumpIndex].executeTick == tick)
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
        LetGoOfRunClumpsBeyondTheBudget();
    }
    if (galaxy)
    {
        galaxy->FlushAddedEntities();
        galaxy->FlushRemovedEntities();
    }
}

void CommandSystem::LetGoOfRunClumpsBeyondTheBudget()
{
    if (areAllClumpsKept && keptCommandBytes <= keptCommandBudget)
        return;
    if (std::exchange(areAllClumpsKept, false))
        GetNotices().ShowSystemMessage(
            Format("The commands of this game passed %d kB: it is no longer recorded.", int(keptCommandBudget >> 10)));
    // One pass over the rest, however many have run.
    DynamicVector<SimulationCommandClump> rest;
    rest.Reserve(clumps.GetCount() - nextClumpIndex);
    for (int index = nextClumpIndex; index < clumps.GetCount(); ++index)
        rest.PushBack(std::move(clumps[index]));
    clumps = std::move(rest);
    forgottenClumpCount += nextClumpIndex;
    nextClumpIndex = 0;
}

void CommandSystem::DescribeClumpList(Fields& fields)
{
    fields.List("simulatonCommandClumpCount", "simulationCommandClump", clumps);
}

void CommandSystem::Reset()
{
    galaxy = nullptr;
    pendingCommands.Clear();
    relayBudget.Reset();
    clumps.Clear();
    nextClumpIndex = 0;
    keptCommandBytes = 0;
    areAllClumpsKept = true;
    forgottenClumpCount = 0;
}

} // namespace Velk
