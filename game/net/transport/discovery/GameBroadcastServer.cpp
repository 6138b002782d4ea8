#include "game/net/transport/discovery/GameBroadcastServer.h"

#include "engine/services/Settings.h"
#include "game/net/transport/sockets/Socket.h"
#include "game/net/transport/sockets/SocketSystem.h"

namespace Velk
{

void GameBroadcastServer::Open(StringView gameName, int gamePort)
{
    announcement = {.address = GetLocalHostAddress(), .gameName = gameName, .port = gamePort};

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
    if (query && query->value == GameBroadcastQuery::queryValue)
        GetSocket()->SendTo(sender, EncodeRecord(announcement));
}

} // namespace Velk
