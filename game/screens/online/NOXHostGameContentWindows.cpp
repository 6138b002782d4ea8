/*
 * Hosts a game through the online service in two steps, for a new game and for a saved one.
 * Pressing the host button makes the page's Host build a description of the game and send it
 * through RequestGame, which leaves the kind of request pending in the session. When the service
 * answers, OnCreateCustomGameAnswer of the matching page reads the current choice again and starts
 * the real session through HostSession. If that cannot be done, the game already created at the
 * service is withdrawn.
 */
#include "game/screens/online/NOXHostGameContentWindows.h"

#include "engine/foundation/files/FilePath.h"
#include "engine/foundation/records/Fields.h"
#include "engine/services/Settings.h"
#include "game/net/transport/lobby/records/NOXCustomGameInfo.h"
#include "game/screens/setup/MultiPlayerNewGameContentWindow.h"
#include "game/session/NetworkSystem.h"

namespace Velk
{

// The button's action calls the virtual Host, which is pure here; that works because it runs on a
// press, after the derived page has been built.
NOXHostGamePage::NOXHostGamePage(StringView name, NetworkSystem& network, const ScreenTextEntryDef& entryDef)
    : FixedIconAndTextTabContentWindow(name), network(network), entryWindow(network, entryDef),
      hostButton([this] { Host(); }), testGameHostingStatusWindow(network.GetLobbyClient())
{
    // Set explicitly because the first enumerator, with value 0, is FriendsOnly.
    friendsOnlyButton.SetState(NOXFriendsOnlyState::Anyone);
}

bool NOXHostGamePage::IsWindowEnabled(const Window& child) const
{
    if (&child != &hostButton)
        return FixedIconAndTextTabContentWindow::IsWindowEnabled(child);
    // The pending request lives in the session, not in the page, so a request from one page also
    // disables the host button of the other. IsReadyToHost then adds the page's own condition: a
    // chosen scenario or a valid saved game.
    return network.GetSessionSetup().pendingCreateRequest == int(NOXCustomGameRequest::None) &&
           !network.GetGameServer().IsListening() && network.GetLobbyClient().CanHostCustomGame() &&
           entryWindow.IsGameNameValid() && IsReadyToHost();
}

PlayerSetupSlotStatus NOXHostGamePage::GetOpenSlotStatus() const
{
    return friendsOnlyButton.GetState() == NOXFriendsOnlyState::FriendsOnly ? PlayerSetupSlotStatus::AvailableForFriend
                                                                            : PlayerSetupSlotStatus::Available;
}

// The relay choice and port are read from the settings at each request, so a change there counts
// from the next press.
NOXCustomGameInfo NOXHostGamePage::BuildGameInfo(const PlayerSetup& playerSetup, const GameOptions& options) const
{
    const Settings& settings = Settings::Get();
    return NOXCustomGameInfo(settings.GetBool(SettingKey::NoxHostGameOnProxyServer),
                             settings.GetInt(SettingKey::GameHostPort), entryWindow.GetGameName(),
                             entryWindow.GetPassword(),
                             ToCustomGameSummary(playerSetup.BuildSummary(options, false, false)));
}

// The kind is stored as an int: -1 for none, 0 for a new game, 1 for a saved one. The answer
// handlers compare it with their own kind.
void NOXHostGamePage::RequestGame(const NOXCustomGameInfo& game, NOXCustomGameRequest kind)
{
    network.GetLobbyClient().HostCustomGame(game);
    network.GetSessionSetup().pendingCreateRequest = int(kind);
}

void NOXHostGamePage::HostSession(const GalaxySetup& galaxySetup, const PlayerSetup& playerSetup, bool viaLobbyRelay,
                                  SessionKind sessionKind)
{
    NOXClient& client = network.GetLobbyClient();
    // The service checks the password of whoever joins: the game server asks for none.
    if (!network.HostSession({}, galaxySetup, entryWindow.GetGameName(), playerSetup, sessionKind, false,
                             viaLobbyRelay))
    {
        // Nobody could join the game that the service lists: it is withdrawn, and the page can host again.
        client.LeaveCustomGame();
        return;
    }
    // Sent only once the session runs, and with the first flag true where BuildGameInfo passes
    // false: the game now counts as hosted.
    network.SendCustomGameSettings(playerSetup.BuildSummary(galaxySetup.gameOptions, true, false));
}

// A new game.

NOXHostNewGameContentWindow::NOXHostNewGameContentWindow(NetworkSystem& network, const ScreenTextEntryDef& entryDef)
    : NOXHostGamePage(u"NOXHostNewGameContentWindow", network, entryDef)
{
    // Done by each page and not by the base constructor, during which a virtual call to Describe
    // would not reach this class.
    AddDescribedChildren(*this);
}

NOXHostNewGameContentWindow::~NOXHostNewGameContentWindow()
{
    // Windows such as entryWindow are members of this object and its base, so they are detached
    // before their destructors run.
    RemoveAllChildren();
}

void NOXHostNewGameContentWindow::Describe(Fields& fields)
{
    if (fields.IsWriting())
        return;
    FixedIconAndTextTabContentWindow::Describe(fields);
    fields("gameNameAndPasswordEntryWindow", entryWindow);
    fields("galaxySetupWindow", galaxySetupWindow);
    fields("hostNewGameButton", hostButton);
    fields("friendsOnlyButton", friendsOnlyButton);
    fields("testGameHostingStatusWindow", testGameHostingStatusWindow);
}

void NOXHostNewGameContentWindow::OnTabOpened()
{
    galaxySetupWindow.RefreshScenarioList();
    entryWindow.OnPageOpened();
}

PlayerSetup NOXHostNewGameContentWindow::BuildPlayerSetup()
{
    // Without a scenario there are no slots to fill, so a default setup stands in.
    // OnCreateCustomGameAnswer tests the choice itself, so it never hosts that setup.
    if (!galaxySetupWindow.HasSelectedScenario())
        return PlayerSetup();
    return MultiPlayerNewGameContentWindow::BuildHostSetup(galaxySetupWindow.GetGalaxySetup(),
                                                           PlayerSetupType::OnlineHost, GetOpenSlotStatus());
}

void NOXHostNewGameContentWindow::Host()
{
    const GalaxySetup galaxySetup = galaxySetupWindow.GetGalaxySetup();
    NOXCustomGameInfo game = BuildGameInfo(BuildPlayerSetup(), galaxySetup.gameOptions);
    game.SetNewGameScenario(RemoveFileExtension(galaxySetup.scenarioFileName));
    RequestGame(game, NOXCustomGameRequest::NewGame);
}

void NOXHostNewGameContentWindow::OnCreateCustomGameAnswer(int pendingKind, bool onProxyServer)
{
    // An answer to the saved-game page's request is ignored here, so only the page that asked acts
    // on it.
    if (pendingKind != int(NOXCustomGameRequest::NewGame))
        return;
    // The choice may have been lost while the request was under way. By now the service has the
    // game, so it has to be withdrawn, not just forgotten.
    if (!galaxySetupWindow.HasSelectedScenario())
        return network.GetLobbyClient().LeaveCustomGame();
    // Everything is built anew from the current choices, so a scenario or friends-only change made
    // since the request takes effect in the session.
    HostSession(galaxySetupWindow.GetGalaxySetup(), BuildPlayerSetup(), onProxyServer, SessionKind::OnlineHostNewGame);
}

// A saved game.

NOXHostSavedGameContentWindow::NOXHostSavedGameContentWindow(NetworkSystem& network, const ScreenTextEntryDef& entryDef)
    : NOXHostGamePage(u"NOXHostSavedGameContentWindow", network, entryDef)
{
    AddDescribedChildren(*this);
}

NOXHostSavedGameContentWindow::~NOXHostSavedGameContentWindow()
{
    RemoveAllChildren();
}

void NOXHostSavedGameContentWindow::Describe(Fields& fields)
{
    if (fields.IsWriting())
        return;
    FixedIconAndTextTabContentWindow::Describe(fields);
    fields("gameNameAndPasswordEntryWindow", entryWindow);
    fields("hostSavedGameButton", hostButton);
    fields("friendsOnlyButton", friendsOnlyButton);
    fields("testGameHostingStatusWindow", testGameHostingStatusWindow);
    // These four windows are owned by savedGame but described here, so that the page's definition
    // lays them out with the rest.
    fields("fileNameListLabel", savedGame.GetLabel());
    fields("fileNameList", savedGame.GetFileList());
    fields("selectGameSaveTypeWindow", savedGame.GetSelector());
    fields("galaxyInfoWindow", savedGame.GetInfoWindow());
}

void NOXHostSavedGameContentWindow::OnTabOpened()
{
    savedGame.Refresh();
    entryWindow.OnPageOpened();
}

std::optional<PlayerSetup> NOXHostSavedGameContentWindow::ReadSavedSetup() const
{
    return savedGame.BuildHostSetup(PlayerSetupType::OnlineSavedGameHost, GetOpenSlotStatus());
}

// Turns a missing or unreadable file into a default setup, which is enough for a request. The
// answer handler calls ReadSavedSetup directly, because it must tell that case apart.
PlayerSetup NOXHostSavedGameContentWindow::BuildPlayerSetup() const
{
    return ReadSavedSetup().value_or(PlayerSetup());
}

void NOXHostSavedGameContentWindow::Host()
{
    // The service lists a saved game under the usual options; its own follow once it is hosted.
    NOXCustomGameInfo game = BuildGameInfo(BuildPlayerSetup(), GameOptions());
    const FileNameListWindow& files = savedGame.GetFileList();
    game.SetSavedGame(RemoveFileExtension(files.GetSelectedFileName()), int(files.GetCurrentKind()));
    RequestGame(game, NOXCustomGameRequest::SavedGame);
}

void NOXHostSavedGameContentWindow::OnCreateCustomGameAnswer(int pendingKind, bool onProxyServer)
{
    if (pendingKind != int(NOXCustomGameRequest::SavedGame))
        return;
    // Both parts are read from the file selected now, and hosting needs both: the galaxy from the
    // file list, the slots from the saved game's setup.
    const std::optional<GalaxySetup> galaxySetup = savedGame.GetFileList().GetSelectedGalaxySetup();
    const std::optional<PlayerSetup> playerSetup = ReadSavedSetup();
    // A file that has gone, or whose header no longer reads, cannot be hosted.
    if (!galaxySetup || !playerSetup)
        return network.GetLobbyClient().LeaveCustomGame();
    HostSession(*galaxySetup, *playerSetup, onProxyServer, SessionKind::OnlineHostLoadedGame);
}

} // namespace Velk
