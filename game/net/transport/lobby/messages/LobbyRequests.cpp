/*
 * Lays out the lobby requests that the shared templates do not cover. The order of the calls is
 * the order on the wire, so moving a line changes the format without a compile error.
 */
#include "game/net/transport/lobby/messages/LobbyRequests.h"

namespace Velk::LobbyRequests
{

void Login::Describe(WireFields& wire)
{
    wire(localEndPoint);
    wire(account);
    wire(password);
}

void ChangeAccount::Describe(WireFields& wire)
{
    wire(newPassword);
    wire(newEmailAddress);
}

void Chat::Describe(WireFields& wire)
{
    wire(text);
    wire(target);
    wire(audience);
}

void CustomGameSettings::Describe(WireFields& wire)
{
    DescribeCustomGameSummary(wire, summary);
}

void JoinCustomGame::Describe(WireFields& wire)
{
    wire(gameName);
    wire(password);
}

void QueryCustomGames::Describe(WireFields& wire)
{
    wire(gameName);
    // Fills up to a multiple of four bytes, so that the filter starts on such a boundary.
    wire.Align();
    wire(filter);
}

void ProxyJoin::Describe(WireFields& wire)
{
    wire(gameName);
    wire(player);
}

void ProxyJoinAnswer::Describe(WireFields& wire)
{
    wire(connectionId);
    wire(result);
}

} // namespace Velk::LobbyRequests
