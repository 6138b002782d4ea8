/*
 * Turns the callbacks of a game server and a game client into short texts in a log, and keeps the
 * commands, joined players and join answer beside it. Callbacks arrive while the sockets are
 * pumped, so a test pumps first and then takes the events.
 */
#include "tests/support/network/RecordingGame.h"

#include "engine/foundation/text/Utf.h"
#include "tests/support/network/RawPeer.h"

#include <utility>

namespace Velk
{

std::vector<std::string> EventLog::TakeEvents()
{
    return std::exchange(events, {});
}

void EventLog::Log(const std::string& event)
{
    // Stored before the callback runs, so the callback can already take this event.
    events.push_back(event);
    if (onEvent)
        onEvent(event);
}

bool RecordingHost::CanJoin(const Socket&, const JoiningPlayer& player)
{
    Log("can join " + ToUtf8(player.name));
    // Read after logging, so an event callback can still change the answer to this very request.
    return admitsPlayers;
}

bool RecordingHost::CanRejoin(const Socket&, PlayerNetworkId id)
{
    Log("can rejoin " + std::to_string(id));
    return admitsPlayers;
}

void RecordingHost::OnCommandData(PlayerNetworkId sender, ByteSpan bytes)
{
    // Kept before logging, so that an event callback finds the command already there.
    commands.emplace_back(bytes);
    Log("command " + std::to_string(sender));
}

void RecordingHost::OnPlayerJoined(PlayerNetworkId id, const JoiningPlayer& player)
{
    joinedPlayers.push_back(player);
    Log("joined " + std::to_string(id));
}

void RecordingHost::OnPlayerDisconnected(PlayerNetworkId id)
{
    Log("left " + std::to_string(id));
}

std::optional<JoinResult> RecordingGuest::Join(int port, StringView password)
{
    // Forgets an earlier answer, which would otherwise end the second wait at once.
    joinResult.reset();
    client.GetPrivateEndPoint().Connect(OnLoopback(port));
    // The join request goes out only after the game info has arrived; no info in time gives no
    // result.
    if (!PumpUntil([&] { return client.HasGameInfo(); }))
        return std::nullopt;

    client.SendJoinRequest(password, {}, port, {.name = u"Guest"});
    return PumpUntil([&] { return joinResult.has_value(); }) ? joinResult : std::nullopt;
}

void RecordingGuest::OnDisconnected(int code)
{
    Log("disconnected " + std::to_string(code));
}

void RecordingGuest::OnJoinAnswer(JoinResult result)
{
    joinResult = result;
    Log("answer " + std::to_string(std::uint32_t(result)));
}

void RecordingGuest::OnCommandData(ByteSpan bytes)
{
    commands.emplace_back(bytes);
    Log("command");
}

} // namespace Velk
