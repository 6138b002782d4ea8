#pragma once

#include "engine/ui/buttons/FixedIconAndTextScreenButton.h"
#include "engine/ui/tabs/FixedIconAndTextTabContentWindow.h"
#include "game/player/setup/PlayerSetup.h"
#include "game/screens/setup/GalaxySetupWindow.h"
#include "game/screens/setup/GameNameAndPasswordEntryWindow.h"

namespace Velk
{

class NetworkSystem;

/// The multiplayer setup's page that hosts a new game over the local network: the game's name and password, and the
/// galaxy with its options. Hosting waits for the host's own client to join, which opens the lobby.
class MultiPlayerNewGameContentWindow final : public FixedIconAndTextTabContentWindow
{
public:
    /// Both borrowed.
    MultiPlayerNewGameContentWindow(NetworkSystem& network, const ScreenTextEntryDef& entryDef);
    ~MultiPlayerNewGameContentWindow() override;

    /// Reads only: the tab's button, then its windows.
    void Describe(Fields& fields) override;

    /// Hosts the chosen galaxy, its slots that the scenario seats open to the players who join.
    void HostNewGame();

    /// A host's setup of that kind for the galaxy: the slots that its scenario seats open with `openStatus`, the
    /// others closed.
    static PlayerSetup BuildHostSetup(const GalaxySetup& galaxySetup, PlayerSetupType type,
                                      PlayerSetupSlotStatus openStatus);

    void OnTabOpened() override;
    bool IsWindowEnabled(const Window& child) const override;

    GameNameAndPasswordEntryWindow& GetEntryWindow() { return entryWindow; }
    GalaxySetupWindow& GetGalaxySetupWindow() { return galaxySetupWindow; }
    ScreenButton& GetPlayButton() { return playNewGameButton; }

private:
    NetworkSystem& network;
    GameNameAndPasswordEntryWindow entryWindow;
    GalaxySetupWindow galaxySetupWindow;
    FixedIconAndTextScreenButton playNewGameButton{[this] { HostNewGame(); }};
};

} // namespace Velk
