/*
 * Lists the fields of each message between game client and game server in the order in which they
 * travel. Both ends run the same lists, so adding, dropping or moving a line changes the layout
 * that peers expect, which is what protocolVersion guards.
 */
#include "game/net/transport/connection/GameMessages.h"

#include "game/net/transport/wire/Message.h"
#include "game/net/transport/wire/WireFields.h"

namespace Velk::GameMessages
{

void Ping::Describe(WireFields& wire)
{
    wire(time);
}

void Hello::Describe(WireFields& wire)
{
    wire(value);
}

void GameInfoRequest::Describe(WireFields& wire)
{
    wire(version);
}

void GameInfo::Describe(WireFields& wire)
{
    wire(info.gameName);
    wire(info.hasPassword);
    // The flag and the number after it are parted here on both ends.
    wire.Align();
    wire(info.maxPlayers);
}

void JoinRequest::Describe(WireFields& wire)
{
    wire(hostPort);
    wire(version);
    wire(password);
    wire(player);
}

void JoinAnswer::Describe(WireFields& wire)
{
    wire(result);
    wire(playerNetworkId);
    wire(seatSecret);
    wire(backupSeatSecret);
}

void RejoinRequest::Describe(WireFields& wire)
{
    wire(hostPort);
    wire(playerNetworkId);
    wire(seatSecret);
}

void SeatList::Describe(WireFields& wire)
{
    wire(seats);
}

void BackupServer::Describe(WireFields& wire)
{
    wire(playerNetworkId);
    wire(endPoint);
}

void Dropped::Describe(WireFields& wire)
{
    wire(playerNetworkId);
}

ByteVector EncodeCommandData(ByteSpan bytes)
{
    // The command's bytes form the body as they are, with no fields described.
    return EncodeMessage(std::uint32_t(Kind::CommandData), bytes);
}

} // namespace Velk::GameMessages
