#pragma once

#include "engine/ui/buttons/FixedIconAndTextScreenButton.h"
#include "engine/ui/labels/ScreenLabel.h"
#include "engine/ui/tabs/FixedIconAndTextTabContentWindow.h"
#include "game/screens/frontend/FileNameListWindow.h"
#include "game/screens/frontend/SelectGameSaveTypeWindow.h"
#include "game/screens/setup/GalaxyInfoWindow.h"

namespace Velk
{

class GameNotices;

/// The options' tab that erases saved and recorded games: the files of one kind, the summary of the selected one,
/// and buttons that erase it or every file of the kind, each with its statistics, without asking. The window
/// definition "ManageSaveGames" lays it out.
class ManageSaveGamesWindow final : public FixedIconAndTextTabContentWindow,
                                    private SelectGameSaveTypeWindowCallback,
                                    private ScreenLabelCallback,
                                    private FileNameListWindowCallback
{
public:
    static constexpr const char16_t* windowDefName = u"ManageSaveGames";

    /// Borrowed: where a file that cannot be erased is told.
    explicit ManageSaveGamesWindow(GameNotices& notices);
    ~ManageSaveGamesWindow() override;

    /// Reads only: the tab's button, then its windows.
    void Describe(Fields& fields) override;

    /// The files of the kind shown now, the one last selected of the kind selected again, or else the first.
    void RefreshFileList();

    void EraseSelected();
    void EraseAll();

    bool IsWindowEnabled(const Window& child) const override;

    FileNameListWindow& GetFileList() { return fileNameList; }
    SelectGameSaveTypeWindow& GetSelector() { return selector; }
    GalaxyInfoWindow& GetGalaxyInfoWindow() { return galaxyInfoWindow; }
    ScreenButton& GetEraseButton() { return eraseButton; }
    ScreenButton& GetEraseAllButton() { return eraseAllButton; }

private:
    void OnSaveTypeSelected(SelectGameSaveTypeWindow& /*selector*/) override { RefreshFileList(); }
    void OnFileSelected(FileNameListWindow& list) override { galaxyInfoWindow.SetSavedFileFromList(list); }
    WindowText GetLabelText(const ScreenLabel& label) const override;

    GameNotices& notices;
    ScreenLabel fileNameListLabel{static_cast<const ScreenLabelCallback&>(*this)};
    FileNameListWindow fileNameList;
    SelectGameSaveTypeWindow selector{*this, SaveKindFilter::All};
    FixedIconAndTextScreenButton eraseButton{[this] { EraseSelected(); }};
    FixedIconAndTextScreenButton eraseAllButton{[this] { EraseAll(); }};
    GalaxyInfoWindow galaxyInfoWindow{true};
};

} // namespace Velk
