#include "game/screens/setup/MultiPlayerLoadGameContentWindow.h"

#include "engine/foundation/records/Fields.h"
#include "engine/ui/definitions/WindowDefs.h"
#include "game/player/setup/PlayerSetup.h"
#include "game/session/NetworkSystem.h"
#include "game/session/SavedGames.h"

namespace Velk
{

MultiPlayerLoadGameContentWindow::MultiPlayerLoadGameContentWindow(NetworkSystem& network,
                                                                   const ScreenTextEntryDef& entryDef)
    : FixedIconAndTextTabContentWindow(u"MultiPlayerLoadSavedGameContentWindow"), network(network),
      entryWindow(network, entryDef)
{
    fileNameList.SetCallback(this);
    AddChildren(entryWindow, fileNameListLabel, fileNameList, selector, loadButton, galaxyInfoWindow);
}

MultiPlayerLoadGameContentWindow::~MultiPlayerLoadGameContentWindow()
{
    RemoveAllChildren();
}

void MultiPlayerLoadGameContentWindow::Describe(Fields& fields)
{
    if (fields.IsWriting())
        return;
    FixedIconAndTextTabContentWindow::Describe(fields);
    fields("gameNameAndPasswordEntryWindow", entryWindow);
    fields("fileNameListLabel", fileNameListLabel);
    fields("fileNameList", fileNameList);
    fields("selectGameSaveTypeWindow", selector);
    fields("loadButton", loadButton);
    fields("galaxyInfoWindow", galaxyInfoWindow);
}

void MultiPlayerLoadGameContentWindow::RegisterWindowDefs()
{
    WindowDefs& defs = WindowDefs::Get();
    defs.AddWindowDef(entryWindow, &entryWindow, GameNameAndPasswordEntryWindow::windowDefName);
    defs.AddWindowDef(selector.GetDef(), &selector, SelectGameSaveTypeWindow::windowDefName);
    galaxyInfoWindow.RegisterWindowDefs();
}

void MultiPlayerLoadGameContentWindow::UnregisterWindowDefs()
{
    WindowDefs& defs = WindowDefs::Get();
    defs.RemoveWindowDef(entryWindow);
    defs.RemoveWindowDef(selector.GetDef());
    galaxyInfoWindow.UnregisterWindowDefs();
}

void MultiPlayerLoadGameContentWindow::OnTabOpened()
{
    fileNameList.Refresh(selector.GetCurrentKind(), true);
    entryWindow.OnPageOpened();
}

void MultiPlayerLoadGameContentWindow::OnSaveTypeSelected(SelectGameSaveTypeWindow& changed)
{
    fileNameList.Refresh(changed.GetCurrentKind(), true);
}

WindowText MultiPlayerLoadGameContentWindow::GetLabelText(const ScreenLabel& /*label*/) const
{
    return selector.GetListLabelText();
}

bool MultiPlayerLoadGameContentWindow::IsWindowEnabled(const Window& child) const
{
    if (&child == &loadButton)
        return !network.IsHostingOrJoining() && entryWindow.IsGameNameValid() && galaxyInfoWindow.IsContentValid();
    return FixedIconAndTextTabContentWindow::IsWindowEnabled(child);
}

void MultiPlayerLoadGameContentWindow::HostSelectedGame()
{
    const std::optional<GalaxySetup> galaxySetup = fileNameList.GetSelectedGalaxySetup();
    const std::optional<PlayerSetup> playerSetup =
        BuildHostSetup(fileNameList, PlayerSetupType::MultiPlayerSavedGameHost, PlayerSetupSlotStatus::Available);
    if (!galaxySetup || !playerSetup)
        return;
    network.HostSession(entryWindow.GetPassword(), *galaxySetup, entryWindow.GetGameName(), *playerSetup,
                        SessionKind::LanHostLoadedGame, true);
}

std::optional<PlayerSetup> MultiPlayerLoadGameContentWindow::BuildHostSetup(const FileNameListWindow& list,
                                                                            PlayerSetupType type,
                                                                            PlayerSetupSlotStatus openStatus)
{
    PlayerSetup saved;
    if (list.GetSelectedFileName().empty() ||
        !ReadSavedGameHeader(list.GetCurrentKind(), list.GetSelectedFileName(), saved))
        return std::nullopt;
    PlayerSetup playerSetup;
    playerSetup.SetupMultiPlayerSavedGame(saved, type, openStatus);
    return playerSetup;
}

} // namespace Velk
