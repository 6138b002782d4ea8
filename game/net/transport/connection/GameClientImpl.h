#pragma once

#include "game/net/transport/connection/JoiningPlayer.h"
#include "game/net/transport/wire/Bytes.h"

namespace Velk
{

/// What the game does on the events of its GameClient. Each may disconnect the client or connect it anew.
class GameClientImpl
{
public:
    virtual ~GameClientImpl() = default;

    /// A game server has answered, and has been asked for its game info.
    virtual void OnConnected() = 0;

    /// The code is 0 unless no connection could be made. The client still knows its network id during the call.
    virtual void OnDisconnected(int code) = 0;
    virtual void OnGameInfo() = 0;

    /// Also for a rejoin.
    virtual void OnJoinAnswer(JoinResult result) = 0;
    virtual void OnCommandData(ByteSpan bytes) = 0;
};

} // namespace Velk
