/*
 * Works directly on the network's session setup: the slot table, the condition of the start button
 * and the accepted options all use that one object, so there is no copy to keep in step. The
 * summary and the options dialog are different, as they show only what ShowGalaxySetup last gave
 * them.
 */
#include "game/screens/setup/SinglePlayerGameLobbyScreen.h"

#include "engine/foundation/records/Fields.h"
#include "game/net/commands/lobby/PlayerSetupLobby.h"
#include "game/screens/frontend/FrontEnd.h"
#include "game/screens/setup/LobbyOptions.h"
#include "game/session/NetworkSystem.h"

namespace Velk
{

SinglePlayerGameLobbyScreen::SinglePlayerGameLobbyScreen(FrontEnd& frontEnd, NetworkSystem& network,
                                                         PlayerSetupLobby& lobby)
    : FrontEndScreen(windowDefName), frontEnd(frontEnd), network(network), lobby(lobby),
      backButton([&frontEnd] { frontEnd.OpenScreen(FrontEndScreenId::SinglePlayerSetup); }),
      playerSetupWindow(network.GetSessionSetup().playerSetup, network)
{
    // Asks the live setup each time, so the button follows changes in the slots.
    startGameButton.EnableWhen([&network] { return network.GetSessionSetup().playerSetup.CanStartGame(); });
    AddDescribedChildren(*this);
    // The dialogs lie above everything.
    AddChildren(playerSetupWindow.GetThemePicker(), playerSetupWindow.GetPlayerInfoDialog(), gameOptionsDialog);
    UseDefinition(*this, windowDefName);
}

SinglePlayerGameLobbyScreen::~SinglePlayerGameLobbyScreen()
{
    // The children are members of this class and are destroyed before the base window, so they
    // have to leave it first.
    RemoveAllChildren();
}

void SinglePlayerGameLobbyScreen::Describe(Fields& fields)
{
    fields("backdrop", backdrop);
    fields("backButton", backButton);
    fields("startGameButton", startGameButton);
    fields("openGameOptionsDialogButton", openGameOptionsDialogButton);
    fields("playerSetupWindow", playerSetupWindow);
    fields("galaxyInfoWindow", infoWindow);
}

void SinglePlayerGameLobbyScreen::ShowGalaxySetup(const GalaxySetup& setup)
{
    infoWindow.SetFromGameSetup(setup);
    gameOptionsDialog.SetOptions(setup.gameOptions);
}

void SinglePlayerGameLobbyScreen::StartGame()
{
    // The same condition as the button's, checked again at the moment of sending.
    if (network.GetSessionSetup().playerSetup.CanStartGame())
        network.SendStartGameCommand();
}

/// Only a host's kind of setup, which is odd from 1 to 13, edits the options.
bool SinglePlayerGameLobbyScreen::AreOptionsReadOnly() const
{
    return AreLobbyOptionsReadOnly(network.GetSessionSetup().playerSetup);
}

void SinglePlayerGameLobbyScreen::OnOptionsAccepted()
{
    // The options must be in the session setup before the broadcast, which would otherwise go out
    // with the old ones.
    network.GetSessionSetup().galaxySetup.gameOptions = gameOptionsDialog.GetOptions();
    lobby.BroadcastSetupInfo();
}

void SinglePlayerGameLobbyScreen::Render(Point /*cursor*/)
{
    RenderFrame();
    RenderStretchedBrush(backdrop.GetBrush(), GetArea());
}

} // namespace Velk
