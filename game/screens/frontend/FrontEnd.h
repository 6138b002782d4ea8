#pragma once

#include "engine/foundation/containers/EnumArray.h"
#include "engine/foundation/time/Fader.h"
#include "engine/ui/windows/Window.h"
#include "game/net/commands/CommandNotices.h"
#include "game/screens/frontend/FrontEndScreenId.h"
#include "game/screens/online/NOXLobbyNavigation.h"
#include "game/session/GameFrontEnd.h"
#include "game/session/SessionScreens.h"

#include <memory>
#include <optional>

namespace Velk
{

class DebugTextRender;
class FrontEndScreen;
class Galaxy;
class Game;
class MultiPlayerGameLobbyScreen;
class NOXGameLobbyScreen;
class NOXLobbyScreen;
class NOXLoginContentWindow;
class NetworkSystem;
class PlayerSetupLobby;
class StatsScreen;

/// The full-screen menus shown before and between games: one at a time, each change a fade out of the old screen
/// and in of the new. Behind them runs a small galaxy of its own, which shares nothing with the game's and whose
/// camera swings to another planet for every screen. Starting a game closes the front end and drops that galaxy.
class FrontEnd final : public Window
{
public:
    /// Alpha per second: a whole fade takes a sixth of a second.
    static constexpr float fadeRate = 6.0f;
    /// The name of the scenario behind the menus.
    static constexpr const char16_t* backgroundScenarioName = u"FrontEnd";
    /// In the front end the camera stands this many radii from the planet that it looks at.
    static constexpr float planetZoomInRadii = 1.4f;

    FrontEnd();
    ~FrontEnd() override;

    /// The game's network session, borrowed; null for none. The setup screens and lobbies exist only with one. Give it
    /// before CreateScreens.
    void SetNetwork(NetworkSystem* newNetwork) { network = newNetwork; }

    /// Makes the screens, hidden, as children, and registers their window definitions. The game is borrowed until
    /// DestroyScreens: the screens read and drive it. With a network, the lobby of its session takes the game's lobby
    /// commands, and the lobby's chat lines reach its screen as well as the game's notices from before.
    void CreateScreens(Game& newGame);
    /// Unregisters the definitions and destroys the screens; call it after Close.
    void DestroyScreens();

    /// Begins a change to the screen: the shown one fades out, then the new one fades in. A change to the screen that
    /// is pending already does nothing; another one during the fade retargets it. Nothing before CreateScreens.
    void OpenScreen(FrontEndScreenId id);
    /// Leaves the front end at once: the shown screen hides, the pending change is dropped, the galaxy behind goes.
    void Close();

    /// Once a drawn frame: steps the fade and makes the pending change once the old screen has faded out.
    void Update();
    /// Once a game update while a screen is open: a tick of the galaxy behind the menus.
    void UpdateBackgroundGame();

    /// A screen is shown or about to be.
    bool IsAnyScreenOpen() const;

    /// Null for a screen that does not exist.
    FrontEndScreen* GetScreen(FrontEndScreenId id) const;

    /// A message of the online lobby's chat from a sender who is not ignored, for both online lobby screens.
    void OnNOXChatMessage(StringView sender, StringView text, LobbyChatKind kind);

    /// The statistics of the game that the player has just left, shown until its close button returns to the menus;
    /// false when the screens were never made.
    bool ShowStatistics();
    /// Hides the statistics, opens the online lobby on its chat page while logged in to it or else the main menu, and
    /// ends the game, saving its statistics.
    void ReturnFromStatistics();
    /// Null outside CreateScreens and DestroyScreens.
    StatsScreen* GetStatsScreen() const { return statsScreen.get(); }
    FrontEndScreenId GetCurrentScreenId() const { return currentScreenId; }
    FrontEndScreenId GetScreenToOpenId() const { return screenToOpenId; }

    /// Null while no galaxy runs behind the menus.
    Galaxy* GetBackgroundGalaxy() const { return backgroundGalaxy.get(); }

    /// Cleared by the main menu the first time it opens.
    bool IsFirstMainMenuOpen() const { return isFirstMainMenuOpen; }
    void ClearFirstMainMenuOpen() { isFirstMainMenuOpen = false; }

    /// Only between CreateScreens and DestroyScreens.
    Game& GetGame() const { return *game; }

    /// What the game object asks of the front end.
    GameFrontEnd& GetGameFrontEnd() { return gameLink; }
    /// What a network session shows on the front end's screens.
    SessionScreens& GetSessionScreens() { return sessionLink; }

    void PrintDebugText(DebugTextRender& page) const;

