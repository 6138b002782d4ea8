/*
 * Plays the service's side of a lobby connection, message by message, as a test dictates.
 * Accepting checks the client's greeting and hands the connection to a session. After sending, a
 * session exchanges a marked keep-alive with the client and queues whatever arrives before the
 * echo, so the queue then holds the client's reactions. The taking methods synchronise in the same
 * way and then consume that queue from the front, while the awaiting one reads the connection
 * directly against a deadline.
 */
#include "tests/support/network/ScriptedLobby.h"

#include "platform/devices/ByteReader.h"

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <stdexcept>
#include <string>

namespace Velk
{
namespace
{

/// All but the last entry of a batch come silently.
int GetBatchOperation(const auto& entry, const auto& batch)
{
    // Compares addresses, not values, so the entry must be a reference into the batch itself; a
    // copy would never count as the last. Equal entries do no harm: of three, the first two are
    // silent and the third is not.
    return &entry == &batch.back() ? LobbyBytes::added : LobbyBytes::addedSilently;
}

} // namespace

void ScriptedLobby::Session::Tell(const RawBytes& message)
{
    peer.SendMessage(message);
    CatchUp();
}

void ScriptedLobby::Session::Tell(std::span<const RawBytes> messages)
{
    for (const RawBytes& message : messages)
        peer.SendMessage(message);
    CatchUp();
}

bool ScriptedLobby::Session::AwaitRequest(int kind, std::chrono::milliseconds patience)
{
    // Fixed once, so unrelated requests that keep arriving do not extend the wait.
    const auto deadline = std::chrono::steady_clock::now() + patience;
    for (;;)
    {
        const auto found = std::ranges::find_if(
            requests, [kind](const RawBytes& request) { return int(ByteReader(request).Read32()) == kind; });
        if (found != requests.end())
        {
            // Requests behind the match stay queued for the next call.
            requests.erase(requests.begin(), found + 1);
            return true;
        }
        requests.clear();
        // Rounds up, so 0.4 ms left still waits 1 ms instead of counting as none.
        const auto timeLeft = std::chrono::ceil<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (timeLeft <= timeLeft.zero() || !peer.AwaitMessage(timeLeft))
            return false;
        requests.push_back(peer.TakeMessage());
    }
}

std::vector<RawBytes> ScriptedLobby::Session::TakeRequests()
{
    CatchUp();
    return std::exchange(requests, {});
}

RawBytes ScriptedLobby::Session::TakeRequest(int kind)
{
    // Fetches what is still on its way first, so an empty queue means that the client sent
    // nothing. On a mismatch the queue is left as it was.
    CatchUp();
    if (requests.empty() || int(ByteReader(requests.front()).Read32()) != kind)
        throw std::runtime_error("The next request is not of kind " + std::to_string(kind) + ".");

    RawBytes request = std::move(requests.front());
    requests.erase(requests.begin());
    return request;
}

void ScriptedLobby::Session::AdmitLogin(StringView playerName)
{
    constexpr int loginKind = 2;
    // The login must be the oldest request, so a test has to take earlier ones first.
    TakeRequest(loginKind);
    Tell(LobbyBytes::LoginAnswer(0));
    Tell(LobbyBytes::PlayerListChange(playerName, LobbyBytes::added));
    Tell(LobbyBytes::SelectedPlayer(playerName));
}

void ScriptedLobby::Session::EnterChannel(StringView channel, const std::vector<StringView>& members)
{
    Tell(LobbyBytes::ChannelJoined(channel));
    for (const StringView& member : members)
        Tell(LobbyBytes::ChannelMemberChange(member, GetBatchOperation(member, members)));
}

void ScriptedLobby::Session::ListGames(const std::vector<LobbyBytes::Game>& games)
{
    // Clearing comes first, so an empty batch leaves the client with an empty list.
    Tell(LobbyBytes::GameListChange({}, LobbyBytes::cleared));
    for (const LobbyBytes::Game& game : games)
        Tell(LobbyBytes::GameListChange(game, GetBatchOperation(game, games)));
}

void ScriptedLobby::Session::AnswerGameQuery(StringView gameName, const LobbyBytes::Summary& summary)
{
    constexpr int queryGamesKind = 20;
    constexpr std::ptrdiff_t nameOffset = 8;
    const RawBytes query = TakeRequest(queryGamesKind);
    const RawBytes name = LobbyBytes::Name(gameName);
    // The length is checked first, since the comparison would otherwise read past the end of a
    // short query. Bytes after the name are not looked at.
    if (std::ssize(query) < nameOffset + std::ssize(name) ||
        !std::equal(name.begin(), name.end(), query.begin() + nameOffset))
        throw std::runtime_error("The query does not name the game.");
    Tell(LobbyBytes::GameSettingsChange(gameName, summary));
}

void ScriptedLobby::Session::CatchUp()
{
    constexpr int mark = 0x4B52414D;
    const RawBytes echo = Words({22, 12, mark});

    peer.SendMessage(Words({26, 12, mark}));
    // The whole message must equal the echo; anything else is queued behind the requests still
    // waiting there, which keeps them in order of arrival.
    for (RawBytes message = peer.TakeMessage(); message != echo; message = peer.TakeMessage())
        requests.push_back(std::move(message));
}

ScriptedLobby::Session ScriptedLobby::Accept()
{
    RawPeer peer = listener.Accept();
    // The greeting is consumed here, so it never shows up among a session's requests.
    if (peer.TakeMessage() != Words({0, 12, 15}))
        throw std::runtime_error("The client did not begin with its version.");
    return Session(std::move(peer));
}

} // namespace Velk
