#pragma once

#include "game/screens/online/NOXChatContentWindow.h"
#include "game/screens/online/NOXChatTextEntry.h"
#include "game/screens/setup/GameLobbyScreen.h"

namespace Velk
{

/// The room in which the players of a game hosted through the online lobby service meet before it starts. Its chat is
/// the game's channel of the service, whose name it shows; back returns to the online lobby and to the channel that
/// the player was in before. The window definition "NOXGameLobbyScreen" lays it out.
class NOXGameLobbyScreen final : public GameLobbyScreen
{
public:
    static constexpr const char16_t* windowDefName = u"NOXGameLobbyScreen";

    /// Each borrowed: the session whose lobby this is, and the lobby whose commands send the setup.
    NOXGameLobbyScreen(NetworkSystem& network, PlayerSetupLobby& lobby);
    ~NOXGameLobbyScreen() override;

    /// Reads the shared labels, then "channelNameWindow" and "changeChannelButton".
    void Describe(Fields& fields) override;

    // What the lobby client reports, through the front end; lines arrive while the screen is hidden too.

    /// A friend's status changed.
    void AddChatMessage(StringView text, const Color& color);
    /// The line that tells it, and the channel among those that the change-channel dialog offers.
    void OnJoinedChannel(StringView channel);
    /// A message of a sender who is not ignored; the sender of a whisper becomes the newest partner for a reply.
    void OnLobbyMessage(LobbyChatKind kind, StringView sender, StringView text);

    /// The chat entry takes the focus.
    void OnScreenOpened() override;
    /// The entry empties; the received lines stay.
    void OnScreenClosed() override;

    NOXChatTextEntry& GetChatEntry() { return chatEntry; }
    ScreenButton& GetChangeChannelButton() { return changeChannelButton; }
    NOXChatContentWindow::ChangeChannelDialogWindow& GetChangeChannelDialog() { return changeChannelDialog; }

private:
    ScreenTextEntry& GetChatEntryWindow() override { return chatEntry; }
    /// Enter submits the chat line, and goes no further.
    bool OnKeyEvent(const KeyEvent& event) override;

    /// At the end of the list, which follows it unless the user has scrolled away.
    void AppendChatLine(const ChatLine& line);

    NOXChatTextEntry chatEntry;
    FixedIconAndTextScreenButton changeChannelButton{[this] { changeChannelDialog.Open(); }};
    NOXChatContentWindow::ChannelNameWindow channelNameWindow;
    NOXChatContentWindow::ChangeChannelDialogWindow changeChannelDialog;
};

} // namespace Velk
