#pragma once

#include "engine/ui/labels/ScreenLabel.h"
#include "game/player/setup/PlayerSetup.h"
#include "game/screens/frontend/FileNameListWindow.h"
#include "game/screens/frontend/SelectGameSaveTypeWindow.h"
#include "game/screens/setup/GalaxyInfoWindow.h"

#include <optional>

namespace Velk
{

/// The choice of a saved file on the pages that load, play back or host one: the list of a kind's files with its label
/// and the button of the kinds that the page accepts, and the summary of the selected file. The page adds the four
/// windows as its children, in the order of its definition, and reads them under its own labels.
class SavedGameChoice final : private SelectGameSaveTypeWindowCallback,
                              private ScreenLabelCallback,
                              private FileNameListWindowCallback
{
public:
    explicit SavedGameChoice(SaveKindFilter filter);
    ~SavedGameChoice() override;

    /// Lists the chosen kind's files anew, and selects the first.
    void Refresh() { fileNameList.Refresh(selector.GetCurrentKind(), true); }

    /// A file is selected, and its summary reads.
    bool IsValid() const { return galaxyInfoWindow.IsContentValid(); }

    /// A host's setup of that kind for the selected file: the saved humans' slots wait for them, the others open with
    /// `openStatus`. None while no file is selected or its header cannot be read.
    std::optional<PlayerSetup> BuildHostSetup(PlayerSetupType type, PlayerSetupSlotStatus openStatus) const;

    ScreenLabel& GetLabel() { return fileNameListLabel; }
    FileNameListWindow& GetFileList() { return fileNameList; }
    const FileNameListWindow& GetFileList() const { return fileNameList; }
    SelectGameSaveTypeWindow& GetSelector() { return selector; }
    GalaxyInfoWindow& GetInfoWindow() { return galaxyInfoWindow; }

private:
    void OnSaveTypeSelected(SelectGameSaveTypeWindow& /*changed*/) override { Refresh(); }
    void OnFileSelected(FileNameListWindow& list) override { galaxyInfoWindow.SetSavedFileFromList(list); }
    WindowText GetLabelText(const ScreenLabel& /*label*/) const override { return selector.GetListLabelText(); }

    ScreenLabel fileNameListLabel{u"fileNameListLabel", static_cast<const ScreenLabelCallback&>(*this)};
    FileNameListWindow fileNameList{u"fileNameList"};
    SelectGameSaveTypeWindow selector;
    GalaxyInfoWindow galaxyInfoWindow{true};
};

} // namespace Velk
