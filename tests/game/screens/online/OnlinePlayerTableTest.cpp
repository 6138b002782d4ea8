/*
 * Drives the player table of a hosted two-player lobby against a scripted lobby service and checks
 * both ends: the requests the client sends and what its windows then show. The constructor plays
 * the service's side of hosting and joining, lets the client settle and discards the requests made
 * so far, so a test sees just those that its own clicks cause. Rows are found by player name,
 * since the table is addressed by slot index.
 */
#include "game/player/setup/PlayerSetup.h"
#include "game/screens/setup/PlayerSetupWindow.h"
#include "tests/game/screens/online/OnlineLobbyTest.h"

#include <gmock/gmock.h>

namespace Velk
{
namespace
{

using namespace LobbyBytes;
using enum FrontEndScreenId;
using Item = PlayerSetupWindow::Item;
using testing::IsEmpty;

constexpr int playerInfoKind = 23;
constexpr int hostNetworkId = 9;
constexpr int bobNetworkId = 8;

/// The online game lobby of a game of two on "Crossing" that Ada hosts through the lobby's relay, which Bob has joined.
class OnlinePlayerTableTest : public OnlineLobbyTest
{
protected:
    OnlinePlayerTableTest()
    {
        devices.StartGraphics({1280, 800});
        frontEnd.SetArea(GetRoot().GetArea());
        EnterLobby();
        const auto [galaxySetup, playerSetup] = MakeCrossingSession(PlayerSetupType::OnlineHost);
        EXPECT_TRUE(
            network->HostSession({}, galaxySetup, u"Duel", playerSetup, SessionKind::OnlineHostNewGame, false, true));
        // The host's own join comes first and Bob's request after its answer; Settle then lets the
        // client take in all three messages before a test looks at the slots.
        Service().Tell(ProxyJoinRequest(hostNetworkId, u"Ada", false));
        Service().Tell(ProxyJoinAnswer(hostNetworkId, u"Duel", 0));
        Service().Tell(ProxyJoinRequest(bobNetworkId, u"Bob", false));
        Settle();
        // Empties the request log; the tests compare whole lists of requests, which would
        // otherwise include the set-up's traffic.
        Service().TakeRequests();
    }

    PlayerSetupWindow& Table() { return gameLobby->GetPlayerSetupWindow(); }

    // Gives the first slot with exactly this name, or -1 when nobody has it. The tests check Bob's
    // slot for that before they use it as a row.
    int FindSlot(StringView name)
    {
        for (int index = 0; index < normalPlayerCount; ++index)
        {
            if (GetSetup().slots[index].name.View() == name)
                return index;
        }
        return -1;
    }
};

TEST_F(OnlinePlayerTableTest, AnotherPlayersInformationShowsFromTheirRowAndTheirWhisperStartsInTheChat)
{
    ASSERT_EQ(frontEnd.GetCurrentScreenId(), NOXGameLobby);
    const int bob = FindSlot(u"Bob");
    ASSERT_GE(bob, 0);
    ASSERT_TRUE(Table().GetItem(bob, Item::NOXPlayerInfo).IsVisible()) << "while the lobby is connected";
    EXPECT_FALSE(Table().GetItem(FindSlot(u"Ada"), Item::AIStyle).IsVisible());

    Click(Table().GetItem(bob, Item::NOXPlayerInfo));
    NOXPlayerInfoDialogWindow& dialog = Table().GetPlayerInfoDialog();
    ASSERT_TRUE(dialog.IsVisible());
    // The dialog is open before the service has answered. The whole list is compared, so a second
    // request from the same click would fail too.
    EXPECT_EQ(Service().TakeRequests(), std::vector<RawBytes>{Words({playerInfoKind, 52}) + Name(u"Bob") + Zeros(2)});
    Service().Tell(PlayerInfoAnswer({.name = u"Bob", .channel = u"Duel", .gameName = u"Duel"}));
    Settle();
    EXPECT_THAT(GetDrawnTexts(), testing::IsSupersetOf({"Bob", "Waiting in a game's lobby"}));
    EXPECT_FALSE(dialog.GetJoinGameButton().IsEnabled()) << "the player table's dialog joins no game";

    Click(dialog.GetSendWhisperButton());
    EXPECT_FALSE(dialog.IsVisible());
    // The command ends in a space, so the message can be typed straight after it.
    EXPECT_EQ(gameLobby->GetChatEntry().GetText(), u"/w Bob ");
}

TEST_F(OnlinePlayerTableTest, TheHostOnTheRelayRemovesAPlayerThroughTheLobby)
{
    const int bob = FindSlot(u"Bob");
    ASSERT_GE(bob, 0);
    Click(Table().GetItem(bob, Item::Status));
    // The request names Bob by his network id, not by his slot. The service gives no answer in
    // this test, so his slot must still be filled afterwards.
    EXPECT_EQ(Service().TakeRequests(), std::vector<RawBytes>{Words({103, 12, bobNetworkId})});
    EXPECT_EQ(GetSetup().slots[bob].name.View(), u"Bob") << "no slot command: the lobby tells who left";
}

} // namespace
} // namespace Velk
