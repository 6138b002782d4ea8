#include "game/net/transport/discovery/GameBroadcastClient.h"

#include "engine/services/Settings.h"
#include "game/net/transport/sockets/Socket.h"
#include "game/net/transport/sockets/SocketSystem.h"

namespace Velk
{

void GameBroadcastClient::Open()
{
    Close();

    SocketSystem& sockets = SocketSystem::Get();
    Socket& querySocket = sockets.CreateSocket(u"GameBroadcastClient-Socket", *this, SocketType::Udp);
    querySocket.AllowBroadcast();
    querySocket.Bind(anyFreePort);

    const EndPoint hosts = {Settings::Get().GetInt(SettingKey::GameBroadcastPort), sockets.GetScope().broadcastAddress};
    querySocket.SendTo(hosts, EncodeRecord(GameBroadcastQuery()));
}

void GameBroadcastClient::Close()
{
    CloseSocket();
    responses.Clear();
}

void GameBroadcastClient::OnReceive(ByteSpan message, const EndPoint&)
{
    const auto response = DecodeBroadcastMessage<GameBroadcastResponse>(message);
    if (!response || !callback || responses.GetCount() == maxResponses)
        return;

    responses.PushBack(*response);
    callback->OnGameFound(*response, responses.GetCount() - 1);
}

} // namespace Velk
