/*
 * Finds games on the local network by broadcasting one query and listing the answers. Open sends
 * the query, and OnReceive filters each answer, refreshes a known game or adds a new one and
 * reports it. The responses and arrivals run in parallel: entry i of one belongs to entry i of the
 * other, so both must change together.
 */
#include "game/net/transport/discovery/GameBroadcastClient.h"

#include "engine/foundation/time/Clock.h"
#include "engine/services/Settings.h"
#include "game/net/transport/sockets/Socket.h"
#include "game/net/transport/sockets/SocketSystem.h"

namespace Velk
{
namespace
{

constexpr int highestPort = 65535;

/// No machine has an address of "this network" (0.x.x.x), of a group (224 to 239) or of the reserved range above,
/// which holds the broadcast address.
bool IsHostAddress(const IpAddress& address)
{
    constexpr int firstGroupOctet = 224;
    return address.octets[0] != 0 && address.octets[0] < firstGroupOctet;
}

/// Any datagram of the right size decodes: only a game at a host's address, with a port to join and a name to show,
/// is listed.
bool IsJoinableGame(const GameBroadcastResponse& response)
{
    if (!IsHostAddress(response.address) || response.port <= 0 || response.port > highestPort ||
        response.gameName.View().empty())
        return false;
    for (const char16_t unit : response.gameName.View())
    {
        // Refuses both ranges of control characters, so a name with a line break or U+0085 is not
        // listed.
        const bool isControl = unit < u' ' || (unit >= u'\x7F' && unit <= u'\x9F');
        if (isControl || unit == u'\xFFFE' || unit == u'\xFFFF')
            return false;
    }
    return true;
}

} // namespace

void GameBroadcastClient::Open()
{
    // Opening again drops the earlier socket and its list, so it serves as a refresh.
    Close();

    SocketSystem& sockets = SocketSystem::Get();
    Socket& querySocket = sockets.CreateSocket(u"GameBroadcastClient-Socket", *this, SocketType::Udp);
    // Must come before SendTo, as the system refuses a broadcast from a socket without this
    // permission.
    querySocket.AllowBroadcast();
    querySocket.Bind(anyFreePort);

    const EndPoint hosts = {Settings::Get().GetInt(SettingKey::GameBroadcastPort), sockets.GetScope().broadcastAddress};
    querySocket.SendTo(hosts, EncodeRecord(GameBroadcastQuery()));
}

void GameBroadcastClient::Close()
{
    CloseSocket();
    responses.Clear();
    arrivals.Clear();
}

void GameBroadcastClient::OnReceive(ByteSpan message, const EndPoint& sender)
{
    const auto response = DecodeBroadcastMessage<GameBroadcastResponse>(message);
    if (!response || !IsJoinableGame(*response) || !callback)
        return;

    const float now = Clock::Get().GetProgramTime();
    // Expired games go before the search, so one that answers again after its lifetime is reported
    // as new.
    ForgetExpired(now);
    for (int index = 0; index < responses.GetCount(); ++index)
    {
        if (responses[index] == *response)
        {
            // A repeated answer only extends the game's life; the callback is not called again.
            arrivals[index].time = now;
            return;
        }
    }
    // Keeps one sender from filling the list and pushing out the games of others.
    if (CountFrom(sender) >= maxResponsesPerSender)
        return;
    if (responses.GetCount() == maxResponses)
        ForgetOldest();

    responses.PushBack(*response);
    arrivals.PushBack({sender, now});
    callback->OnGameFound(*response, responses.GetCount() - 1);
}

void GameBroadcastClient::ForgetExpired(float now)
{
    // Runs backwards so that a removal does not shift entries still to be checked.
    for (int index = responses.GetCount() - 1; index >= 0; --index)
    {
        if (double(now) - arrivals[index].time > responseLifetime)
            Forget(index);
    }
}

int GameBroadcastClient::CountFrom(const EndPoint& sender) const
{
    int count = 0;
    for (const Arrival& arrival : arrivals)
        count += arrival.sender == sender ? 1 : 0;
    return count;
}

void GameBroadcastClient::ForgetOldest()
{
    // Needs at least one entry. Of equal times the lowest index goes: for 8, 5, 5 that is index 1.
    int oldest = 0;
    for (int index = 1; index < arrivals.GetCount(); ++index)
    {
        if (arrivals[index].time < arrivals[oldest].time)
            oldest = index;
    }
    Forget(oldest);
}

void GameBroadcastClient::Forget(int index)
{
    responses.RemoveAt(index);
    arrivals.RemoveAt(index);
}

} // namespace Velk
