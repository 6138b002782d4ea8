/*
 * Drives the dialog that shows one player's record and offers actions on that player. Opening it
 * sends a request for the record, and the answer comes back through onPlayerInfo, which hands it
 * to both dialogs of the fixture; a dialog keeps an answer that names its own player and passes
 * over others. The record's status then decides which buttons are enabled. Tests read the outcome
 * from drawn texts, request bytes and the steps noted by the navigation.
 */
#include "game/screens/online/NOXPlayerInfoDialogWindow.h"
#include "tests/game/screens/online/OnlineWindowsTest.h"

namespace Velk
{
namespace
{

using namespace LobbyBytes;
using testing::ElementsAre;
using testing::IsEmpty;

/// The two dialogs of a player's information: the chat page's, which joins games, and the player table's, which
/// does not.
class NOXPlayerInfoDialogWindowTest : public OnlineWindowsTest
{
protected:
    NOXPlayerInfoDialogWindowTest()
    {
        for (NOXPlayerInfoDialogWindow* dialog : {&chatDialog, &tableDialog})
        {
            Show(*dialog);
        }
        // Every answer goes to both dialogs, so choosing whether it concerns them is left to the
        // dialogs.
        screens.onPlayerInfo = [this](const NOXPlayerInfo& info) {
            chatDialog.TakePlayerInfo(info);
            tableDialog.TakePlayerInfo(info);
        };
    }

    // The callback captures this fixture, so it is cleared before the two dialogs are destroyed.
    ~NOXPlayerInfoDialogWindowTest() override { screens = OnlineWindowScreens(); }

    /// Opens the dialog for the player, and the service answers with the record.
    void OpenFor(NOXPlayerInfoDialogWindow& dialog, const Player& player)
    {
        dialog.OpenForPlayer(player.name);
        Service().Tell(PlayerInfoAnswer(player));
        RunFrame();
    }

