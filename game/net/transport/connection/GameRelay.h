#pragma once

#include "engine/foundation/text/StringView.h"
#include "game/net/transport/sockets/Client.h"

namespace Velk
{

struct JoiningPlayer;

/// A connection to a service that carries a session between players who cannot reach each other.
class GameRelay : public Client
{
public:
    using Client::Client;

    virtual void SendProxyJoin(StringView gameName, const JoiningPlayer& player) = 0;
};

} // namespace Velk
