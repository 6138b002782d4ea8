#pragma once

#include "engine/ui/buttons/FixedIconAndTextScreenButton.h"
#include "engine/ui/dialogs/DialogWindow.h"
#include "game/screens/online/NOXPlayerInfoWindow.h"

namespace Velk
{

class NOXClient;
class NOXLobbyNavigation;

/// A player's information from the online lobby service, asked for as the dialog opens and shown as it arrives, with
/// what the user may do with the player: befriend them, follow them into their chat channel or their game's lobby, or
/// whisper to them. Its title is the player's name.
class NOXPlayerInfoDialogWindow final : public DialogWindow, private NOXPlayerInfoWindowCallback
{
public:
    static constexpr const char16_t* windowDefName = u"NOXPlayerInfoDialog";

    /// Both borrowed; without a navigation, joining a game and whispering lead nowhere but to the request. Only a
    /// dialog that allows it joins a player's game.
    NOXPlayerInfoDialogWindow(NOXClient& client, NOXLobbyNavigation* navigation, bool allowJoinGame);
    ~NOXPlayerInfoDialogWindow() override;

    /// The dialog's own labels, the four buttons, then "playerInfoWindow".
    void Describe(Fields& fields) override;

    /// Borrowed; null for none.
    void SetNavigation(NOXLobbyNavigation* newNavigation) { navigation = newNavigation; }

    /// Shows the player as not logged in until the service's answer comes; the name is cut to what travels.
    void OpenForPlayer(StringView playerName);

    /// The service's answer about a player, taken when it is about the one shown.
    void TakePlayerInfo(const NOXPlayerInfo& answer);

    const NOXPlayerInfo& GetPlayerInfo() const override { return shown; }
    bool IsWindowEnabled(const Window& child) const override;

    NOXPlayerInfoWindow& GetInfoWindow() { return playerInfoWindow; }
    FixedIconAndTextScreenButton& GetAddFriendButton() { return addFriendButton; }
    FixedIconAndTextScreenButton& GetJoinChannelButton() { return joinChannelButton; }
    FixedIconAndTextScreenButton& GetJoinGameButton() { return joinGameButton; }
    FixedIconAndTextScreenButton& GetSendWhisperButton() { return sendWhisperButton; }

private:
    std::optional<WindowText> GetTitleText() const override { return WindowText(shown.name.View()); }
    void OnAreaChanged() override;

    void AddFriend();
    void JoinChannel();
    void JoinGame();
    void SendWhisper();

    NOXClient& client;
    NOXLobbyNavigation* navigation = nullptr;
    bool allowJoinGame = false;
    NOXPlayerInfo shown;
    NOXPlayerInfoWindow playerInfoWindow{*this};
    FixedIconAndTextScreenButton addFriendButton;
    FixedIconAndTextScreenButton joinChannelButton;
    FixedIconAndTextScreenButton joinGameButton;
    FixedIconAndTextScreenButton sendWhisperButton;
};

} // namespace Velk