    // The last argument says whether the dialog may join games, the one difference between the
    // two.
    NOXPlayerInfoDialogWindow chatDialog{Client(), &navigation, true};
    NOXPlayerInfoDialogWindow tableDialog{Client(), &navigation, false};
};

TEST_F(NOXPlayerInfoDialogWindowTest, AsksForTheRecordAndShowsItWhenItComes)
{
    // The name has 25 characters and is cut to 20: ABCDE is missing from the request, from the
    // drawn text and from the name that a matching answer must carry.
    chatDialog.OpenForPlayer(u"Bob45678901234567890ABCDE");
    EXPECT_THAT(TakeRequests(), ElementsAre(Words({23, 52}) + Name(u"Bob45678901234567890") + Zeros(2)));
    // Until an answer comes, the player counts as not logged in and no latency is shown.
    RunFrame();
    EXPECT_THAT(GetDrawnTexts(), testing::IsSupersetOf({"Bob45678901234567890", "Not logged in"}));
    EXPECT_FALSE(chatDialog.GetJoinChannelButton().IsEnabled());
    EXPECT_FALSE(chatDialog.GetInfoWindow().GetLatencyLabel().IsVisible());

    Service().Tell(PlayerInfoAnswer({.name = u"Cyd", .channel = u"Trade"}));
    RunFrame();
    EXPECT_THAT(GetDrawnTexts(), testing::Contains("Not logged in")) << "an answer about another player";
    // The number drawn is 500 times the latency: 0.1 gives 50, in the positive colour, and 2.0 in
    // the next test gives 1000, in the negative one.
    Service().Tell(PlayerInfoAnswer(
        {.name = u"Bob45678901234567890", .channel = u"Trade", .latency = 0.1f, .gameCounts = Words({3, 2, 1})}));
    RunFrame();
    EXPECT_THAT(GetDrawnTexts(), testing::IsSupersetOf({"Chatting", "Trade", "50", "3 / 2 / 1"}));
    EXPECT_EQ(FindDrawnText("50")->color, HUDColor::Get().GetPositiveColor(1.0f));
}

TEST_F(NOXPlayerInfoDialogWindowTest, WhatThePlayerAllowsFollowsTheirStatus)
{
    // Bob has no channel here and his game has started, so there is nothing to join, and a whisper
    // is refused as well. Adding him as a friend needs neither.
    OpenFor(chatDialog, {.name = u"Bob", .gameName = u"Brawl", .isGameStarted = true});
    EXPECT_THAT(GetDrawnTexts(), testing::IsSupersetOf({"Playing a game", "Brawl"}));
    EXPECT_FALSE(chatDialog.GetInfoWindow().GetChannelNameLabel().IsVisible());
    for (ScreenButton* button :
         {&chatDialog.GetJoinGameButton(), &chatDialog.GetJoinChannelButton(), &chatDialog.GetSendWhisperButton()})
        EXPECT_FALSE(button->IsEnabled());
    EXPECT_TRUE(chatDialog.GetAddFriendButton().IsEnabled());

    // Both dialogs take an answer about the player they show.
    tableDialog.OpenForPlayer(u"Bob");
    // One answer serves both dialogs, as the chat page's is still open for Bob. His game has not
    // started now, so the two differ in the join button alone because of how they were made.
    Service().Tell(PlayerInfoAnswer({.name = u"Bob", .channel = u"Duel", .latency = 2.0f, .gameName = u"Duel"}));
    RunFrame();
    EXPECT_TRUE(chatDialog.GetJoinGameButton().IsEnabled());
    EXPECT_TRUE(chatDialog.GetSendWhisperButton().IsEnabled());
    EXPECT_FALSE(tableDialog.GetJoinGameButton().IsEnabled()) << "the player table's never joins a game";
    EXPECT_TRUE(tableDialog.GetJoinChannelButton().IsEnabled());
    EXPECT_EQ(FindDrawnText("1000")->color, HUDColor::Get().GetNegativeColor(1.0f));
}

TEST_F(NOXPlayerInfoDialogWindowTest, EachActionSendsItsRequestAndCloses)
{
    const Player bob = {.name = u"Bob", .channel = u"Lounge", .gameName = u"Duel"};
    OpenFor(chatDialog, bob);
    // Drops the request for the first opening's record, so the expected list below begins with the
    // added friend.
    TakeRequests();
    chatDialog.GetAddFriendButton().PressFromCode();
    EXPECT_FALSE(chatDialog.IsVisible());
    // An action closes the dialog, so it is opened anew before the next button, and each opening
    // asks for the record again.
    OpenFor(chatDialog, bob);
    chatDialog.GetJoinChannelButton().PressFromCode();
    OpenFor(chatDialog, bob);
    chatDialog.GetSendWhisperButton().PressFromCode();
    OpenFor(chatDialog, bob);
    chatDialog.GetJoinGameButton().PressFromCode();
    EXPECT_FALSE(chatDialog.IsVisible());

    const RawBytes infoRequest = Words({23, 52}) + Name(u"Bob") + Zeros(2);
    // Two record requests stand side by side because the whisper between them sends nothing to the
    // service; it shows up as a navigation step instead.
    EXPECT_THAT(TakeRequests(), ElementsAre(Words({14, 52}) + Name(u"Bob") + Zeros(2), infoRequest,
                                            Words({12, 52}) + Name(u"Lounge") + Zeros(2), infoRequest, infoRequest,
                                            Words({18, 92}) + Name(u"Duel") + Name({})));
    EXPECT_THAT(navigation.steps, ElementsAre("whisper Bob", "join Duel"));
}

TEST_F(NOXPlayerInfoDialogWindowTest, WithoutAConnectionTheDialogStillOpensAndShowsThePlayerAsAway)
{
    Client().Disconnect();
    // Opened directly and not with OpenFor, which would have the service answer.
    chatDialog.OpenForPlayer(u"Bob");
    EXPECT_TRUE(chatDialog.IsVisible());
    EXPECT_EQ(chatDialog.GetPlayerInfo().GetStatus(), NOXPlayerInfoStatus::NotLoggedIn);
}

} // namespace
} // namespace Velk
