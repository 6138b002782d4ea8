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
    askers.Clear();
    answerCount = 0;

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
    const float now = Clock::Get().GetProgramTime();
    if (!query || query->value != GameBroadcastQuery::queryValue || !MayAnswer(sender.address, now))
        return;

    if (now - addressTime > addressLifetime)
        FindAddress();
    GetSocket()->SendTo(sender, EncodeRecord(announcement));
}

bool GameBroadcastServer::MayAnswer(const IpAddress& address, float now)
{
    if (!(double(now) - answersSince < 1.0))
    {
        answersSince = now;
        answerCount = 0;
    }
    Asker& asker = FindAsker(address, now);
    if (answerCount >= maxAnswers || asker.answerCount >= maxAnswersPerAddress)
        return false;
    ++answerCount;
    ++asker.answerCount;
    return true;
}

GameBroadcastServer::Asker& GameBroadcastServer::FindAsker(const IpAddress& address, float now)
{
    // An address whose second has passed starts a new one; a new address takes the place of the one that asked
    // longest ago.
    Asker* oldest = nullptr;
    for (Asker& asker : askers)
    {
        if (asker.address == address)
        {
            if (!(double(now) - asker.since < 1.0))
                asker = {address, now, 0};
            return asker;
        }
        if (!oldest || asker.since < oldest->since)
            oldest = &asker;
    }
    if (!askers.IsFull())
        return askers.EmplaceBack(Asker{address, now, 0});
    *oldest = {address, now, 0};
    return *oldest;
}

void GameBroadcastServer::FindAddress()
{
    announcement.address = GetLocalHostAddress();
    addressTime = Clock::Get().GetProgramTime();
}

} // namespace Velk
