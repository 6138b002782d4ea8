#pragma once

#include "engine/ui/buttons/FixedIconAndTextScreenButton.h"
#include "engine/ui/labels/ScreenLabel.h"
#include "engine/ui/tabs/FixedIconAndTextTabContentWindow.h"
#include "game/player/setup/PlayerSetup.h"
#include "game/screens/frontend/FileNameListWindow.h"
#include "game/screens/frontend/SelectGameSaveTypeWindow.h"
#include "game/screens/setup/GalaxyInfoWindow.h"
#include "game/screens/setup/GameNameAndPasswordEntryWindow.h"

#include <optional>

namespace Velk
{

class NetworkSystem;

/// The multiplayer setup's page that hosts a saved game over the local network: the game's name and password, the
/// multiplayer saves by kind, and the summary of the selected one. Hosting waits for the host's own client to join,
/// which opens the lobby.
class MultiPlayerLoadGameContentWindow final : public FixedIconAndTextTabContentWindow,
                                               private SelectGameSaveTypeWindowCallback,
                                               private ScreenLabelCallback,
                                               private FileNameListWindowCallback
{
public:
    /// Both borrowed.
    MultiPlayerLoadGameContentWindow(NetworkSystem& network, const ScreenTextEntryDef& entryDef);
    ~MultiPlayerLoadGameContentWindow() override;

    /// Reads only: the tab's button, then its windows.
    void Describe(Fields& fields) override;

    /// "GameNameAndPasswordEntry", "SelectGameSaveType" and "GalaxyInfo".
    void RegisterWindowDefs();
    void UnregisterWindowDefs();

    /// Hosts the selected saved game, as a lobby of saved-game setup type.
    void HostSelectedGame();

    /// A host's setup of that kind for the file selected in the list: the saved humans' slots wait for them, the
    /// others open with `openStatus`. None while no file is selected or its header cannot be read.
    static std::optional<PlayerSetup> BuildHostSetup(const FileNameListWindow& list, PlayerSetupType type,
                                                     PlayerSetupSlotStatus openStatus);

    void OnTabOpened() override;
    bool IsWindowEnabled(const Window& child) const override;

    GameNameAndPasswordEntryWindow& GetEntryWindow() { return entryWindow; }
    FileNameListWindow& GetFileList() { return fileNameList; }
    ScreenButton& GetLoadButton() { return loadButton; }

private:
    void OnSaveTypeSelected(SelectGameSaveTypeWindow& selector) override;
    void OnFileSelected(FileNameListWindow& list) override { galaxyInfoWindow.SetSavedFileFromList(list); }
    WindowText GetLabelText(const ScreenLabel& label) const override;

    NetworkSystem& network;
    GameNameAndPasswordEntryWindow entryWindow;
    ScreenLabel fileNameListLabel{u"fileNameListLabel", static_cast<const ScreenLabelCallback&>(*this)};
    FileNameListWindow fileNameList{u"fileNameList"};
    SelectGameSaveTypeWindow selector{*this, SaveKindFilter::MultiPlayerSavedGames};
    FixedIconAndTextScreenButton loadButton{u"loadButton", [this] { HostSelectedGame(); }};
    GalaxyInfoWindow galaxyInfoWindow{true};
};

} // namespace Velk
