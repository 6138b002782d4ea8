#pragma once

#include "engine/foundation/containers/DynamicVector.h"
#include "engine/foundation/text/DynamicString.h"
#include "engine/services/Settings.h"
#include "game/net/transport/connection/GameRelay.h"
#include "game/net/transport/connection/JoiningPlayer.h"
#include "game/net/transport/lobby/LobbyCodes.h"
#include "game/net/transport/lobby/LobbyStates.h"
#include "game/net/transport/lobby/NameList.h"
#include "game/net/transport/lobby/records/NOXCustomGameInfo.h"
#include "game/net/transport/lobby/records/NOXPlayerInfo.h"

#include <memory>
#include <optional>
#include <span>

namespace Velk
{

class NOXClientImpl;
struct CustomGameListFilter;
struct GameReport;

/// The client of the online lobby service: an account and its players, friends, chat, custom games and their relay.
///
/// The service judges every request, and the lists here change only when it says so. A request is dropped, with all its
/// effects, while the client is disconnected; texts are cut to what travels. A disconnection forgets everything.
/// Its owner may hand it to Settings::SetOnlineAccount.
class NOXClient final : public GameRelay, public OnlineAccount
{
public:
    // Whatever the service sends beyond these is refused.

    static constexpr int maxPlayers = 10;
    static constexpr int maxFriends = 100;
    static constexpr int maxChannelMembers = 4096;
    static constexpr int maxPlayerInfos = 4096;
    static constexpr int maxCustomGames = 4096;

    /// A connection whose login the service has not answered this long after it began is given up: the client
    /// disconnects, as when no connection could be made.
    static constexpr float loginTimeOutSeconds = 20.0f;

    /// The callbacks are borrowed.
    explicit NOXClient(NOXClientImpl& callbacks);
    ~NOXClient() override;

    /// Once a frame, connected or not. Gives up a login that has waited too long.
    void Update() override;

    /// For the developer overlay.
    DynamicString GetStatusText() const;

    // The service's figures, as it last reported them.

    int GetUserCount() const { return userCount; }
    int GetGamesAvailableCount() const { return gamesAvailableCount; }
    int GetGamesStartedCount() const { return gamesStartedCount; }

    // The account and its players.

    LobbyLoginState GetLoginState() const { return loginState; }
    bool IsLoggedIn() const { return loginState == LobbyLoginState::LoggedIn; }

    /// That of the last login, unless it failed.
    StringView GetAccountName() const { return accountName; }
    StringView GetLoggedInName() const override { return IsLoggedIn() ? GetAccountName() : StringView(); }
    std::span<const WireName> GetPlayers() const { return players.GetNames(); }

    /// Empty for none.
    StringView GetSelectedPlayer() const { return selectedPlayer; }

    void Login(StringView account, StringView password);

    /// What is given empty stays as it is. Only once connected.
    void ChangeAccount(StringView newPassword, StringView newEmailAddress);
    void AddPlayer(StringView name);
    void RemovePlayer(StringView name);
    void SelectPlayer(StringView name);

    /// The connection and the login stay.
    void LeaveLobby();

    // Friends and chat. Names are compared exactly.

    std::span<const WireName> GetFriends() const { return friends.GetNames(); }
    bool IsFriend(StringView name) const { return friends.Contains(name); }

    /// Null unless the service has announced a change of that player. Valid until the next message.
    const NOXPlayerInfo* FindPlayerInfo(StringView name) const;

    /// Empty for none.
    StringView GetChannel() const { return channel; }
    std::span<const WireName> GetChannelMembers() const { return channelMembers.GetNames(); }

    void AddFriend(StringView name);
    void RemoveFriend(StringView name);
    void RequestPlayerInfo(StringView name);

    /// Only once connected.
    void JoinChannel(StringView name);

    /// Only a whisper has a target.
    void SendChatMessage(StringView text, StringView target, LobbyChatAudience audience);

    // Games.

    LobbyGameStatus GetGameStatus() const { return gameStatus; }

    /// In the order of their arrival.
    std::span<const NOXCustomGameInfo> GetCustomGames() const { return customGames; }
    bool CanHostCustomGame() const { return CanJoinCustomGame() && !IsTestingHost(); }
    bool CanJoinCustomGame() const;

    void QueryCustomGames(const CustomGameListFilter& filter);
    void QueryCustomGame(StringView gameName);
    void HostCustomGame(const NOXCustomGameInfo& game);
    void JoinCustomGame(StringView gameName, StringView password);

    /// Only while hosting a custom game.
    void SendCustomGameSettings(const CustomGameSummary& summary);

    // A report ends the user's part in a game of its kind, and is dropped outside one.

    void SendCustomGameReport(const GameReport& report);
    void SendMatchedGameReport(const GameReport& report);

    /// With an empty report.
    void LeaveCustomGame();

    // The test of whether outside clients can reach this machine's game port.

    HostCapability GetHostCapability() const { return hostCapability; }
    bool IsTestingHost() const { return hostTest != nullptr; }

    /// The test starts when the service agrees. Dropped while one runs.
    void RequestHostTest();

    // The relay. Only once connected.

    void SendProxyJoin(StringView gameName, const JoiningPlayer& player) override;
    void SendCommandData(ByteSpan bytes);
    void DropProxyPlayer(PlayerNetworkId networkId);

private:
    class Dispatcher;
    class GameHostTest;

    void OnConnecting(const EndPoint& server) override;
    void OnConnected() override;
    void OnDisconnected(int code, StringView text) override;
    void OnReceive(ByteSpan frame) override;

    /// False when it was dropped.
    bool SendRequest(ByteVector request);
    void SendIfConnected(ByteSpan request);

    void AnswerProxyJoin(PlayerNetworkId connectionId, const JoiningPlayer& player);
    void StartHostTest();
    void EndHostTest();

    void ResetSession();
    void ResetPlayers();
    void ResetChannel();
    void ResetGames();
    void ClearChannelMembers();

    NOXClientImpl& callbacks;
    DynamicVector<ByteVector> earlyRequests; ///< Made while connecting. They wait, as the version must go first.

    LobbyLoginState loginState = LobbyLoginState::NotLoggedIn;
    std::optional<float> loginStartTime; ///< Program time at which the connection began; none once it is answered.
    WireName accountName;
    NameList players{maxPlayers};
    WireName selectedPlayer;
    NameList friends{maxFriends};
    DynamicVector<NOXPlayerInfo> playerInfos;
    WireName channel;
    NameList channelMembers{maxChannelMembers};
    LobbyGameStatus gameStatus = LobbyGameStatus::None;
    DynamicVector<NOXCustomGameInfo> customGames;

    HostCapability hostCapability = HostCapability::Unknown;
    int userCount = 0;
    int gamesAvailableCount = 0;
    int gamesStartedCount = 0;
    std::unique_ptr<GameHostTest> hostTest;
    bool hostTestRequested = false; ///< By the service, and not yet started.
};

} // namespace Velk
