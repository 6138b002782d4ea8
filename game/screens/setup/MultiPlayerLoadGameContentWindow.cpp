/*
 * Hosts a saved game by joining two sources: the entry window gives the name and password, and the
 * saved-game choice gives the galaxy and player setups. Opening the tab refreshes both,
 * IsWindowEnabled checks both for the load button, and HostSelectedGame passes the result to the
 * network system.
 */
#include "game/screens/setup/MultiPlayerLoadGameContentWindow.h"

#include "engine/foundation/records/Fields.h"
#include "game/player/setup/PlayerSetup.h"
#include "game/session/NetworkSystem.h"

namespace Velk
{

MultiPlayerLoadGameContentWindow::MultiPlayerLoadGameContentWindow(NetworkSystem& network,
                                                                   const ScreenTextEntryDef& entryDef)
    : FixedIconAndTextTabContentWindow(u"MultiPlayerLoadSavedGameContentWindow"), network(network),
      entryWindow(network, entryDef)
{
    AddDescribedChildren(*this);
}

MultiPlayerLoadGameContentWindow::~MultiPlayerLoadGameContentWindow()
{
    // The windows are members, so they are detached before they are destroyed.
    RemoveAllChildren();
}

void MultiPlayerLoadGameContentWindow::Describe(Fields& fields)
{
    if (fields.IsWriting())
        return;
    FixedIconAndTextTabContentWindow::Describe(fields);
    fields("gameNameAndPasswordEntryWindow", entryWindow);
    fields("fileNameListLabel", savedGame.GetLabel());
    fields("fileNameList", savedGame.GetFileList());
    fields("selectGameSaveTypeWindow", savedGame.GetSelector());
    fields("loadButton", loadButton);
    fields("galaxyInfoWindow", savedGame.GetInfoWindow());
}

void MultiPlayerLoadGameContentWindow::OnTabOpened()
{
    savedGame.Refresh();
    entryWindow.OnPageOpened();
}

bool MultiPlayerLoadGameContentWindow::IsWindowEnabled(const Window& child) const
{
    // The network check keeps a second press from starting another session while the first is
    // still being hosted or joined.
    if (&child == &loadButton)
        return !network.IsHostingOrJoining() && entryWindow.IsGameNameValid() && savedGame.IsValid();
    return FixedIconAndTextTabContentWindow::IsWindowEnabled(child);
}

void MultiPlayerLoadGameContentWindow::HostSelectedGame()
{
    const std::optional<GalaxySetup> galaxySetup = savedGame.GetFileList().GetSelectedGalaxySetup();
    // Slots open to joining players get the status Available.
    const std::optional<PlayerSetup> playerSetup =
        savedGame.BuildHostSetup(PlayerSetupType::MultiPlayerSavedGameHost, PlayerSetupSlotStatus::Available);
    // Either setup can be absent even after the button was enabled, so both are tested before they
    // are dereferenced, and nothing is hosted without them.
    if (!galaxySetup || !playerSetup)
        return;
    network.HostSession(entryWindow.GetPassword(), *galaxySetup, entryWindow.GetGameName(), *playerSetup,
                        SessionKind::LanHostLoadedGame, true);
}

} // namespace Velk
