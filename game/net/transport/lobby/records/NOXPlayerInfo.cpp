/*
 * Lays out what the lobby knows of a player and derives the player's status from it.
 */
#include "game/net/transport/lobby/records/NOXPlayerInfo.h"

#include "game/net/transport/wire/WireFields.h"

namespace Velk
{

void NOXPlayerInfo::Describe(WireFields& wire)
{
    wire(name);
    wire(isLoggedIn);
    wire.Align();
    wire(channel);
    wire.Align();
    wire(latency);
    wire(gameName);
    wire(isGameStarted);
    wire.Align();
    wire(gameCounts);
}

NOXPlayerInfoStatus NOXPlayerInfo::GetStatus() const
{
    // The order decides: a player who is not logged in counts as NotLoggedIn even if a game name
    // is still set.
    if (!isLoggedIn)
        return NOXPlayerInfoStatus::NotLoggedIn;
    if (gameName.IsEmpty())
        return NOXPlayerInfoStatus::InChatLobby;
    return isGameStarted ? NOXPlayerInfoStatus::InStartedGame : NOXPlayerInfoStatus::InGameLobby;
}

} // namespace Velk
