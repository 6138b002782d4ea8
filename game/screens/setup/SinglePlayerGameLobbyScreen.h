#pragma once

#include "engine/ui/brushes/BrushRef.h"
#include "engine/ui/buttons/FixedIconAndTextScreenButton.h"
#include "engine/ui/definitions/WindowDef.h"
#include "game/screens/FrontEndScreen.h"
#include "game/screens/setup/GalaxyInfoWindow.h"
#include "game/screens/setup/GameOptionsDialogWindow.h"
#include "game/screens/setup/PlayerSetupWindow.h"

namespace Velk
{

class FrontEnd;
class NetworkSystem;
class PlayerSetupLobby;

/// The last stop before a new or saved game alone: the ten slots of the game's own setup, the summary of its
/// scenario or saved file, and its options in a dialog. Start sends the start command; back returns to the setup
/// screen, and the game keeps the setups. The game fills the screen before it opens.
class SinglePlayerGameLobbyScreen final : public WindowDef,
                                          public FrontEndScreen,
                                          private GameOptionsDialogWindowCallback
{
public:
    static constexpr const char16_t* windowDefName = u"SinglePlayerGameLobbyScreen";

    /// Each borrowed: the lobby is that of the network's session setup.
    SinglePlayerGameLobbyScreen(FrontEnd& frontEnd, NetworkSystem& network, PlayerSetupLobby& lobby);
    ~SinglePlayerGameLobbyScreen() override;

    /// "backdrop", the three buttons, then the places of the slots' table and of the summary.
    void Describe(Fields& fields) override;

    /// What the game shows here of the setups that it took.
    void ShowGalaxySetup(const GalaxySetup& setup);

    PlayerSetupWindow& GetPlayerSetupWindow() { return playerSetupWindow; }
    GalaxyInfoWindow& GetInfoWindow() { return infoWindow; }
    GameOptionsDialogWindow& GetGameOptionsDialog() { return gameOptionsDialog; }
    ScreenButton& GetStartButton() { return startGameButton; }
    ScreenButton& GetBackButton() { return backButton; }
    ScreenButton& GetOptionsButton() { return openGameOptionsDialogButton; }

private:
    void Render(Point cursor) override;
    void StartGame();

    bool UsesSettings() const override { return false; }
    bool AreOptionsReadOnly() const override;
    void OnOptionsAccepted() override;

    FrontEnd& frontEnd;
    NetworkSystem& network;
    PlayerSetupLobby& lobby;
    BrushRef backdrop;
    FixedIconAndTextScreenButton backButton;
    FixedIconAndTextScreenButton startGameButton{[this] { StartGame(); }};
    FixedIconAndTextScreenButton openGameOptionsDialogButton{[this] { gameOptionsDialog.Open(); }};
    PlayerSetupWindow playerSetupWindow;
    GalaxyInfoWindow infoWindow{false};
    GameOptionsDialogWindow gameOptionsDialog{*this};
};

} // namespace Velk
