#pragma once

#include "game/net/transport/connection/JoiningPlayer.h"

namespace Velk
{

/// What a server tells of its game before anyone joins.
struct GameServerInfo
{
    WireName gameName;
    bool hasPassword = false;
    int maxPlayers = 0;
};

} // namespace Velk
