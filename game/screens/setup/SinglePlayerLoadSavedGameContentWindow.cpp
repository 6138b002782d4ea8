#include "game/screens/setup/SinglePlayerLoadSavedGameContentWindow.h"

#include "engine/foundation/records/Fields.h"
#include "engine/ui/definitions/WindowDefs.h"
#include "game/galaxy/scenarios/GalaxySetup.h"
#include "game/player/setup/PlayerSetup.h"

#include <optional>

namespace Velk
{

SinglePlayerLoadSavedGameContentWindow::SinglePlayerLoadSavedGameContentWindow(StringView name, bool isForRecordings,
                                                                               const SinglePlayerStarts& starts)
    : FixedIconAndTextTabContentWindow(name), starts(starts),
      kindSelector(*this, isForRecordings ? SaveKindFilter::Recordings : SaveKindFilter::SavedGames)
{
    fileNameList.SetCallback(this);
    // Only a file that this version can play: a valid scenario or saved file.
    loadButton.EnableWhen([this] { return infoWindow.IsContentValid(); });
    AddChildren(fileNameListLabel, fileNameList, kindSelector, loadButton, infoWindow);
}

SinglePlayerLoadSavedGameContentWindow::~SinglePlayerLoadSavedGameContentWindow()
{
    RemoveAllChildren();
}

void SinglePlayerLoadSavedGameContentWindow::Describe(Fields& fields)
{
    FixedIconAndTextTabContentWindow::Describe(fields);
    fields("fileNameListLabel", fileNameListLabel);
    fields("fileNameList", fileNameList);
    fields("selectGameSaveTypeWindow", kindSelector);
    fields("loadButton", loadButton);
    fields("galaxyInfoWindow", infoWindow);
}

void SinglePlayerLoadSavedGameContentWindow::RegisterWindowDefs()
{
    WindowDefs::Get().AddWindowDef(kindSelector.GetDef(), &kindSelector, SelectGameSaveTypeWindow::windowDefName);
    infoWindow.RegisterWindowDefs();
}

void SinglePlayerLoadSavedGameContentWindow::UnregisterWindowDefs()
{
    WindowDefs::Get().RemoveWindowDef(kindSelector.GetDef());
    infoWindow.UnregisterWindowDefs();
}

void SinglePlayerLoadSavedGameContentWindow::Load()
{
    const std::optional<GalaxySetup> galaxySetup = fileNameList.GetSelectedGalaxySetup();
    if (!galaxySetup || !infoWindow.IsContentValid())
        return;
    const SavedGameKind kind = fileNameList.GetCurrentKind();
    const StringView name = fileNameList.GetSelectedFileName();
    PlayerSetup playerSetup;
    if (IsRecordingKind(kind))
    {
        // A playback is played by the recorded game's own players.
        playerSetup.Reset(PlayerSetupSlotStatus::Available);
        ReadSavedGameHeader(kind, name, playerSetup);
        playerSetup.type = int(PlayerSetupType::SinglePlayerOther);
        starts.Start(*galaxySetup, playerSetup);
        return;
    }
    PlayerSetup saved;
    ReadSavedGameHeader(kind, name, saved);
    playerSetup.SetupSinglePlayerSavedGame(saved, SinglePlayerStarts::GetLocalPlayerName());
    starts.OpenLobby(*galaxySetup, playerSetup);
}

} // namespace Velk
