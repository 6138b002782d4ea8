/*
 * Takes the selected file down one of two paths. Both need the galaxy setup from the list and the
 * player setup from the file's header; a recording then starts at once with the recorded players,
 * while a saved game is fitted to the local player and goes to the lobby.
 */
#include "game/screens/setup/SinglePlayerLoadSavedGameContentWindow.h"

#include "engine/foundation/records/Fields.h"
#include "game/galaxy/scenarios/GalaxySetup.h"
#include "game/player/setup/PlayerSetup.h"

#include <optional>

namespace Velk
{

SinglePlayerLoadSavedGameContentWindow::SinglePlayerLoadSavedGameContentWindow(StringView name, bool isForRecordings,
                                                                               const SinglePlayerStarts& starts)
    : FixedIconAndTextTabContentWindow(name), starts(starts),
      savedGame(isForRecordings ? SaveKindFilter::Recordings : SaveKindFilter::SavedGames)
{
    // Only a file that this version can play: a valid scenario or saved file.
    loadButton.EnableWhen([this] { return savedGame.IsValid(); });
    // The children come from Describe, so the order of the fields there is also the order of the
    // children.
    AddDescribedChildren(*this);
}

SinglePlayerLoadSavedGameContentWindow::~SinglePlayerLoadSavedGameContentWindow()
{
    // The parts are members and are destroyed before the base window, so they are detached here.
    RemoveAllChildren();
}

void SinglePlayerLoadSavedGameContentWindow::Describe(Fields& fields)
{
    FixedIconAndTextTabContentWindow::Describe(fields);
    fields("fileNameListLabel", savedGame.GetLabel());
    fields("fileNameList", savedGame.GetFileList());
    fields("selectGameSaveTypeWindow", savedGame.GetSelector());
    fields("loadButton", loadButton);
    fields("galaxyInfoWindow", savedGame.GetInfoWindow());
}

void SinglePlayerLoadSavedGameContentWindow::Load()
{
    const FileNameListWindow& files = savedGame.GetFileList();
    const std::optional<GalaxySetup> galaxySetup = files.GetSelectedGalaxySetup();
    // Covers both a selection without a galaxy setup and a file whose summary is not valid.
    if (!galaxySetup || !savedGame.IsValid())
        return;
    const SavedGameKind kind = files.GetCurrentKind();
    const StringView name = files.GetSelectedFileName();
    PlayerSetup playerSetup;
    if (IsRecordingKind(kind))
    {
        // A playback is played by the recorded game's own players.
        playerSetup.Reset(PlayerSetupSlotStatus::Available);
        ReadSavedGameHeader(kind, name, playerSetup);
        // Set after the header is read, so that this type holds whatever the reading left there.
        playerSetup.type = int(PlayerSetupType::SinglePlayerOther);
        starts.Start(*galaxySetup, playerSetup);
        return;
    }
    // The header goes into a separate setup, because the lobby's setup is derived from it together
    // with the local player's name.
    PlayerSetup saved;
    ReadSavedGameHeader(kind, name, saved);
    playerSetup.SetupSinglePlayerSavedGame(saved, SinglePlayerStarts::GetLocalPlayerName());
    starts.OpenLobby(*galaxySetup, playerSetup);
}

} // namespace Velk
