/*
 * Keeps one record, shown, which supplies the title, the info window, the buttons' state and the
 * arguments of the actions. OpenForPlayer resets it to a bare name and sends the request;
 * TakePlayerInfo later replaces it with the answer whose name matches. Each action hands its
 * request to the client or the navigation and then closes the dialog.
 */
#include "game/screens/online/NOXPlayerInfoDialogWindow.h"

#include "engine/foundation/records/Fields.h"
#include "game/net/transport/lobby/NOXClient.h"
#include "game/screens/online/NOXLobbyNavigation.h"

namespace Velk
{

NOXPlayerInfoDialogWindow::NOXPlayerInfoDialogWindow(NOXClient& client, NOXLobbyNavigation* navigation,
                                                     bool allowJoinGame)
    : DialogWindow(u"NOXPlayerInfoDialogWindow", DialogButtons::CancelOnly), client(client), navigation(navigation),
      allowJoinGame(allowJoinGame), addFriendButton([this] { AddFriend(); }),
      joinChannelButton([this] { JoinChannel(); }), joinGameButton([this] { JoinGame(); }),
      sendWhisperButton([this] { SendWhisper(); })
{
    // The info window and the four buttons are defined relative to the content area, so
    // OnAreaChanged places them.
    playerInfoWindow.SetPlaceFromDefinition(false);
    for (FixedIconAndTextScreenButton* button :
         {&addFriendButton, &joinChannelButton, &joinGameButton, &sendWhisperButton})
        button->SetPlaceFromDefinition(false);
    AddDescribedChildren(*this);
    UseDefinition(*this, windowDefName);
}

NOXPlayerInfoDialogWindow::~NOXPlayerInfoDialogWindow()
{
    // Takes out just the children that are members here, before they are destroyed; those of the
    // base class are left to it.
    for (Window* child : std::initializer_list<Window*>{&playerInfoWindow, &addFriendButton, &joinChannelButton,
                                                        &joinGameButton, &sendWhisperButton})
        RemoveChild(*child);
}

void NOXPlayerInfoDialogWindow::Describe(Fields& fields)
{
    DialogWindow::Describe(fields);
    fields("addFriendButton", addFriendButton);
    fields("joinChannelButton", joinChannelButton);
    fields("joinGameButton", joinGameButton);
    fields("sendWhisperButton", sendWhisperButton);
    fields("playerInfoWindow", playerInfoWindow);
}

void NOXPlayerInfoDialogWindow::OpenForPlayer(StringView playerName)
{
    // Clears the previous player's status, channel and game, so the join and whisper buttons stay
    // disabled until an answer arrives.
    shown = NOXPlayerInfo();
    // One place of the capacity is left free: a capacity of 20 would keep 19 characters. The
    // request and the later comparison both use this cut name, so they agree for a long name too.
    shown.name = playerName.substr(0, shown.name.capacity - 1);
    client.RequestPlayerInfo(shown.name);
    Open();
}

void NOXPlayerInfoDialogWindow::TakePlayerInfo(const NOXPlayerInfo& answer)
{
    // An answer can arrive after the dialog was opened for someone else. If A was asked for and
    // then B, A's late answer is dropped because shown.name is already B.
    if (answer.name == shown.name)
        shown = answer;
}

bool NOXPlayerInfoDialogWindow::IsWindowEnabled(const Window& child) const
{
    using enum NOXPlayerInfoStatus;
    const NOXPlayerInfoStatus status = shown.GetStatus();
    // Both conditions are needed: the dialog must permit joining, and the game must still be in
    // its lobby. A started game can't be joined.
    if (&child == &joinGameButton)
        return allowJoinGame && status == InGameLobby;
    if (&child == &joinChannelButton || &child == &sendWhisperButton)
        return status == InChatLobby || status == InGameLobby;
    // Adding a friend has no condition on the status here, so it goes to the base class together
    // with the dialog's own children.
    return DialogWindow::IsWindowEnabled(child);
}

void NOXPlayerInfoDialogWindow::OnAreaChanged()
{
    const Point contentTopLeft = GetContentArea().GetTopLeft();
    playerInfoWindow.SetArea(playerInfoWindow.GetDefinedArea().Offset(contentTopLeft));
    // The offset is applied to the area from the definition, not to the button's current one, so
    // moving the dialog repeatedly doesn't accumulate offsets.
    for (FixedIconAndTextScreenButton* button :
         {&addFriendButton, &joinChannelButton, &joinGameButton, &sendWhisperButton})
        button->SetArea(button->GetInternals().area.Offset(contentTopLeft));
}

void NOXPlayerInfoDialogWindow::AddFriend()
{
    client.AddFriend(shown.name);
    Close();
}

void NOXPlayerInfoDialogWindow::JoinChannel()
{
    // The client sends the request only while connected.
    client.JoinChannel(shown.channel);
    Close();
}

void NOXPlayerInfoDialogWindow::JoinGame()
{
    // A game with a password is refused, and can then be joined from the join page, whose entry has its name.
    client.JoinCustomGame(shown.gameName, {});
    // The request above goes out with or without a navigation; without one, no tab is switched.
    if (navigation)
        navigation->ShowJoinGameTab(shown.gameName);
    Close();
}

void NOXPlayerInfoDialogWindow::SendWhisper()
{
    if (navigation)
        navigation->StartWhisper(shown.name);
    Close();
}

} // namespace Velk
