#include "game/screens/setup/MultiPlayerGameLobbyScreen.h"

#include "engine/foundation/records/Fields.h"
#include "engine/ui/definitions/WindowDefs.h"
#include "engine/ui/windows/input/KeyEvent.h"
#include "game/galaxy/scenarios/GalaxySetup.h"
#include "game/net/commands/CommandSystem.h"
#include "game/net/commands/chat/LobbyChatMessageCommand.h"
#include "game/net/commands/lobby/PlayerSetupLobby.h"
#include "game/player/setup/PlayerSetup.h"
#include "game/screens/setup/LobbyOptions.h"
#include "game/session/NetworkSystem.h"
#include "game/view/colors/HUDColor.h"

namespace Velk
{

MultiPlayerGameLobbyScreen::MultiPlayerGameLobbyScreen(NetworkSystem& network, PlayerSetupLobby& lobby)
    : FrontEndScreen(windowDefName), network(network), lobby(lobby), chatFormatter(network.GetLobbyClient()),
      backButton(u"backButton", [&network] { network.LeaveSession(); }),
      startGameButton(u"startGameButton", [&network] { network.SendStartGameCommand(); }),
      playerSetupWindow(network.GetSessionSetup().playerSetup, network)
{
    chatEntry.GetTextEntry().SetMaxLength(chatEntryLength);
    // The dialogs last, so that they are drawn over everything.
    AddChildren(backButton, openGameOptionsDialogButton, startGameButton, playerSetupWindow, chatReceivedTextList,
                chatEntry, galaxyInfoWindow, playerSetupWindow.GetThemePicker(), gameOptionsDialog);
}

MultiPlayerGameLobbyScreen::~MultiPlayerGameLobbyScreen()
{
    RemoveAllChildren();
}

void MultiPlayerGameLobbyScreen::Describe(Fields& fields)
{
    if (fields.IsWriting())
        return;
    fields("backdrop", backdrop);
    fields("textEntryDef", textEntryDef);
    fields("backButton", backButton);
    fields("startGameButton", startGameButton);
    fields("openGameOptionsDialogButton", openGameOptionsDialogButton);
    fields("chatReceivedTextList", chatReceivedTextList);
    fields("chatEntry", chatEntry);
    fields("playerSetupWindow", playerSetupWindow);
    fields("galaxyInfoWindow", galaxyInfoWindow);
}

void MultiPlayerGameLobbyScreen::RegisterWindowDefs()
{
    WindowDefs& defs = WindowDefs::Get();
    defs.AddWindowDef(*this, this, windowDefName);
    playerSetupWindow.RegisterWindowDefs();
    galaxyInfoWindow.RegisterWindowDefs();
    defs.AddWindowDef(gameOptionsDialog, &gameOptionsDialog, GameOptionsDialogWindow::windowDefName);
    gameOptionsDialog.LoadFromSettings();
}

void MultiPlayerGameLobbyScreen::UnregisterWindowDefs()
{
    WindowDefs& defs = WindowDefs::Get();
    defs.RemoveWindowDef(*this);
    playerSetupWindow.UnregisterWindowDefs();
    galaxyInfoWindow.UnregisterWindowDefs();
    defs.RemoveWindowDef(gameOptionsDialog);
}

int MultiPlayerGameLobbyScreen::FindLocalSlot() const
{
    return network.GetSessionSetup().playerSetup.FindLocalPlayerSlot(network.GetPeer().connectedNetworkPlayerID);
}

bool MultiPlayerGameLobbyScreen::IsWindowEnabled(const Window& child) const
{
    const PlayerSetup& setup = network.GetSessionSetup().playerSetup;
    if (&child == &backButton)
    {
        const PlayerSetupSlot* slot = setup.FindSlot(FindLocalSlot());
        return !slot || !slot->isReadyToStart;
    }
    if (&child == &startGameButton)
        return setup.CanStartGame();
    return FrontEndScreen::IsWindowEnabled(child);
}

bool MultiPlayerGameLobbyScreen::AreOptionsReadOnly() const
{
    return AreLobbyOptionsReadOnly(network.GetSessionSetup().playerSetup);
}

void MultiPlayerGameLobbyScreen::OnOptionsAccepted()
{
    network.GetSessionSetup().galaxySetup.gameOptions = gameOptionsDialog.GetOptions();
    lobby.BroadcastSetupInfo();
}

bool MultiPlayerGameLobbyScreen::OnKeyEvent(const KeyEvent& event)
{
    if (event.kind == KeyEvent::Kind::Enter && chatEntry.GetTextEntry().IsFocused())
        SendChatLine();
    // The entry hears the key too.
    return false;
}

void MultiPlayerGameLobbyScreen::SendChatLine()
{
    // Sent also when empty: the host relays every line to every peer, this one too.
    LobbyChatMessageCommand command;
    command.SetText(chatEntry.GetText());
    command.SetSenderSlot(FindLocalSlot());
    network.GetGame().GetCommands().SendCommand(command);
    chatEntry.SetText({});
}

void MultiPlayerGameLobbyScreen::AddChatLine(int slotIndex, StringView text)
{
    const PlayerSetupSlot* slot = network.GetSessionSetup().playerSetup.FindSlot(slotIndex);
    ChatLine line;
    if (slot)
        line.text.Format("%s: %s", slot->name.View(), text);
    else
        line.text.Format("%s", text);
    line.color = HUDColor::Get().GetNormalColor(1.0f);
    AddToChat(line, true);
}

void MultiPlayerGameLobbyScreen::AddToChat(const ChatLine& line, bool followsEnd)
{
    DynamicString text(line.text.View().substr(0, chatLineLength));
    chatReceivedTextList.AddItem({.text = std::move(text), .color = line.color});
    if (followsEnd)
        chatReceivedTextList.ScrollToItem(chatReceivedTextList.GetItemCount() - 1);
}

void MultiPlayerGameLobbyScreen::OnGalaxySetupChanged(const GalaxySetup& setup)
{
    const GameOptions previous = shownOptions;
    shownOptions = setup.gameOptions;
    galaxyInfoWindow.SetFromGameSetup(setup);
    gameOptionsDialog.SetOptions(setup.gameOptions);
    if (!isOptionsLineSuppressed && setup.gameOptions.Differs(previous))
    {
        const ScrollBar& scrollBar = chatReceivedTextList.GetScrollBar();
        const bool isAtEnd = scrollBar.GetPosition() >= scrollBar.GetMaximum();
        AddToChat(chatFormatter.FormatGameSetupChanged(), isAtEnd);
    }
    isOptionsLineSuppressed = false;
}

void MultiPlayerGameLobbyScreen::OnScreenClosed()
{
    chatEntry.SetText({});
    chatReceivedTextList.ClearItems();
    chatReceivedTextList.GetScrollBar().SetPosition(0);
    isOptionsLineSuppressed = true;
}

void MultiPlayerGameLobbyScreen::Render(Point /*cursor*/)
{
    RenderFrame();
    RenderBrushInArea(backdrop, GetArea());
}

} // namespace Velk
