/*
 * Checks the friends page of the online lobby against a service whose messages the tests send
 * themselves. The constructor lays out the page, fills its list with four friends and discards the
 * requests sent so far, so each test sees only its own. From there control goes two ways: a press
 * on a button becomes request bytes that TakeRequests returns, and a message told by the service
 * changes the list through onFriendsChanged. Row numbers in the tests stand for Bob, Cyd, Dee and
 * Eve, in that order, until one is removed.
 */
#include "game/screens/online/NOXManageFriendsContentWindow.h"
#include "tests/game/screens/online/OnlineWindowsTest.h"

namespace Velk
{
namespace
{

using namespace LobbyBytes;
using testing::ElementsAre;
using testing::IsEmpty;

/// The friends page of the online lobby, as its screen lays it out, with Bob in a game's lobby, Cyd chatting, Dee in
/// a started game and Eve, of whom the service has told nothing.
class NOXManageFriendsContentWindowTest : public OnlineWindowsTest
{
protected:
    NOXManageFriendsContentWindowTest()
    {
        // The page's constructor takes the entry definition, so this record is read first.
        ReadRecord("NOXLobbyScreen", "textEntryDef", entryDef);
        page = std::make_unique<NOXManageFriendsContentWindow>(Client(), navigation, entryDef);
        ReadRecord("NOXLobbyScreen", "manageFriendsContentWindow", *page);
        // Set before the service tells anything, as this callback is what brings news of friends
        // into the list.
        screens.onFriendsChanged = [this] { page->RefreshFriendList(); };
        Show(*page, {216, 64, 1016, 744});
        Show(page->GetAddFriendDialog());
        for (const StringView name : {u"Bob", u"Cyd", u"Dee"})
            Service().Tell(FriendListChange(name, addedSilently));
        Service().Tell(FriendListChange(u"Eve", added));
        Service().Tell(PlayerInfoChange({.name = u"Bob", .channel = u"General", .gameName = u"Duel"}, true));
        Service().Tell(PlayerInfoChange({.name = u"Cyd", .channel = u"Trade"}, true));
        Service().Tell(PlayerInfoChange({.name = u"Dee", .gameName = u"Brawl", .isGameStarted = true}, true));
        RunFrame();
        TakeRequests();
    }

    // The callbacks capture this fixture but sit in a member of the base class, which outlives the
    // page. They are cleared here, while the page still exists.
    ~NOXManageFriendsContentWindowTest() override { screens = OnlineWindowScreens(); }

    void Select(int row)
    {
        ClickRow(page->GetFriendList(), row);
        RunFrame();
    }

    ScreenTextEntryDef entryDef;
    std::unique_ptr<NOXManageFriendsContentWindow> page;
};

TEST_F(NOXManageFriendsContentWindowTest, FriendsAreColouredByWhereTheyAreAndOfferWhatTheyAllow)
{
    const HUDColor& colors = HUDColor::Get();
    const std::span<const TextListItem> rows = page->GetFriendList().GetItems();
    // Stops the test on a wrong count, since the lines below index rows 0 to 3.
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[0].color, colors.GetPositiveColor(1.0f)) << "in a game";
    EXPECT_EQ(rows[1].color, colors.GetNormalColor(1.0f)) << "online";
    EXPECT_EQ(rows[2].color, colors.GetPositiveColor(1.0f));
    EXPECT_EQ(rows[3].color, colors.GetSubValueColor(1.0f)) << "nothing known: away";

