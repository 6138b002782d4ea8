/*
 * Adds a typed chat to the shared game lobby. Enter sends the entry's text as a command with the
 * local slot; a line to show comes in through AddChatLine, which puts the sender's name before it.
 * Closing the screen empties the chat and readies it for the next visit.
 */
#include "game/screens/setup/MultiPlayerGameLobbyScreen.h"

#include "engine/ui/windows/input/KeyEvent.h"
#include "game/net/commands/CommandSystem.h"
#include "game/net/commands/chat/LobbyChatMessageCommand.h"
#include "game/player/setup/PlayerSetup.h"
#include "game/session/NetworkSystem.h"
#include "game/view/colors/HUDColor.h"

namespace Velk
{

MultiPlayerGameLobbyScreen::MultiPlayerGameLobbyScreen(NetworkSystem& network, PlayerSetupLobby& lobby)
    : GameLobbyScreen(windowDefName, network, lobby)
{
    chatEntry.GetTextEntry().SetMaxLength(chatEntryLength);
    // The dialogs last, so that they are drawn over everything.
    AddDescribedChildren(*this);
    AddChildren(playerSetupWindow.GetThemePicker(), playerSetupWindow.GetPlayerInfoDialog(), gameOptionsDialog);
}

MultiPlayerGameLobbyScreen::~MultiPlayerGameLobbyScreen()
{
    // The chat entry belongs to this class and is gone by the time the base destructor runs, so
    // the children are detached here already.
    RemoveAllChildren();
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
    // Emptied only after the command has taken the text and been sent.
    chatEntry.SetText({});
}

void MultiPlayerGameLobbyScreen::AddChatLine(int slotIndex, StringView text)
{
    // The name is looked up when the line arrives; a slot that is not found gives the bare text.
    const PlayerSetupSlot* slot = network.GetSessionSetup().playerSetup.FindSlot(slotIndex);
    ChatLine line;
    if (slot)
        line.text.Format("%s: %s", slot->name.View(), text);
    else
        line.text.Format("%s", text);
    line.color = HUDColor::Get().GetNormalColor(1.0f);
    // Always scrolls to the end, even if the user had scrolled up, unlike the line about a changed
    // setup.
    AddToChat(line, true);
}

void MultiPlayerGameLobbyScreen::OnScreenClosed()
{
    chatEntry.SetText({});
    chatReceivedTextList.ClearItems();
    chatReceivedTextList.GetScrollBar().SetPosition(0);
    // The first setup of the next visit would otherwise be compared with the options of this one
    // and could add a line.
    SuppressNextOptionsLine();
}

} // namespace Velk
