#pragma once

#include "engine/ui/buttons/FixedIconAndTextScreenButton.h"
#include "engine/ui/tabs/FixedIconAndTextTabContentWindow.h"
#include "game/screens/setup/GameNameAndPasswordEntryWindow.h"
#include "game/screens/setup/SavedGameChoice.h"

namespace Velk
{

class NetworkSystem;

/// The multiplayer setup's page that hosts a saved game over the local network: the game's name and password, the
/// multiplayer saves by kind, and the summary of the selected one. Hosting waits for the host's own client to join,
/// which opens the lobby.
class MultiPlayerLoadGameContentWindow final : public FixedIconAndTextTabContentWindow
{
public:
    /// Both borrowed.
    MultiPlayerLoadGameContentWindow(NetworkSystem& network, const ScreenTextEntryDef& entryDef);
    ~MultiPlayerLoadGameContentWindow() override;

    /// Reads only: the tab's button, then its windows.
    void Describe(Fields& fields) override;

    /// Hosts the selected saved game, as a lobby of saved-game setup type.
    void HostSelectedGame();

    void OnTabOpened() override;
    bool IsWindowEnabled(const Window& child) const override;

    GameNameAndPasswordEntryWindow& GetEntryWindow() { return entryWindow; }
    FileNameListWindow& GetFileList() { return savedGame.GetFileList(); }
    ScreenButton& GetLoadButton() { return loadButton; }

private:
    NetworkSystem& network;
    GameNameAndPasswordEntryWindow entryWindow;
    SavedGameChoice savedGame{SaveKindFilter::MultiPlayerSavedGames};
    FixedIconAndTextScreenButton loadButton{[this] { HostSelectedGame(); }};
};

} // namespace Velk
