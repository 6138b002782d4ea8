#pragma once

#include "engine/ui/buttons/FixedIconAndTextScreenButton.h"
#include "engine/ui/tabs/FixedIconAndTextTabContentWindow.h"
#include "game/player/setup/PlayerSetup.h"
#include "game/screens/online/NOXFriendsOnlyButton.h"
#include "game/screens/online/NOXTestGameHostingStatusWindow.h"
#include "game/screens/setup/GalaxySetupWindow.h"
#include "game/screens/setup/GameNameAndPasswordEntryWindow.h"
#include "game/screens/setup/SavedGameChoice.h"

namespace Velk
{

class NetworkSystem;
struct NOXCustomGameInfo;
enum class SessionKind;

/// The kinds of creation request that a host page leaves pending with the service, as the session keeps them.
enum class NOXCustomGameRequest
{
    None = -1,
    NewGame,
    SavedGame
};

/// What both host pages share: they ask the service to create the game, and host it once the service agrees.
class NOXHostGamePage : public FixedIconAndTextTabContentWindow
{
public:
    /// The host button waits for no request pending, no game server running, a lobby client free to host and a
    /// valid game name; a page adds its own condition.
    bool IsWindowEnabled(const Window& child) const override;

    GameNameAndPasswordEntryWindow& GetEntryWindow() { return entryWindow; }
    ScreenButton& GetHostButton() { return hostButton; }
    NOXFriendsOnlyButton& GetFriendsOnlyButton() { return friendsOnlyButton; }

protected:
    /// Both borrowed.
    NOXHostGamePage(StringView name, NetworkSystem& network, const ScreenTextEntryDef& entryDef);

    /// What besides the shared rules lets the host button press.
    virtual bool IsReadyToHost() const = 0;
    virtual void Host() = 0;

    /// Friends-only: the open slots wait for friends of the host.
    PlayerSetupSlotStatus GetOpenSlotStatus() const;

    /// The request for the service: the setting's relay choice and port, the typed name and password, and the
    /// summary of the slots over the options, neither hosted nor started.
    NOXCustomGameInfo BuildGameInfo(const PlayerSetup& playerSetup, const GameOptions& options) const;

    /// Sends the request, which then stays pending as `kind` until the service answers.
    void RequestGame(const NOXCustomGameInfo& game, NOXCustomGameRequest kind);

    /// Hosts the session through the game, and tells the service the game's settings.
    void HostSession(const GalaxySetup& galaxySetup, const PlayerSetup& playerSetup, bool viaLobbyRelay,
                     SessionKind sessionKind);

    NetworkSystem& network;
    GameNameAndPasswordEntryWindow entryWindow;
    FixedIconAndTextScreenButton hostButton;
    NOXFriendsOnlyButton friendsOnlyButton{nullptr};
    NOXTestGameHostingStatusWindow testGameHostingStatusWindow;
};

/// The online lobby's page that hosts a new game from a scenario through the service.
class NOXHostNewGameContentWindow final : public NOXHostGamePage
{
public:
    /// Both borrowed.
    NOXHostNewGameContentWindow(NetworkSystem& network, const ScreenTextEntryDef& entryDef);
    ~NOXHostNewGameContentWindow() override;

    /// Reads only: the tab's button, then its windows.
    void Describe(Fields& fields) override;

    /// The slots of the chosen scenario, open to anyone or to friends; a fresh setup while none is chosen.
    PlayerSetup BuildPlayerSetup();

    /// The service created the game: when the request was this page's, it hosts the scenario chosen now, or
    /// withdraws the game when none is.
    void OnCreateCustomGameAnswer(int pendingKind, bool onProxyServer);

    void OnTabOpened() override;

    GalaxySetupWindow& GetGalaxySetupWindow() { return galaxySetupWindow; }

private:
    bool IsReadyToHost() const override { return galaxySetupWindow.HasSelectedScenario(); }
    void Host() override;

    GalaxySetupWindow galaxySetupWindow;
};

/// The online lobby's page that hosts a saved multiplayer game through the service.
class NOXHostSavedGameContentWindow final : public NOXHostGamePage
{
public:
    /// Both borrowed.
    NOXHostSavedGameContentWindow(NetworkSystem& network, const ScreenTextEntryDef& entryDef);
    ~NOXHostSavedGameContentWindow() override;

    /// Reads only: the tab's button, then its windows.
    void Describe(Fields& fields) override;

    /// The saved game's slots for its host, open to anyone or to friends; a fresh setup while no file is selected.
    PlayerSetup BuildPlayerSetup() const;

    /// The service created the game: when the request was this page's, it hosts the file selected now, or
    /// withdraws the game when none is.
    void OnCreateCustomGameAnswer(int pendingKind, bool onProxyServer);

    void OnTabOpened() override;

    FileNameListWindow& GetFileList() { return savedGame.GetFileList(); }

private:
    bool IsReadyToHost() const override { return savedGame.IsValid(); }
    void Host() override;

    /// None while no file is selected, or its header cannot be read.
    std::optional<PlayerSetup> ReadSavedSetup() const;

    SavedGameChoice savedGame{SaveKindFilter::MultiPlayerSavedGames};
};

} // namespace Velk
