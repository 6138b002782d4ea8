/*
 * Connects the session's setup, the lobby's commands and the shared widgets of a game lobby. Edits
 * go outwards: an accepted options dialog writes into the session's galaxy setup, which is then
 * broadcast. Setups that arrive come in through OnGalaxySetupChanged, which refreshes the info
 * window and the dialog and may add a chat line. What is enabled is worked out from the session's
 * player setup at each query, so no copy of the ready state is kept here.
 */
#include "game/screens/setup/GameLobbyScreen.h"

#include "engine/foundation/records/Fields.h"
#include "game/galaxy/scenarios/GalaxySetup.h"
#include "game/net/commands/lobby/PlayerSetupLobby.h"
#include "game/player/setup/PlayerSetup.h"
#include "game/screens/setup/LobbyOptions.h"
#include "game/session/NetworkSystem.h"

namespace Velk
{

// The button actions keep a reference to the network system itself, so it must outlive the screen.
GameLobbyScreen::GameLobbyScreen(StringView name, NetworkSystem& network, PlayerSetupLobby& lobby)
    : FrontEndScreen(name), network(network), lobby(lobby), chatFormatter(network.GetLobbyClient()),
      backButton([&network] { network.LeaveSession(); }),
      startGameButton([&network] { network.SendStartGameCommand(); }),
      playerSetupWindow(network.GetSessionSetup().playerSetup, network)
{
    UseDefinition(*this, GetName());
}

GameLobbyScreen::~GameLobbyScreen()
{
    // The children include members of this class, which are destroyed before the base screen, so
    // they are detached first.
    RemoveAllChildren();
}

void GameLobbyScreen::Describe(Fields& fields)
{
    if (fields.IsWriting())
        return;
    fields("backdrop", backdrop);
    fields("textEntryDef", textEntryDef);
    fields("backButton", backButton);
    fields("startGameButton", startGameButton);
    fields("openGameOptionsDialogButton", openGameOptionsDialogButton);
    fields("chatReceivedTextList", chatReceivedTextList);
    fields("chatEntry", GetChatEntryWindow());
    fields("playerSetupWindow", playerSetupWindow);
    fields("galaxyInfoWindow", galaxyInfoWindow);
}

int GameLobbyScreen::FindLocalSlot() const
{
    return network.GetSessionSetup().playerSetup.FindLocalPlayerSlot(network.GetPeer().connectedNetworkPlayerID);
}

bool GameLobbyScreen::IsWindowEnabled(const Window& child) const
{
    const PlayerSetup& setup = network.GetSessionSetup().playerSetup;
    if (&child == &backButton)
    {
        // A peer that has no slot gets null here and can still go back.
        const PlayerSetupSlot* slot = setup.FindSlot(FindLocalSlot());
        return !slot || !slot->isReadyToStart;
    }
    if (&child == &startGameButton)
        return setup.CanStartGame();
    return FrontEndScreen::IsWindowEnabled(child);
}

bool GameLobbyScreen::AreOptionsReadOnly() const
{
    return AreLobbyOptionsReadOnly(network.GetSessionSetup().playerSetup);
}

void GameLobbyScreen::OnOptionsAccepted()
{
    // Stored before the broadcast, so that the setup sent out already holds the accepted options.
    network.GetSessionSetup().galaxySetup.gameOptions = gameOptionsDialog.GetOptions();
    lobby.BroadcastSetupInfo();
}

void GameLobbyScreen::AddToChat(const ChatLine& line, bool followsEnd)
{
    // The cut counts the whole line, any sender's name included: of 450 characters the first 400
    // are kept.
    DynamicString text(line.text.View().substr(0, chatLineLength));
    chatReceivedTextList.AppendDroppingFirst({.text = std::move(text), .color = line.color});
    if (followsEnd)
        chatReceivedTextList.ScrollToItem(chatReceivedTextList.GetItemCount() - 1);
}

bool GameLobbyScreen::IsChatAtEnd() const
{
    const ScrollBar& scrollBar = chatReceivedTextList.GetScrollBar();
    // A position of 7 with a maximum of 7 is at the end, 6 is not; when both are 0 the list also
    // counts as at its end.
    return scrollBar.GetPosition() >= scrollBar.GetMaximum();
}

void GameLobbyScreen::OnGalaxySetupChanged(const GalaxySetup& setup)
{
    // Copied before shownOptions is overwritten, or the comparison below would never find a
    // difference.
    const GameOptions previous = shownOptions;
    shownOptions = setup.gameOptions;
    galaxyInfoWindow.SetFromGameSetup(setup);
    // Replaces whatever the dialog's buttons show, including changes that the user has not
    // accepted yet.
    gameOptionsDialog.SetOptions(setup.gameOptions);
    // IsChatAtEnd is evaluated before AddToChat appends, so it tells where the user was before the
    // new line.
    if (!isOptionsLineSuppressed && setup.gameOptions.Differs(previous))
        AddToChat(chatFormatter.FormatGameSetupChanged(), IsChatAtEnd());
    // Cleared on every arrival, so one suppression covers exactly one setup, whether or not its
    // options differed.
    isOptionsLineSuppressed = false;
}

void GameLobbyScreen::Render(Point /*cursor*/)
{
    RenderFrame();
    RenderBrushInArea(backdrop, GetArea());
}

} // namespace Velk
