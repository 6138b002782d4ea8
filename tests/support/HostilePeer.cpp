#include "tests/support/HostilePeer.h"

#include "engine/archive/BitStreamArchive.h"
#include "engine/foundation/text/Utf.h"
#include "game/net/commands/SaveGameCommand.h"
#include "game/net/commands/UpdateSimulationCommand.h"
#include "game/net/commands/chat/InGameChatMessageCommand.h"
#include "game/net/commands/flow/SimulationUpdatedCommand.h"
#include "game/net/commands/orders/SetCapitalShipsMoveToTargetCommand.h"
#include "game/net/commands/orders/SetCapitalShipsStopCommand.h"
#include "game/net/transport/connection/GameMessages.h"
#include "game/net/transport/wire/Message.h"
#include "game/player/records/PerNormalPlayerArray.h"
#include "tests/support/network/RawBytes.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <cstring>
#include <stdexcept>
#include <string>

namespace Velk
{
namespace
{

/// A peer reports its tick at every multiple of this.
constexpr int ticksPerReport = 100;

} // namespace

std::vector<std::uint8_t> EncodeCommandMessage(int commandId, int senderPlayerIndex, CommandReceiveAction action,
                                               const Command* command)
{
    BitStreamArchive stream;
    stream.WriteInt("commandId", commandId);
    stream.WriteInt("senderPlayerIndex", senderPlayerIndex);
    stream.WriteInt("receiveAction", int(action));
    if (command)
        command->Write(stream);
    const auto message = stream.GetMessage();
    return {message.begin(), message.end()};
}

std::vector<std::uint8_t> MakeLargeOrder(int self)
{
    return EncodeCommand<SetCapitalShipsStopCommand>(self, [](auto& c) {
        for (int id = 0; id < 100'000; ++id)
            c.GetEntities().PushBack(id);
    });
}

std::vector<std::uint8_t> MakeFullMoveOrder(int self)
{
    return EncodeCommand<SetCapitalShipsMoveToTargetCommand>(self, [](auto& c) {
        for (int id = 0; id < maxCommandEntityIdCount; ++id)
            c.GetMovers().PushBack(id);
    });
}

std::vector<std::uint8_t> MakeChatToAll(int self)
{
    return EncodeCommand<InGameChatMessageCommand>(self, [&](auto& c) {
        c.SetMessage(u"spam spam spam spam spam spam spam spam spam spam");
        c.SetFromPlayer(self);
        for (int index = 0; index < normalPlayerCount; ++index)
            c.SetRecipient(index, true);
    });
}

void SendSaveFlood(HostilePeer& peer, int self)
{
    for (int save = 0; save < 1000; ++save)
        peer.SendCommandData(EncodeCommand<SaveGameCommand>(
            self, [&](auto& c) { c.SetFileName(ToUtf16("flood" + std::to_string(save))); }));
}

HostilePeer::HostilePeer(int port) : handle(socket(AF_INET, SOCK_STREAM, 0))
{
    sockaddr_in address = {};
    address.sin_family = AF_INET;
    address.sin_port = htons(std::uint16_t(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    timeval timeout = {.tv_sec = 30, .tv_usec = 0};
    setsockopt(handle, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof(timeout));
    if (connect(handle, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0)
        throw std::runtime_error("the hostile peer could not connect");
}

HostilePeer::~HostilePeer()
{
    close(handle);
}

std::uint32_t HostilePeer::Join(const std::u16string& name)
{
    using namespace GameMessages;
    SendMessage(EncodeMessage(Hello{helloValue}));
    SendMessage(EncodeMessage(GameInfoRequest()));
    JoinRequest request;
    request.player.name = name;
    request.player.isFriendOfHost = true;
    SendMessage(EncodeMessage(request));
    for (;;)
    {
        const std::vector<std::uint8_t> frame = TakeMessage();
        const auto message = ReceivedMessage::Parse(frame);
        if (!message || message->GetKind<Kind>() != Kind::Join)
            continue;
        const auto answer = message->Read<JoinAnswer>();
        return answer && answer->result == JoinResult::Accepted ? answer->playerNetworkId : 0;
    }
}

void HostilePeer::SendMessage(ByteSpan message)
{
    const RawBytes framed = Framed(message);
    std::size_t sent = 0;
    while (sent < framed.size())
    {
        const ssize_t result = send(handle, framed.data() + sent, framed.size() - sent, MSG_NOSIGNAL);
        if (result <= 0)
            throw std::runtime_error("the host closed the hostile peer's connection");
        sent += std::size_t(result);
    }
}

void HostilePeer::SendCommandData(ByteSpan command)
{
    SendMessage(GameMessages::EncodeCommandData(command));
}

void HostilePeer::DiscardReceived()
{
    received.clear();
    std::array<std::uint8_t, 65536> bytes;
    while (recv(handle, bytes.data(), bytes.size(), MSG_DONTWAIT) > 0)
        continue;
}

void HostilePeer::KeepUp(int self)
{
    std::array<std::uint8_t, 65536> bytes;
    for (ssize_t count; (count = recv(handle, bytes.data(), bytes.size(), MSG_DONTWAIT)) > 0;)
        received.insert(received.end(), bytes.begin(), bytes.begin() + count);
    while (const auto frame = TakeReadMessage())
    {
        const auto message = ReceivedMessage::Parse(*frame);
        if (!message || message->GetKind<GameMessages::Kind>() != GameMessages::Kind::CommandData)
            continue;
        BitStreamArchive command;
        command.Assign(message->GetBody());
        int id = -1;
        command.ReadInt("commandId", id);
        if (id == int(CommandId::UpdateSimulation))
            grantedTicks += UpdateSimulationCommand::ticksPerGrant;
    }
    for (; reportedTick + ticksPerReport <= grantedTicks; reportedTick += ticksPerReport)
    {
        SendCommandData(EncodeCommand<SimulationUpdatedCommand>(
            self,
            [&](auto& c) {
                c.playerIndex = std::uint32_t(self);
                c.gameTimeTick = reportedTick + ticksPerReport;
            },
            CommandReceiveAction::Execute));
    }
}

std::optional<std::vector<std::uint8_t>> HostilePeer::TakeReadMessage()
{
    constexpr std::size_t prefixSize = 4;
    if (received.size() < prefixSize)
        return std::nullopt;
    std::uint32_t length = 0;
    std::memcpy(&length, received.data(), prefixSize);
    if (received.size() < prefixSize + length)
        return std::nullopt;
    std::vector<std::uint8_t> message(received.begin() + prefixSize,
                                      received.begin() + std::ptrdiff_t(prefixSize + length));
    received.erase(received.begin(), received.begin() + std::ptrdiff_t(prefixSize + length));
    return message;
}

std::vector<std::uint8_t> HostilePeer::TakeMessage()
{
    for (;;)
    {
        if (auto message = TakeReadMessage())
            return *std::move(message);
        std::array<std::uint8_t, 4096> bytes;
        const ssize_t count = recv(handle, bytes.data(), bytes.size(), 0);
        if (count <= 0)
            throw std::runtime_error("the host sent no answer to the hostile peer");
        received.insert(received.end(), bytes.begin(), bytes.begin() + count);
    }
}

} // namespace Velk
