#pragma once

#include "engine/ui/buttons/FixedIconAndTextScreenButton.h"
#include "engine/ui/labels/ScreenLabel.h"
#include "engine/ui/tabs/FixedIconAndTextTabContentWindow.h"
#include "game/screens/frontend/FileNameListWindow.h"
#include "game/screens/frontend/SelectGameSaveTypeWindow.h"
#include "game/screens/setup/GalaxyInfoWindow.h"

namespace Velk
{

class EscapeMenuScreen;

/// The escape menu's load and watch tabs: the player picks a kind of file and a file of it, and loading ends the
/// running game and starts the chosen one through the start command that a lobby sends: a saved game goes on, a
/// recording plays back. Both serve games without a connection only, and no tutorial.
class EscapeMenuLoadGameContentWindow final : public FixedIconAndTextTabContentWindow,
                                              private SelectGameSaveTypeWindowCallback,
                                              private FileNameListWindowCallback
{
public:
    enum class Mode
    {
        Load,
        Watch
    };

    /// The owner is borrowed.
    EscapeMenuLoadGameContentWindow(EscapeMenuScreen& owner, Mode mode);
    ~EscapeMenuLoadGameContentWindow() override;

    /// "tabButtonIcon", "tabButtonText", then "fileNameListLabel", "fileNameList", "selectGameSaveTypeWindow",
    /// "loadButton", "galaxyInfoWindow". Nothing is written.
    void Describe(Fields& fields) override;

    bool IsTabEnabled() const override;
    void OnTabOpened() override { RefreshFileList(); }

    /// The summary shows a file that this program can start.
    bool IsSelectionValid() const { return galaxyInfoWindow.IsContentValid(); }

    /// Ends the running game and starts the selected file.
    void LoadSelectedGame();

    FileNameListWindow& GetFileNameList() { return fileNameList; }
    SelectGameSaveTypeWindow& GetKindSelector() { return selectGameSaveTypeWindow; }
    ScreenButton& GetLoadButton() { return loadButton; }

private:
    void RefreshFileList();
    bool IsWindowEnabled(const Window& child) const override;
    void OnSaveTypeSelected(SelectGameSaveTypeWindow& selector) override;
    void OnFileSelected(FileNameListWindow& list) override;

    EscapeMenuScreen& owner;
    ScreenLabel fileNameListLabel;
    FileNameListWindow fileNameList;
    SelectGameSaveTypeWindow selectGameSaveTypeWindow;
    FixedIconAndTextScreenButton loadButton;
    GalaxyInfoWindow galaxyInfoWindow{true};
};

} // namespace Velk
