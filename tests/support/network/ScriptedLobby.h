#pragma once

// The lobby service on loopback, played by the test. It decides nothing by itself.
//
//     client.Connect(lobby.GetEndPoint());
//     ScriptedLobby::Session session = lobby.Accept();
//     client.Login(u"ada", u"secret");
//     session.AdmitLogin(u"Ada");
//     session.Tell(LobbyBytes::ChatLine(u"Bob", u"hello", 1));
//     EXPECT_THAT(session.TakeRequests(), IsEmpty());

#include "engine/foundation/text/StringView.h"
#include "tests/support/network/LobbyBytes.h"
#include "tests/support/network/RawPeer.h"

#include <chrono>
#include <span>
#include <utility>
#include <vector>

namespace Velk
{

/// Listens on a free port, for any number of clients. A client that does not do what is waited for makes it throw.
class ScriptedLobby
{
public:
    /// The service's end of one client's connection.
    class Session
    {
    public:
        explicit Session(RawPeer peer) : peer(std::move(peer)) {}

        /// Returns once the client has dealt with the message.
        void Tell(const RawBytes& message);

        /// Returns once the client has dealt with them all, which it may do in one frame.
        void Tell(std::span<const RawBytes> messages);

        /// All that the client has sent and that was not taken yet.
        std::vector<RawBytes> TakeRequests();

        /// The oldest of them, which must be of that kind.
        RawBytes TakeRequest(int kind);

        /// Takes the login request and grants it: the account has this one player, who is selected.
        void AdmitLogin(StringView playerName);

        void EnterChannel(StringView channel, const std::vector<StringView>& members);

        /// Replaces the client's list.
        void ListGames(const std::vector<LobbyBytes::Game>& games);

        /// Takes the client's query for the one game of that name, the oldest request, and answers it as the service
        /// does: with that game's settings, not with a list.
        void AnswerGameQuery(StringView gameName, const LobbyBytes::Summary& summary);

        /// Blocks, without pumping, until the client sends a request of the kind, and drops those before it; false when
        /// the client hangs up or the patience runs out first. For a service that plays along with a user.
        [[nodiscard]] bool AwaitRequest(int kind, std::chrono::milliseconds patience);

        /// For messages after which the client hangs up, for broken framing, and for hanging up on it.
        RawPeer& GetPeer() { return peer; }

    private:
        /// Collects requests until the client echoes a keep-alive, which it does in order with all else.
        void CatchUp();

        RawPeer peer;
        std::vector<RawBytes> requests;
    };

    EndPoint GetEndPoint() const { return listener.GetEndPoint(); }

    /// The next client to connect, whose first message must be the right version.
    Session Accept();

    /// Blocks, without pumping, until a client calls or the patience runs out.
    [[nodiscard]] bool AwaitCaller(std::chrono::milliseconds patience) const { return listener.AwaitCaller(patience); }

private:
    RawListener listener;
};

} // namespace Velk
