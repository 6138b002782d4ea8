/*
 * Writes the running game, or its recording, under the name in the text entry, one class serving
 * both tabs by its mode. The save button, the Enter key and the dialog's acceptance all end in
 * SaveToFile(), which differs only in whether an existing file still has to be confirmed. The list
 * and the entry are kept in step: a picked file fills the entry, and an edit drops the selection.
 * The list's current kind also decides what is written, so RefreshFileList() has to run before a
 * save, as it does when the tab opens.
 */
#include "game/screens/escape/EscapeMenuSaveGameContentWindow.h"

#include "engine/foundation/records/Fields.h"
#include "game/net/commands/SaveGameCommand.h"
#include "game/rules/GameMode.h"
#include "game/screens/escape/EscapeMenuScreen.h"
#include "game/session/Game.h"

namespace Velk
{

EscapeMenuSaveGameContentWindow::AskToOverwriteFileDialogWindow::AskToOverwriteFileDialogWindow(
    EscapeMenuSaveGameContentWindow& owner)
    : FixedTitleDialogWindow(u"AskToOverwriteTextWindow", windowDefName, DialogButtons::Both), owner(owner)
{
    label.SetPlaceFromDefinition(false);
    AddDescribedChildren(*this);
}

EscapeMenuSaveGameContentWindow::AskToOverwriteFileDialogWindow::~AskToOverwriteFileDialogWindow()
{
    // Detaches only the label, the one child that this class declares, while it still exists.
    RemoveChild(label);
}

void EscapeMenuSaveGameContentWindow::AskToOverwriteFileDialogWindow::Describe(Fields& fields)
{
    FixedTitleDialogWindow::Describe(fields);
    fields("label", label);
}

bool EscapeMenuSaveGameContentWindow::AskToOverwriteFileDialogWindow::OnAccept()
{
    // The dialog holds no name: SaveToFile() reads the entry again, so the text must stay in place
    // while the question is open.
    owner.SaveToFile(true);
    return true;
}

void EscapeMenuSaveGameContentWindow::AskToOverwriteFileDialogWindow::OnAreaChanged()
{
    // Starts from the defined area each time, not from the label's present one, so repeated calls
    // do not add up the offset.
    label.SetArea(label.GetInternals().area.Offset(GetContentArea().GetTopLeft()));
}

// Both check boxes are built in either mode, but Describe() reads just one. They take checkBoxDef
// in their constructors, so it has to stay declared ahead of them.
EscapeMenuSaveGameContentWindow::EscapeMenuSaveGameContentWindow(EscapeMenuScreen& owner, Mode mode,
                                                                 const ScreenTextEntryDef& entryDef)
    : FixedIconAndTextTabContentWindow(u"EscapeMenuSaveGameContentWindow"), owner(owner), mode(mode),
      fileNameTextEntry(entryDef, this), saveButton([this] { SaveToFile(false); }),
      autoSaveCheckBox(checkBoxDef, SettingKey::IsAutoSaveOn),
      autoRecordCheckBox(checkBoxDef, SettingKey::IsAutoRecordOn)
{
    TextEntry& entry = fileNameTextEntry.GetTextEntry();
    entry.SetMaxLength(maxFileNameLength);
    entry.SetFilter(TextEntry::Filter::FileName);
    fileNameList.SetCallback(this);
    AddDescribedChildren(*this);
}

EscapeMenuSaveGameContentWindow::~EscapeMenuSaveGameContentWindow()
{
    // Cut off first, so that the list cannot call into a half-destroyed page while the children
    // go.
    fileNameList.SetCallback(nullptr);
    RemoveAllChildren();
}

void EscapeMenuSaveGameContentWindow::Describe(Fields& fields)
{
    if (fields.IsWriting())
        return;
    FixedIconAndTextTabContentWindow::Describe(fields);
    fields("fileNameTextEntry", fileNameTextEntry);
    fields("fileNameListLabel", fileNameListLabel);
    fields("fileNameList", fileNameList);
    fields("saveButton", saveButton);
    // Each mode reads the box that it shows.
    if (mode == Mode::Save)
    {
        fields("autoSaveCheckBoxDef", checkBoxDef);
        fields("autoSaveCheckBox", autoSaveCheckBox);
    }
    else
    {
        fields("autoRecordCheckBoxDef", checkBoxDef);
        fields("autoRecordCheckBox", autoRecordCheckBox);
    }
    fields("galaxyInfoWindow", galaxyInfoWindow);
}

// A tutorial closes both tabs; a playback closes only the record tab, so a game being played back
// can still be saved.
bool EscapeMenuSaveGameContentWindow::IsTabEnabled() const
{
    if (owner.IsTutorial())
        return false;
    return mode == Mode::Save || !GameModeSystem::Get().IsPlayback();
}

void EscapeMenuSaveGameContentWindow::RefreshFileList()
{
    const bool isConnected = owner.IsConnected();
    const SavedGameKind kind =
        mode == Mode::Save ? (isConnected ? SavedGameKind::SaveMultiPlayer : SavedGameKind::SaveSinglePlayer)
                           : (isConnected ? SavedGameKind::RecordMultiPlayer : SavedGameKind::RecordSinglePlayer);
    fileNameList.Refresh(kind, false);
}

void EscapeMenuSaveGameContentWindow::SaveToFile(bool confirmed)
{
    Game* game = owner.GetGame();
    // A copy: the entry is emptied below.
    const DynamicString name(fileNameTextEntry.GetText());
    if (!game || name.IsEmpty())
        return;
    // Taken from the list and not from the connection, so the file is looked for and written among
    // those the player sees.
    const SavedGameKind kind = fileNameList.GetCurrentKind();
    // Returns with the entry untouched, since accepting the dialog needs the name again.
    if (!confirmed && DoesSavedGameFileExist(kind, name.View()))
        return overwriteDialog.Open();

    // The connection is tested besides the kind because it may have dropped since the list was
    // refreshed; the save is then written locally. A recording takes the local branch even in a
    // connected game.
    if (kind == SavedGameKind::SaveMultiPlayer &&
        owner.GetSession().GetConnectionState() != ClientConnectionState::Disconnected)
    {
        // Every peer writes the game at the command's tick, each on its own computer.
        SaveGameCommand save;
        save.SetFileName(name.View());
        game->GetCommands().SendCommand(save);
    }
    else
    {
        game->GetSaves().SaveGameInBackground(kind, name.View(), true);
        RefreshFileList();
    }
    fileNameList.GetTextList().ClearSelection();
    fileNameTextEntry.SetText({});
    owner.Hide();
}

bool EscapeMenuSaveGameContentWindow::IsWindowEnabled(const Window& child) const
{
    return &child != &saveButton || !fileNameTextEntry.GetText().empty();
}

// Enter bypasses the save button and so IsWindowEnabled(); the test for an empty name inside
// SaveToFile() is what stops it then. The key counts as handled even if nothing is saved.
bool EscapeMenuSaveGameContentWindow::OnKeyEvent(const KeyEvent& event)
{
    if (event.kind != KeyEvent::Kind::Enter)
        return false;
    SaveToFile(false);
    return true;
}

void EscapeMenuSaveGameContentWindow::OnFileSelected(FileNameListWindow& list)
{
    galaxyInfoWindow.SetSavedFileFromList(list);
    const StringView selected = list.GetSelectedFileName();
    // The info window has been told already, but a cleared selection leaves the entry alone;
    // copying the empty name would wipe what the player is typing.
    if (selected.empty())
        return;
    TextEntry& entry = fileNameTextEntry.GetTextEntry();
    entry.SetText(selected);
    entry.SelectAll();
}

// Once edited, the name no longer stands for the file picked in the list.
void EscapeMenuSaveGameContentWindow::OnTextChanged(TextEntry& /*entry*/)
{
    fileNameList.GetTextList().ClearSelection();
}

} // namespace Velk
