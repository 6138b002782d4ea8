#pragma once

#include "engine/ui/buttons/FixedIconAndTextScreenButton.h"
#include "engine/ui/dialogs/FixedTitleDialogWindow.h"
#include "engine/ui/labels/FixedTextScreenLabel.h"
#include "engine/ui/tabs/FixedIconAndTextTabContentWindow.h"
#include "engine/ui/widgets/lists/ScreenTextList.h"
#include "engine/ui/widgets/textentries/ScreenTextEntry.h"
#include "game/net/transport/lobby/records/NOXPlayerInfo.h"
#include "game/screens/online/NOXPlayerInfoWindow.h"

namespace Velk
{

class NOXClient;
class NOXLobbyNavigation;

/// The online lobby's friends: the logged-in player's friends, coloured by where each is, the information of the one
/// selected, and the buttons that add and remove friends and follow one into their channel or their game.
class NOXManageFriendsContentWindow final : public FixedIconAndTextTabContentWindow, private NOXPlayerInfoWindowCallback
{
public:
    /// Asks the service to make the player whose name is typed a friend.
    class AddFriendDialogWindow final : public FixedTitleDialogWindow
    {
    public:
        static constexpr const char16_t* windowDefName = u"NOXAddFriendDialog";
        static constexpr int maxNameLength = 19;

        /// Both borrowed.
        AddFriendDialogWindow(NOXClient& client, const ScreenTextEntryDef& entryDef);
        ~AddFriendDialogWindow() override;

        /// The dialog's own labels, the title, then "friendNameTextEntry".
        void Describe(Fields& fields) override;

        ScreenTextEntry& GetNameEntry() { return friendNameTextEntry; }

    private:
        bool CanAccept() const override { return !friendNameTextEntry.GetText().empty(); }
        bool OnAccept() override;
        /// A name typed and cancelled stays for the next time.
        void OnOpened() override { friendNameTextEntry.TakeFocus(); }
        void OnAreaChanged() override;

        NOXClient& client;
        ScreenTextEntry friendNameTextEntry;
    };

    /// Each borrowed.
    NOXManageFriendsContentWindow(NOXClient& client, NOXLobbyNavigation& navigation,
                                  const ScreenTextEntryDef& textEntryDef);
    ~NOXManageFriendsContentWindow() override;

    /// "tabButtonIcon", "tabButtonText", then the widgets.
    void Describe(Fields& fields) override;

    /// The friend list or a friend's status changed: the list is built anew, keeping the selected friend where that
    /// friend is still listed.
    void RefreshFriendList();

    bool IsWindowEnabled(const Window& child) const override;

    /// Empty while no friend is selected.
    const NOXPlayerInfo& GetPlayerInfo() const override { return selectedFriend; }

    ScreenTextList& GetFriendList() { return friendNameList; }
    FixedIconAndTextScreenButton& GetAddFriendButton() { return addFriendButton; }
    FixedIconAndTextScreenButton& GetRemoveFriendButton() { return removeFriendButton; }
    FixedIconAndTextScreenButton& GetJoinFriendChannelButton() { return joinFriendChannel; }
    FixedIconAndTextScreenButton& GetJoinFriendGameButton() { return joinFriendGame; }
    NOXPlayerInfoWindow& GetFriendInfoWindow() { return friendInfoWindow; }
    AddFriendDialogWindow& GetAddFriendDialog() { return addFriendDialog; }

private:
    void UpdateSelectedFriend();
    bool CanChangeFriends() const;

    void RemoveSelectedFriend();
    void JoinFriendChannel();
    void JoinFriendGame();

    NOXClient& client;
    NOXLobbyNavigation& navigation;
    NOXPlayerInfo selectedFriend;
    FixedTextScreenLabel friendNameListLabel;
    ScreenTextList friendNameList;
    FixedIconAndTextScreenButton addFriendButton;
    FixedIconAndTextScreenButton removeFriendButton;
    FixedIconAndTextScreenButton joinFriendChannel;
    FixedIconAndTextScreenButton joinFriendGame;
    NOXPlayerInfoWindow friendInfoWindow{*this};
    AddFriendDialogWindow addFriendDialog;
};

} // namespace Velk
