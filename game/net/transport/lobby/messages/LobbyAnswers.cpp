/*
 * Sets the wire layout of the messages with several fields: the order of the calls in each
 * Describe is the order in which the fields travel, whatever their order in the struct.
 */
#include "game/net/transport/lobby/messages/LobbyAnswers.h"

namespace Velk::LobbyAnswers
{

void LobbyStatus::Describe(WireFields& wire)
{
    constexpr int unusedByteCount = 4;
    // Stands before the first field; without it, every field of this message would be taken four
    // bytes too early.
    wire.Padding(unusedByteCount);
    wire(hostCapability);
    wire(userCount);
    wire(gamesAvailableCount);
    wire(gamesStartedCount);
}

void PlayerInfoChange::Describe(WireFields& wire)
{
    wire(info);
    wire(isInitial);
}

void Chat::Describe(WireFields& wire)
{
    wire(sender);
    wire(text);
    wire(chatKind);
}

void CustomGameListChange::Describe(WireFields& wire)
{
    wire(game);
    wire(operation);
}

void CustomGameSettings::Describe(WireFields& wire)
{
    wire(gameName);
    wire.Align();
    DescribeCustomGameSummary(wire, summary);
}

void CreateCustomGame::Describe(WireFields& wire)
{
    wire(result);
    wire(onProxyServer);
}

void JoinCustomGame::Describe(WireFields& wire)
{
    wire(result);
    wire(isFriendOfHost);
}

void ConnectToGameHost::Describe(WireFields& wire)
{
    wire(gameName);
    wire(viaProxy);
    // Aligned after the flag, not before it: the flag follows the name directly, and the end
    // points start aligned.
    wire.Align();
    wire(publicEndPoint);
    wire(privateEndPoint);
}

void ProxyJoinRequest::Describe(WireFields& wire)
{
    wire(connectionId);
    wire(player);
}

void ProxyJoinAnswer::Describe(WireFields& wire)
{
    wire(networkId);
    wire(name);
    wire.Align();
    wire(result);
}

} // namespace Velk::LobbyAnswers
