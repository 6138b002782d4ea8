#include "game/net/transport/discovery/GameBroadcastServer.h"

#include "engine/foundation/time/Clock.h"
#include "engine/services/Settings.h"
#include "game/net/transport/sockets/Socket.h"
#include "game/net/transport/sockets/SocketSystem.h"

namespace Velk
{
namespace
{

/// Seconds. The machine may join a network while it hosts, but a flood of queries must not cost a look-up each.
constexpr float addressLifetime = 1.0f;

} // namespace

void GameBroadcastServer::Open(StringView gameName, int gamePort)
{
    announcement = {.gameName = gameName, .port = gamePort};
    FindAddress();

    Socket& answerSocket = SocketSystem::Get().CreateSocket(u"GameBroadcastServer-Socket", *this, SocketType::Udp);
    answerSocket.Bind(Settings::Get().GetInt(SettingKey::GameBroadcastPort));
}

int GameBroadcastServer::GetPort() const
{
    return GetSocket() ? GetSocket()->GetLocalEndPoint().port : 0;
}

void GameBroadcastServer::OnReceive(ByteSpan message, const EndPoint& sender)
{
    const auto query = DecodeBroadcastMessage<GameBroadcastQuery>(message);
    if (!query || query->value != GameBroadcastQuery::queryValue)
        return;

    if (Clock::Get().GetProgramTime() - addressTime > addressLifetime)
        FindAddress();
    GetSocket()->SendTo(sender, EncodeRecord(announcement));
}

void GameBroadcastServer::FindAddress()
{
    announcement.address = GetLocalHostAddress();
    addressTime = Clock::Get().GetProgramTime();
}

} // namespace Velk
