/*
 * Connects the shared lobby screen to the chat of the online service. Reported messages and joined
 * channels, and the answers to lines typed here, become ChatLine objects that all pass through
 * AppendChatLine. Names and channels met on the way are handed to the chat entry and the
 * change-channel dialog for later use.
 */
#include "game/screens/online/NOXGameLobbyScreen.h"

#include "engine/foundation/records/Fields.h"
#include "engine/ui/windows/input/KeyEvent.h"
#include "game/session/NetworkSystem.h"

namespace Velk
{

NOXGameLobbyScreen::NOXGameLobbyScreen(NetworkSystem& network, PlayerSetupLobby& lobby)
    : GameLobbyScreen(windowDefName, network, lobby), chatEntry(network.GetLobbyClient(), textEntryDef),
      channelNameWindow(network.GetLobbyClient()), changeChannelDialog(network.GetLobbyClient(), textEntryDef)
{
    // The dialogs last, so that they are drawn over everything.
    AddDescribedChildren(*this);
    AddChildren(changeChannelDialog, playerSetupWindow.GetThemePicker(), playerSetupWindow.GetPlayerInfoDialog(),
                gameOptionsDialog);
}

NOXGameLobbyScreen::~NOXGameLobbyScreen()
{
    // The children are members, of this class or its base, so they are detached while they still
    // exist; members are destroyed only after this body ends.
    RemoveAllChildren();
}

void NOXGameLobbyScreen::Describe(Fields& fields)
{
    GameLobbyScreen::Describe(fields);
    if (fields.IsWriting())
        return;
    fields("channelNameWindow", channelNameWindow);
    fields("changeChannelButton", changeChannelButton);
}

void NOXGameLobbyScreen::AppendChatLine(const ChatLine& line)
{
    // Whether the chat is at its end is asked before the line goes in, since the new line itself
    // could change the answer.
    AddToChat(line, IsChatAtEnd());
}

void NOXGameLobbyScreen::AddChatMessage(StringView text, const Color& color)
{
    ChatLine line;
    line.text.Format("%s", text);
    line.color = color;
    AppendChatLine(line);
}

void NOXGameLobbyScreen::OnJoinedChannel(StringView channel)
{
    AppendChatLine(chatFormatter.FormatJoinedChannel(channel));
    changeChannelDialog.AddVisitedChannel(channel);
}

void NOXGameLobbyScreen::OnLobbyMessage(LobbyChatKind kind, StringView sender, StringView text)
{
    const ChatLine line = chatFormatter.FormatLobbyMessage(kind, sender, text);
    // The formatter may give an empty line, which is not shown; a whisper's sender is remembered
    // even then.
    if (!line.IsEmpty())
        AppendChatLine(line);
    if (kind == LobbyChatKind::ReceivedWhisper)
        chatEntry.AddRecentName(sender);
}

bool NOXGameLobbyScreen::OnKeyEvent(const KeyEvent& event)
{
    if (event.kind != KeyEvent::Kind::Enter)
        return false;
    const ChatLine answer = chatEntry.SubmitLine();
    // An empty answer means there is nothing to show. Enter counts as handled either way.
    if (!answer.IsEmpty())
        AppendChatLine(answer);
    return true;
}

void NOXGameLobbyScreen::OnScreenOpened()
{
    chatEntry.TakeFocus();
}

void NOXGameLobbyScreen::OnScreenClosed()
{
    chatEntry.SetText({});
    SuppressNextOptionsLine();
}

} // namespace Velk
