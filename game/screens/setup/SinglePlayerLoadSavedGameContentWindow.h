#pragma once

#include "engine/ui/buttons/FixedIconAndTextScreenButton.h"
#include "engine/ui/labels/ScreenLabel.h"
#include "engine/ui/tabs/FixedIconAndTextTabContentWindow.h"
#include "game/screens/frontend/FileNameListWindow.h"
#include "game/screens/frontend/SelectGameSaveTypeWindow.h"
#include "game/screens/setup/GalaxyInfoWindow.h"
#include "game/screens/setup/SinglePlayerStarts.h"

namespace Velk
{

/// The single-player setup's page of saved games, or of recorded ones: the files of the chosen kind, the summary of
/// the selected one, and the button that loads it. A saved game goes to the lobby first; a recording plays back at
/// once.
class SinglePlayerLoadSavedGameContentWindow final : public FixedIconAndTextTabContentWindow,
                                                     private SelectGameSaveTypeWindowCallback,
                                                     private FileNameListWindowCallback
{
public:
    /// The name is borrowed: give a literal. The starts are borrowed.
    SinglePlayerLoadSavedGameContentWindow(StringView name, bool isForRecordings, const SinglePlayerStarts& starts);
    ~SinglePlayerLoadSavedGameContentWindow() override;

    /// The tab's button, then the parts in the order of their children.
    void Describe(Fields& fields) override;

    /// For the holding screen's registration: the kind selector's definition and the info window's.
    void RegisterWindowDefs();
    void UnregisterWindowDefs();

    FileNameListWindow& GetFileList() { return fileNameList; }
    SelectGameSaveTypeWindow& GetKindSelector() { return kindSelector; }
    GalaxyInfoWindow& GetInfoWindow() { return infoWindow; }
    ScreenButton& GetLoadButton() { return loadButton; }

private:
    void OnTabOpened() override { Refresh(); }
    void OnSaveTypeSelected(SelectGameSaveTypeWindow& /*selector*/) override { Refresh(); }
    void OnFileSelected(FileNameListWindow& list) override { infoWindow.SetSavedFileFromList(list); }

    void Refresh() { fileNameList.Refresh(kindSelector.GetCurrentKind(), true); }
    void Load();

    const SinglePlayerStarts& starts;
    ScreenLabel fileNameListLabel{u"fileNameListLabel", [this] { return WindowText(kindSelector.GetListLabelText()); }};
    FileNameListWindow fileNameList{u"fileNameList"};
    SelectGameSaveTypeWindow kindSelector;
    FixedIconAndTextScreenButton loadButton{u"loadButton", [this] { Load(); }};
    GalaxyInfoWindow infoWindow{true};
};

} // namespace Velk
