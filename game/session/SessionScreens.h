#pragma once

#include "engine/foundation/text/StringView.h"
#include "game/net/transport/lobby/LobbyCodes.h"

namespace Velk
{

struct GalaxySetup;
struct NOXPlayerInfo;

/// The front end's screens that a network session opens or shows, by their ids.
enum class SessionScreen
{
    SinglePlayerSetup = 4,
    SinglePlayerGameLobby = 5,
    MultiPlayerSetup = 6,
    MultiPlayerGameLobby = 7,
    NOXLogin = 9,
    NOXLobby = 10,
    NOXGameLobby = 11
};

/// What the session shows on the front end's screens and the in-game chat: lobby lists, windows and the screen to
/// open. A step for a screen that does not exist does nothing, as does every step by default.
class SessionScreens
{
public:
    virtual ~SessionScreens() = default;

    virtual void OpenScreen(SessionScreen /*screen*/) {}

    /// The front end closes as the host starts the game.
    virtual void CloseFrontEnd() {}

    /// The game is left for the front end: the in-game windows hide, and the game's sounds stop.
    virtual void HideInGameWindows() {}

    /// The front end takes over from the game's view, with its music, and opens the screen.
    virtual void ShowFrontEnd(SessionScreen /*screen*/) {}

    /// The player has left the game, which stands still: its statistics show until the player returns to the menus.
    /// False when there are no statistics to show them on, as in a game that the program started without its menus.
    virtual bool ShowStatistics() { return false; }

    /// A LAN client whose host asks for a password asks the user for it.
    virtual void ShowPasswordDialog() {}

    /// The game lobby screens show the galaxy that the host will create, with its game options.
    virtual void ShowGalaxySetup(const GalaxySetup& /*setup*/) {}

    // The login screen's window.

    virtual void OnLobbyConnected() {}
    virtual void OnLobbyDisconnected() {}
    virtual void TakeLoginResult(LoginResult /*result*/) {}
    virtual void RefreshAccountPlayers() {}

    // The online lobby's lists and windows.

    virtual void RefreshFriends() {}
    virtual void RefreshCustomGames() {}
    virtual void ShowChannel(StringView /*channel*/) {}
    virtual void ChangeChannelMember(StringView /*name*/, bool /*hasJoined*/) {}
    virtual void TakePlayerInfo(const NOXPlayerInfo& /*info*/) {}

    /// The news of a friend's change, shown on the lobby screens and in game while the user wants it.
    virtual void ShowFriendNotice(const NOXPlayerInfo& /*previous*/, const NOXPlayerInfo& /*current*/,
                                  bool /*isInitial*/)
    {}

    /// A chat line for the front end's chat windows and the in-game chat.
    virtual void AddChatLine(StringView /*sender*/, StringView /*text*/, LobbyChatKind /*chatKind*/) {}

    /// The lobby has created the custom game that a host window asked for; that window hosts it, through the relay
    /// when the game is on the lobby's proxy server.
    virtual void TakeCreatedCustomGame(int /*pendingCreateRequest*/, bool /*onProxyServer*/) {}

    /// The escape menu opens on its network status tab.
    virtual void OpenNetworkStatus() {}
};

} // namespace Velk
