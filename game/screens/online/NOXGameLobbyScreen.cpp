#include "game/screens/online/NOXGameLobbyScreen.h"

#include "engine/foundation/records/Fields.h"
#include "engine/ui/windows/input/KeyEvent.h"

namespace Velk
{

NOXGameLobbyScreen::NOXGameLobbyScreen(NetworkSystem& network, PlayerSetupLobby& lobby)
    : GameLobbyScreen(windowDefName, network, lobby)
{
    // The dialogs last, so that they are drawn over everything.
    AddChildren(backButton, openGameOptionsDialogButton, startGameButton, playerSetupWindow, chatReceivedTextList,
                chatEntry, galaxyInfoWindow, changeChannelButton, playerSetupWindow.GetThemePicker(),
                playerSetupWindow.GetPlayerInfoDialog(), gameOptionsDialog);
}

NOXGameLobbyScreen::~NOXGameLobbyScreen()
{
    RemoveAllChildren();
}

void NOXGameLobbyScreen::Describe(Fields& fields)
{
    GameLobbyScreen::Describe(fields);
    if (fields.IsWriting())
        return;
    fields("changeChannelButton", changeChannelButton);
}

void NOXGameLobbyScreen::AppendChatLine(const ChatLine& line)
{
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
}

void NOXGameLobbyScreen::OnLobbyMessage(LobbyChatKind kind, StringView sender, StringView text)
{
    const ChatLine line = chatFormatter.FormatLobbyMessage(kind, sender, text);
    if (!line.IsEmpty())
        AppendChatLine(line);
}

bool NOXGameLobbyScreen::OnKeyEvent(const KeyEvent& /*event*/)
{
    return false;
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
