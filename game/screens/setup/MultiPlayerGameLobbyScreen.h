#pragma once

#include "game/screens/setup/GameLobbyScreen.h"

namespace Velk
{

/// The room in which the players of a game over the local network meet before it starts, with a chat whose lines
/// travel as lobby commands through the host. The window definition "MultiPlayerGameLobbyScreen" lays it out.
class MultiPlayerGameLobbyScreen final : public GameLobbyScreen
{
public:
    static constexpr const char16_t* windowDefName = u"MultiPlayerGameLobbyScreen";
    static constexpr int chatEntryLength = 200;

    /// Each borrowed: the session whose lobby this is, and the lobby whose commands send the setup.
    MultiPlayerGameLobbyScreen(NetworkSystem& network, PlayerSetupLobby& lobby);
    ~MultiPlayerGameLobbyScreen() override;

    /// A line of the chat from the player in the slot, as the host relays it to every peer. A slot that names no
    /// player shows the text without a speaker.
    void AddChatLine(int slotIndex, StringView text);

    /// The chat starts empty on the next visit.
    void OnScreenClosed() override;

    ScreenTextEntry& GetChatEntry() { return chatEntry; }

private:
    ScreenTextEntry& GetChatEntryWindow() override { return chatEntry; }
    bool OnKeyEvent(const KeyEvent& event) override;
    void SendChatLine();

    ScreenTextEntry chatEntry{textEntryDef};
};

} // namespace Velk