    // Bob has both a channel and a game not yet started, so both buttons work. Cyd has a channel
    // but no game. Dee's game has started and she has no channel, so neither works, and for Eve
    // there is nothing to follow.
    const struct
    {
        int row;
        bool canJoinChannel;
        bool canJoinGame;
        const char* status;
    } cases[] = {{0, true, true, "Waiting in a game's lobby"},
                 {1, true, false, "Chatting"},
                 {2, false, false, "Playing a game"},
                 {3, false, false, "Not logged in"}};
    for (const auto& friendCase : cases)
    {
        Select(friendCase.row);
        EXPECT_EQ(page->GetJoinFriendChannelButton().IsEnabled(), friendCase.canJoinChannel) << friendCase.row;
        EXPECT_EQ(page->GetJoinFriendGameButton().IsEnabled(), friendCase.canJoinGame) << friendCase.row;
        EXPECT_THAT(GetDrawnTexts(), testing::Contains(friendCase.status)) << friendCase.row;
    }
    // The loop ended on Eve, so Dee is selected again.
    Select(2);
    EXPECT_THAT(GetDrawnTexts(), testing::Contains("Brawl"));
    EXPECT_FALSE(page->GetFriendInfoWindow().GetChannelNameLabel().IsVisible()) << "a started game has no channel";
}

TEST_F(NOXManageFriendsContentWindowTest, FollowsAFriendIntoTheirChannelOrTheirGame)
{
    Select(1);
    page->GetJoinFriendChannelButton().PressFromCode();
    EXPECT_THAT(TakeRequests(), ElementsAre(Words({12, 52}) + Name(u"Trade") + Zeros(2)));
    // Bob's game is asked for with an empty second name, the field that carries the password when
    // a game has one.
    Select(0);
    page->GetJoinFriendGameButton().PressFromCode();
    EXPECT_THAT(TakeRequests(), ElementsAre(Words({18, 92}) + Name(u"Duel") + Name({})));
    // The service has answered nothing yet: the client takes this status as soon as it sends the
    // request.
    EXPECT_EQ(Client().GetGameStatus(), LobbyGameStatus::PlayingCustomGameAsClient);
    EXPECT_THAT(navigation.steps, ElementsAre("chat", "join Duel"));
}

TEST_F(NOXManageFriendsContentWindowTest, AddsAndRemovesFriendsThroughTheService)
{
    page->GetAddFriendButton().PressFromCode();
    auto& dialog = page->GetAddFriendDialog();
    ASSERT_TRUE(dialog.IsVisible());
    // Twenty characters are typed, and the last 0 is dropped. No click comes first, so opening the
    // dialog must have put the focus in its name entry.
    TypeText(u"Fay45678901234567890");
    EXPECT_EQ(dialog.GetNameEntry().GetText(), u"Fay4567890123456789") << "at most 19 characters";
    dialog.Cancel();
    page->GetAddFriendButton().PressFromCode();
    EXPECT_EQ(dialog.GetNameEntry().GetText(), u"Fay4567890123456789") << "a cancelled name stays";
    TypeKey(Key::Enter);
    EXPECT_THAT(TakeRequests(), ElementsAre(Words({14, 52}) + Name(u"Fay4567890123456789") + Zeros(2)));
    EXPECT_EQ(dialog.GetNameEntry().GetText(), u"");

    // The service never confirmed Fay, so the list is unchanged and row 1 is still Cyd.
    Select(1);
    page->GetRemoveFriendButton().PressFromCode();
    EXPECT_THAT(TakeRequests(), ElementsAre(Words({15, 52}) + Name(u"Cyd") + Zeros(2)));
    Service().Tell(FriendListChange(u"Cyd", removed));
    // No frame runs between the message and this check, as the callback refreshes the list at
    // once. The selection goes to the first row, not to Dee, who moves up into Cyd's place.
    EXPECT_EQ(ToUtf8(page->GetFriendList().GetFirstSelectedItem()->text), "Bob") << "the first, once Cyd is gone";

    for (const StringView name : {u"Bob", u"Dee", u"Eve"})
        Service().Tell(FriendListChange(name, removed));
    RunFrame();
    EXPECT_FALSE(page->GetRemoveFriendButton().IsEnabled());
    EXPECT_FALSE(page->GetJoinFriendGameButton().IsVisible());
    EXPECT_FALSE(page->GetFriendInfoWindow().IsVisible());
}

TEST_F(NOXManageFriendsContentWindowTest, WithoutAChosenPlayerFriendsCannotChange)
{
    Select(0);
    // Both buttons are seen enabled first, so that the empty player name below is what turns them
    // off.
    EXPECT_TRUE(page->GetAddFriendButton().IsEnabled());
    EXPECT_TRUE(page->GetRemoveFriendButton().IsEnabled());
    Service().Tell(SelectedPlayer({}));
    RunFrame();
    EXPECT_FALSE(page->GetAddFriendButton().IsEnabled());
    EXPECT_FALSE(page->GetRemoveFriendButton().IsEnabled());
}

} // namespace
} // namespace Velk
