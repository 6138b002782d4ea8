#include "game/net/transport/discovery/GameBroadcastClient.h"

#include "engine/services/Settings.h"
#include "game/net/transport/sockets/Socket.h"
#include "game/net/transport/sockets/SocketSystem.h"

namespace Velk
{
namespace
{

constexpr int highestPort = 65535;

/// Any datagram of the right size decodes: only a game with a port to join and a name to show is listed.
bool IsJoinableGame(const GameBroadcastResponse& response)
{
    if (response.port <= 0 || response.port > highestPort || response.gameName.View().empty())
        return false;
    for (const char16_t unit : response.gameName.View())
    {
        const bool isControl = unit < u' ' || (unit >= u'\x7F' && unit <= u'\x9F');
        if (isControl || unit == u'\xFFFE' || unit == u'\xFFFF')
            return false;
    }
    return true;
}

} // namespace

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
    if (!response || !IsJoinableGame(*response) || !callback || responses.GetCount() == maxResponses)
        return;

    responses.PushBack(*response);
    callback->OnGameFound(*response, responses.GetCount() - 1);
}

} // namespace Velk
