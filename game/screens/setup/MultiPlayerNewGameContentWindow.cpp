/*
 * Hosts a new game from the galaxy chosen on the page. Opening the tab refreshes the scenario list
 * and the name entry, IsWindowEnabled gates the play button on them, and HostNewGame turns the
 * choice into a galaxy setup and a matching player setup for the network system. BuildHostSetup
 * uses no state of the page, so other code can call it with its own type and slot status.
 */
#include "game/screens/setup/MultiPlayerNewGameContentWindow.h"

#include "engine/foundation/records/Fields.h"
#include "game/galaxy/scenarios/GalaxyScenario.h"
#include "game/player/setup/PlayerSetup.h"
#include "game/screens/setup/SinglePlayerStarts.h"
#include "game/session/NetworkSystem.h"

namespace Velk
{

MultiPlayerNewGameContentWindow::MultiPlayerNewGameContentWindow(NetworkSystem& network,
                                                                 const ScreenTextEntryDef& entryDef)
    : FixedIconAndTextTabContentWindow(u"MultiPlayerNewGameContentWindow"), network(network),
      entryWindow(network, entryDef)
{
    AddDescribedChildren(*this);
}

MultiPlayerNewGameContentWindow::~MultiPlayerNewGameContentWindow()
{
    RemoveAllChildren();
}

void MultiPlayerNewGameContentWindow::Describe(Fields& fields)
{
    if (fields.IsWriting())
        return;
    FixedIconAndTextTabContentWindow::Describe(fields);
    fields("gameNameAndPasswordEntryWindow", entryWindow);
    fields("galaxySetupWindow", galaxySetupWindow);
    fields("playNewGameButton", playNewGameButton);
}

void MultiPlayerNewGameContentWindow::OnTabOpened()
{
    galaxySetupWindow.RefreshScenarioList();
    entryWindow.OnPageOpened();
}

bool MultiPlayerNewGameContentWindow::IsWindowEnabled(const Window& child) const
{
    // Three conditions must hold together: no session in progress, a valid name and a selected
    // scenario. Other windows follow the base class.
    if (&child == &playNewGameButton)
        return !network.IsHostingOrJoining() && entryWindow.IsGameNameValid() &&
               galaxySetupWindow.HasSelectedScenario();
    return FixedIconAndTextTabContentWindow::IsWindowEnabled(child);
}

void MultiPlayerNewGameContentWindow::HostNewGame()
{
    // This method is public and can be called without the button, so it tests for a scenario
    // itself.
    if (!galaxySetupWindow.HasSelectedScenario())
        return;
    // Read once, so that the player slots and the session are built from the same galaxy.
    const GalaxySetup galaxySetup = galaxySetupWindow.GetGalaxySetup();
    const PlayerSetup playerSetup =
        BuildHostSetup(galaxySetup, PlayerSetupType::MultiPlayerHost, PlayerSetupSlotStatus::Available);
    network.HostSession(entryWindow.GetPassword(), galaxySetup, entryWindow.GetGameName(), playerSetup,
                        SessionKind::LanHostNewGame, true);
}

PlayerSetup MultiPlayerNewGameContentWindow::BuildHostSetup(const GalaxySetup& galaxySetup, PlayerSetupType type,
                                                            PlayerSetupSlotStatus openStatus)
{
    PlayerSetup playerSetup;
    // The reset comes first; run later, it could undo the type or the seats that the scenario
    // sets.
    playerSetup.Reset(openStatus);
    playerSetup.type = int(type);
    playerSetup.ApplyScenarioPlayers(SinglePlayerStarts::LoadScenario(galaxySetup), openStatus);
    return playerSetup;
}

} // namespace Velk