    void UpdateLayout() override;
    /// No window of the front end takes input or focus while a screen fades out; the statistics take it while shown.
    bool IsWindowEnabled(const Window& child) const override;

protected:
    /// While it shows anything, a press or release that none of its windows takes goes no further. Over a game, where
    /// it shows nothing, it passes them on, so that the galaxy under it selects and orders.
    bool OnCursorDown(Point point, CursorButton button) override;
    bool OnCursorUp(Point point, CursorButton button) override;

private:
    class GameLink final : public GameFrontEnd
    {
    public:
        explicit GameLink(FrontEnd& frontEnd) : frontEnd(frontEnd) {}
        bool IsShowingScreen() const override { return frontEnd.IsAnyScreenOpen(); }
        /// The screens take players in their lobbies; before they exist, as a game without screens does.
        bool AcceptsJoins(bool isGameRunning) const override;
        void Update() override { frontEnd.UpdateBackgroundGame(); }
        void UpdateBeforeDrawing() override;
        Galaxy* GetScreenGalaxy() override { return frontEnd.GetBackgroundGalaxy(); }
        void PrintDebugText(DebugTextRender& page) const override { frontEnd.PrintDebugText(page); }
        void CloseCurrentScreen() override { frontEnd.Close(); }
        /// On the game's escape menu.
        void ShowWaitingForPlayers(bool isShown) override;
        /// The input system's, while it rebinds: the key bindings tab of the options or of the escape menu waits.
        InputListener* FindRebindingListener() override;

    private:
        FrontEnd& frontEnd;
    };

    class SessionLink final : public SessionScreens
    {
    public:
        explicit SessionLink(FrontEnd& frontEnd) : frontEnd(frontEnd) {}
        void OpenScreen(SessionScreen screen) override { frontEnd.OpenScreen(FrontEndScreenId(screen)); }
        void CloseFrontEnd() override { frontEnd.Close(); }
        void ShowFrontEnd(SessionScreen screen) override { frontEnd.OpenScreen(FrontEndScreenId(screen)); }
        bool ShowStatistics() override { return frontEnd.ShowStatistics(); }
        void OpenNetworkStatus() override;
        void ShowGalaxySetup(const GalaxySetup& setup) override;
        /// On the multiplayer setup's page that joins.
        void ShowPasswordDialog() override;
        void OnLobbyConnected() override;
        void OnLobbyDisconnected() override;
        void TakeLoginResult(LoginResult result) override;
        void RefreshAccountPlayers() override;
        void RefreshFriends() override;
        void RefreshCustomGames() override;
        void ShowChannel(StringView channel) override;
        void ChangeChannelMember(StringView name, bool hasJoined) override;
        void TakePlayerInfo(const NOXPlayerInfo& info) override;
        void ShowFriendNotice(const NOXPlayerInfo& previous, const NOXPlayerInfo& current, bool isInitial) override;
        void AddChatLine(StringView sender, StringView text, LobbyChatKind chatKind) override
        {
            frontEnd.OnNOXChatMessage(sender, text, chatKind);
        }
        void TakeCreatedCustomGame(int pendingCreateRequest, bool onProxyServer) override;

    private:
        FrontEnd& frontEnd;
    };

    /// Where the online lobby's player information dialogs lead: the lobby screen's pages, and the chat line of
    /// whichever online lobby shows.
    class OnlineLink final : public NOXLobbyNavigation
    {
    public:
        explicit OnlineLink(FrontEnd& frontEnd) : frontEnd(frontEnd) {}
        void ShowJoinGameTab(StringView gameName) override;
        void ShowChatTab() override;
        void StartWhisper(StringView playerName) override;

    private:
        FrontEnd& frontEnd;
    };

    /// The game's notices from before the screens, with the lobby's chat lines for the lobby screen besides.
    class CommandLink final : public CommandNotices
    {
    public:
        explicit CommandLink(FrontEnd& frontEnd) : frontEnd(frontEnd) {}
        void ShowSystemMessage(StringView text) override { next->ShowSystemMessage(text); }
        void ShowPlayerChatMessage(int messageType, int fromPlayerIndex, StringView text) override
        {
            next->ShowPlayerChatMessage(messageType, fromPlayerIndex, text);
        }
        void AddLobbyChatLine(int slotIndex, StringView text) override;

        CommandNotices* next = nullptr;

    private:
        FrontEnd& frontEnd;
    };

    /// A screen is shown or about to be, or the statistics are.
    bool IsShowingAnything() const;

    void ShowPendingScreen();

    void CreateBackgroundGame();
    void DestroyBackgroundGame();
    void FocusBackgroundCamera(FrontEndScreenId id, bool withTransition);

    MultiPlayerGameLobbyScreen* GetMultiPlayerLobby() const;
    /// Null without a network.
    NOXLobbyScreen* GetOnlineLobby() const;
    NOXGameLobbyScreen* GetOnlineGameLobby() const;
    /// Null without a network.
    NOXLoginContentWindow* GetLoginPage() const;
    void ConnectLobby();
    /// The lobbies' tables of slots show players' online information through a dialog each, which leads here.
    void LinkPlayerInfoDialogs();
    void DisconnectLobby();

    Game* game = nullptr;
    NetworkSystem* network = nullptr;
    GameLink gameLink{*this};
    SessionLink sessionLink{*this};
    OnlineLink onlineLink{*this};
    CommandLink commandLink{*this};
    std::unique_ptr<PlayerSetupLobby> lobby;
    EnumArray<FrontEndScreenId, std::unique_ptr<FrontEndScreen>> screens;
    std::unique_ptr<StatsScreen> statsScreen;
    std::unique_ptr<Galaxy> backgroundGalaxy;
    FrontEndScreenId currentScreenId = FrontEndScreenId::None;
    FrontEndScreenId screenToOpenId = FrontEndScreenId::None;
    /// Its value is every screen's alpha; it exists between CreateScreens and DestroyScreens.
    std::optional<Fader> changeFader;
    bool isFirstMainMenuOpen = true;
};

} // namespace Velk
