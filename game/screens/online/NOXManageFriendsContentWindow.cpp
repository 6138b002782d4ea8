/*
 * Fills the friend list from the client's names and records, and keeps a copy of the selected
 * friend's record in selectedFriend. That copy drives the rest: the info window reads it through
 * GetPlayerInfo, IsWindowEnabled derives the join buttons' state from its status, and the join
 * methods take the channel or game name from it. The copy changes in UpdateSelectedFriend, which
 * the list's selection callback runs. Adding and removing send requests through the client and
 * leave the list as it is until RefreshFriendList is called.
 */
#include "game/screens/online/NOXManageFriendsContentWindow.h"

#include "engine/foundation/records/Fields.h"
#include "game/net/transport/lobby/NOXClient.h"
#include "game/screens/online/NOXLobbyNavigation.h"
#include "game/view/colors/HUDColor.h"

namespace Velk
{
namespace
{

/// Where the friend is: in a game, online, or away.
Color GetFriendColor(const NOXPlayerInfo* info)
{
    // A game name is tested before the login flag, so a logged-in friend in a game gets the
    // positive colour and not the normal one. A null record falls through to the last colour, as
    // does one that is neither in a game nor logged in.
    const HUDColor& colors = HUDColor::Get();
    if (info && !info->gameName.IsEmpty())
        return colors.GetPositiveColor(1.0f);
    if (info && info->isLoggedIn)
        return colors.GetNormalColor(1.0f);
    return colors.GetSubValueColor(1.0f);
}

} // namespace

using AddFriendDialogWindow = NOXManageFriendsContentWindow::AddFriendDialogWindow;

AddFriendDialogWindow::AddFriendDialogWindow(NOXClient& client, const ScreenTextEntryDef& entryDef)
    : FixedTitleDialogWindow(u"AddFriendDialogWindow", windowDefName, DialogButtons::Both), client(client),
      friendNameTextEntry(entryDef)
{
    friendNameTextEntry.GetTextEntry().SetMaxLength(maxNameLength);
    // OnAreaChanged places the entry instead, because its defined area is relative to the dialog's
    // content area.
    friendNameTextEntry.SetPlaceFromDefinition(false);
    AddDescribedChildren(*this);
}

AddFriendDialogWindow::~AddFriendDialogWindow()
{
    // Members are destroyed before the base class, so the entry leaves the dialog while both still
    // exist.
    RemoveChild(friendNameTextEntry);
}

void AddFriendDialogWindow::Describe(Fields& fields)
{
    FixedTitleDialogWindow::Describe(fields);
    fields("friendNameTextEntry", friendNameTextEntry);
}

bool AddFriendDialogWindow::OnAccept()
{
    // The service answers with a result, which the session shows.
    client.AddFriend(friendNameTextEntry.GetText());
    // Cleared after the request has been given the text; in the other order the name sent would be
    // empty.
    friendNameTextEntry.SetText({});
    return true;
}

void AddFriendDialogWindow::OnAreaChanged()
{
    // Starts from the defined area and not the current one, so repeated changes don't add up. With
    // content at (100, 50), an entry defined at (10, 20) lands at (110, 70).
    friendNameTextEntry.SetArea(friendNameTextEntry.GetDefinedArea().Offset(GetContentArea().GetTopLeft()));
}

NOXManageFriendsContentWindow::NOXManageFriendsContentWindow(NOXClient& client, NOXLobbyNavigation& navigation,
                                                             const ScreenTextEntryDef& textEntryDef)
    : FixedIconAndTextTabContentWindow(u"NOXManageFriendsContentWindow"), client(client), navigation(navigation),
      friendNameList([this] { UpdateSelectedFriend(); }), addFriendButton([this] { addFriendDialog.Open(); }),
      removeFriendButton([this] { RemoveSelectedFriend(); }), joinFriendChannel([this] { JoinFriendChannel(); }),
      joinFriendGame([this] { JoinFriendGame(); }), addFriendDialog(client, textEntryDef)
{
    AddDescribedChildren(*this);
    // Sets the visibility of the join buttons and the info window to match the list before any
    // selection callback has run.
    UpdateSelectedFriend();
}

NOXManageFriendsContentWindow::~NOXManageFriendsContentWindow()
{
    RemoveAllChildren();
}

void NOXManageFriendsContentWindow::Describe(Fields& fields)
{
    FixedIconAndTextTabContentWindow::Describe(fields);
    fields("friendNameListLabel", friendNameListLabel);
    fields("friendNameList", friendNameList);
    fields("addFriendButton", addFriendButton);
    fields("removeFriendButton", removeFriendButton);
    fields("joinFriendChannel", joinFriendChannel);
    fields("joinFriendGame", joinFriendGame);
    fields("friendInfoWindow", friendInfoWindow);
}

void NOXManageFriendsContentWindow::RefreshFriendList()
{
    // The selection that the refill makes brings the selected friend's record up to date.
    friendNameList.Refill([this] {
        for (const WireName& name : client.GetFriends())
            friendNameList.AddItem(
                {.text = DynamicString(name.View()), .color = GetFriendColor(client.FindPlayerInfo(name))});
    });
}

void NOXManageFriendsContentWindow::UpdateSelectedFriend()
{
    // Reset first, so a friend without a record shows an empty one and not that of the friend
    // selected before.
    selectedFriend = NOXPlayerInfo();
    const TextListItem* selected = friendNameList.GetFirstSelectedItem();
    if (selected && !selected->text.IsEmpty())
    {
        // Copied, so the buttons and the info window don't depend on how long the client keeps its
        // record.
        if (const NOXPlayerInfo* info = client.FindPlayerInfo(selected->text))
            selectedFriend = *info;
    }
    // Visibility follows the selection and not the record: a selected friend with no record still
    // shows these windows, with the join buttons disabled by their status.
    for (Window* window : std::initializer_list<Window*>{&joinFriendChannel, &joinFriendGame, &friendInfoWindow})
        window->SetVisible(selected != nullptr);
}

bool NOXManageFriendsContentWindow::CanChangeFriends() const
{
    return client.IsLoggedIn() && !client.GetSelectedPlayer().empty();
}

bool NOXManageFriendsContentWindow::IsWindowEnabled(const Window& child) const
{
    using enum NOXPlayerInfoStatus;
    // The status is that of the copy, so a friend who moves changes the buttons once
    // UpdateSelectedFriend has run again.
    const NOXPlayerInfoStatus status = selectedFriend.GetStatus();
    if (&child == &addFriendButton)
        return CanChangeFriends();
    if (&child == &removeFriendButton)
        return CanChangeFriends() && friendNameList.GetFirstSelected() != TextList::noSelection;
    // InGameLobby enables both join buttons and InChatLobby just the channel one. In a started
    // game neither is enabled.
    if (&child == &joinFriendChannel)
        return status == InChatLobby || status == InGameLobby;
    if (&child == &joinFriendGame)
        return status == InGameLobby;
    return true;
}

void NOXManageFriendsContentWindow::RemoveSelectedFriend()
{
    // The changed list comes from the service.
    if (const TextListItem* selected = friendNameList.GetFirstSelectedItem())
        client.RemoveFriend(selected->text);
}

void NOXManageFriendsContentWindow::JoinFriendChannel()
{
    client.JoinChannel(selectedFriend.channel);
    navigation.ShowChatTab();
}

void NOXManageFriendsContentWindow::JoinFriendGame()
{
    // The record may change as the tab switches; the name travels as it was.
    const WireName game = selectedFriend.gameName;
    client.JoinCustomGame(game, {});
    navigation.ShowJoinGameTab(game);
}

} // namespace Velk
