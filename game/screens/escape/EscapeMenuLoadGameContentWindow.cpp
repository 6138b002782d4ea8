/*
 * Lets the player choose a saved game or recording and start it in place of the running game. A
 * change of file kind or the opening of the tab refills the file list, and the list's selection
 * then feeds the galaxy summary. That summary decides whether the load button is enabled and
 * whether loading goes ahead. Loading gathers the galaxy and player setups first, and only then
 * hides the menu, ends the game and starts the new one.
 */
#include "game/screens/escape/EscapeMenuLoadGameContentWindow.h"

#include "engine/foundation/records/Fields.h"
#include "engine/services/Settings.h"
#include "game/screens/escape/EscapeMenuScreen.h"
#include "game/session/Game.h"

namespace Velk
{

EscapeMenuLoadGameContentWindow::EscapeMenuLoadGameContentWindow(EscapeMenuScreen& owner, Mode mode)
    : FixedIconAndTextTabContentWindow(u"EscapeMenuLoadGameContentWindow"), owner(owner),
      fileNameListLabel([this] { return WindowText(selectGameSaveTypeWindow.GetListLabelText()); }),
      selectGameSaveTypeWindow(*this, mode == Mode::Load ? SaveKindFilter::SavedGames : SaveKindFilter::Recordings),
      loadButton([this] { LoadSelectedGame(); })
{
    fileNameList.SetCallback(this);
    AddDescribedChildren(*this);
}

EscapeMenuLoadGameContentWindow::~EscapeMenuLoadGameContentWindow()
{
    // Members are destroyed after this body, so the callback and the child links are cut while the
    // windows still exist.
    fileNameList.SetCallback(nullptr);
    RemoveAllChildren();
}

void EscapeMenuLoadGameContentWindow::Describe(Fields& fields)
{
    if (fields.IsWriting())
        return;
    FixedIconAndTextTabContentWindow::Describe(fields);
    fields("fileNameListLabel", fileNameListLabel);
    fields("fileNameList", fileNameList);
    fields("selectGameSaveTypeWindow", selectGameSaveTypeWindow);
    fields("loadButton", loadButton);
    fields("galaxyInfoWindow", galaxyInfoWindow);
}

bool EscapeMenuLoadGameContentWindow::IsTabEnabled() const
{
    return !owner.IsConnected() && !owner.IsTutorial();
}

void EscapeMenuLoadGameContentWindow::RefreshFileList()
{
    fileNameList.Refresh(selectGameSaveTypeWindow.GetCurrentKind(), true);
    // Passes the refilled list on directly, so that the summary matches it without waiting for the
    // player to select a file.
    OnFileSelected(fileNameList);
}

void EscapeMenuLoadGameContentWindow::OnSaveTypeSelected(SelectGameSaveTypeWindow& /*selector*/)
{
    RefreshFileList();
}

void EscapeMenuLoadGameContentWindow::OnFileSelected(FileNameListWindow& list)
{
    galaxyInfoWindow.SetSavedFileFromList(list);
}

bool EscapeMenuLoadGameContentWindow::IsWindowEnabled(const Window& child) const
{
    // Only the load button depends on the selection; the other children stay enabled, so the
    // player can always pick another file.
    return &child != &loadButton || IsSelectionValid();
}

void EscapeMenuLoadGameContentWindow::LoadSelectedGame()
{
    Game* game = owner.GetGame();
    const std::optional<GalaxySetup> galaxySetup = fileNameList.GetSelectedGalaxySetup();
    // The button is disabled for an invalid selection, but this method is public, so it checks
    // again before anything is ended.
    if (!game || !galaxySetup || !IsSelectionValid())
        return;
    const SavedGameKind kind = fileNameList.GetCurrentKind();
    // A copy: the list refills as the game changes.
    const DynamicString name(fileNameList.GetSelectedFileName());

    PlayerSetup saved;
    ReadSavedGameHeader(kind, name.View(), saved);
    PlayerSetup playerSetup;
    if (IsRecordingKind(kind))
    {
        // A playback seats the recorded players as they were.
        playerSetup = saved;
        // Replaces only the type that the header gave; the rest of the recorded setup stays.
        playerSetup.type = int(PlayerSetupType::SinglePlayerOther);
    }
    else
    {
        // The player goes by the lobby name, or by the name in the settings when the lobby name is
        // empty.
        const StringView lobbyName = owner.GetSession().GetLobbyPlayerName();
        playerSetup.SetupSinglePlayerSavedGame(
            saved, lobbyName.empty() ? Settings::Get().GetString(SettingKey::PlayerName) : lobbyName);
    }

    // The menu goes with the game that it was opened over.
    owner.Hide();
    // Both setups are complete by now, so nothing more is read from the list, which refills as the
    // game changes.
    game->EndGame(false);
    game->StartSetUpGame(*galaxySetup, playerSetup);
}

} // namespace Velk
