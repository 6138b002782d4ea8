#pragma once

#include "engine/ui/buttons/FixedIconAndTextScreenButton.h"
#include "engine/ui/dialogs/FixedTitleDialogWindow.h"
#include "engine/ui/labels/FixedTextScreenLabel.h"
#include "engine/ui/tabs/FixedIconAndTextTabContentWindow.h"
#include "engine/ui/widgets/checkboxes/BoolSettingCheckBox.h"
#include "engine/ui/widgets/textentries/ScreenTextEntry.h"
#include "game/screens/frontend/FileNameListWindow.h"
#include "game/screens/setup/GalaxyInfoWindow.h"

namespace Velk
{

class EscapeMenuScreen;

/// The escape menu's save and record tabs: the player types a name or picks a file, and saves the running game, or its
/// recording so far, under it. An existing file is overwritten only once the player confirms it. In a connected game a
/// save goes to every peer as a command, so that each writes the same game; after a save the name empties and the
/// menu closes. A check box shows the setting that saves, or records, on its own.
class EscapeMenuSaveGameContentWindow final : public FixedIconAndTextTabContentWindow,
                                              private FileNameListWindowCallback,
                                              private TextEntryCallback
{
public:
    enum class Mode
    {
        Save,
        Record
    };

    static constexpr int maxFileNameLength = 64;

    /// Asks before a file of the name is written over.
    class AskToOverwriteFileDialogWindow final : public FixedTitleDialogWindow
    {
    public:
        static constexpr const char16_t* windowDefName = u"AskToOverwriteFileDialog";

        explicit AskToOverwriteFileDialogWindow(EscapeMenuSaveGameContentWindow& owner);
        ~AskToOverwriteFileDialogWindow() override;

        /// The dialog's own entries, "titleTextId", then "label".
        void Describe(Fields& fields) override;

    private:
        bool CanAccept() const override { return true; }
        bool OnAccept() override;
        void OnAreaChanged() override;

        EscapeMenuSaveGameContentWindow& owner;
        FixedTextScreenLabel label;
    };

    /// Both borrowed.
    EscapeMenuSaveGameContentWindow(EscapeMenuScreen& owner, Mode mode, const ScreenTextEntryDef& entryDef);
    ~EscapeMenuSaveGameContentWindow() override;

    /// "tabButtonIcon", "tabButtonText", then "fileNameTextEntry", "fileNameListLabel", "fileNameList", "saveButton",
    /// "autoSaveCheckBoxDef" and "autoSaveCheckBox" in save mode, "autoRecordCheckBoxDef" and "autoRecordCheckBox" in
    /// record mode, and "galaxyInfoWindow". Nothing is written.
    void Describe(Fields& fields) override;

    /// The escape menu adds the dialog over its tabs.
    AskToOverwriteFileDialogWindow& GetOverwriteDialog() { return overwriteDialog; }

    bool IsTabEnabled() const override;
    void OnTabOpened() override { RefreshFileList(); }

    /// Lists the kind of file that a save of the game writes now: the multiplayer folder while connected.
    void RefreshFileList();

    /// Nothing for an empty name; without `confirmed`, a file of the name that exists already asks first.
    void SaveToFile(bool confirmed);

    ScreenTextEntry& GetFileNameEntry() { return fileNameTextEntry; }
    FileNameListWindow& GetFileNameList() { return fileNameList; }
    ScreenButton& GetSaveButton() { return saveButton; }

private:
    bool IsWindowEnabled(const Window& child) const override;
    bool OnKeyEvent(const KeyEvent& event) override;
    void OnFileSelected(FileNameListWindow& list) override;
    void OnTextChanged(TextEntry& entry) override;

    EscapeMenuScreen& owner;
    Mode mode;
    ScreenTextEntry fileNameTextEntry;
    FixedTextScreenLabel fileNameListLabel;
    FileNameListWindow fileNameList;
    FixedIconAndTextScreenButton saveButton;
    ScreenCheckBoxDef checkBoxDef;
    BoolSettingCheckBox autoSaveCheckBox;
    BoolSettingCheckBox autoRecordCheckBox;
    AskToOverwriteFileDialogWindow overwriteDialog{*this};
    GalaxyInfoWindow galaxyInfoWindow{true};
};

} // namespace Velk
