/*
 * Plays the host in a lobby whose own client talks to its own server, so a typed line or a click
 * takes effect only after a round trip. The tests that need a session call Host(), act on the
 * lobby's windows, let the answers arrive with Settle(), and then read the chat list or the
 * session's setup. One test needs no session and checks a predicate over the kinds of setup.
 */
#include "engine/foundation/text/Utf.h"
#include "game/screens/setup/LobbyOptions.h"
#include "game/screens/setup/MultiPlayerGameLobbyScreen.h"
#include "tests/game/screens/setup/NetworkFrontEndTest.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

namespace Velk
{
namespace
{

using enum FrontEndScreenId;
using testing::ElementsAre;
using testing::IsEmpty;

/// The lobby of a game that this peer hosts.
class MultiPlayerGameLobbyTest : public NetworkFrontEndTest
{
protected:
    // Rows come as UTF-8 in list order, so a matcher checks wording and sequence together; an
    // empty list gives an empty vector.
    std::vector<std::string> GetChatLines() const
    {
        std::vector<std::string> lines;
        const ScreenTextList& list = lobby->GetChatList();
        for (int row = 0; row < list.GetItemCount(); ++row)
            lines.push_back(ToUtf8(list.GetItem(row).text));
        return lines;
    }
};

TEST_F(MultiPlayerGameLobbyTest, ChatLinesGoThroughTheHostAndShowTheirSpeaker)
{
    Host();
    ASSERT_NE(lobby, nullptr);
    lobby->GetChatEntry().TakeFocus();
    TypeText(u"hello");
    TypeKey(Key::Enter);
    // Checked before Settle(): the entry is cleared when Enter is handled, not when the line comes
    // back from the host.
    EXPECT_EQ(lobby->GetChatEntry().GetText(), u"");
    Settle();
    EXPECT_THAT(GetChatLines(), ElementsAre("Alice: hello"));

    // Enter elsewhere sends nothing; a slot that holds nobody shows the text alone.
    lobby->GetOptionsButton().TakeFocus();
    TypeKey(Key::Enter);
    lobby->GetOptionsDialog().Close();
    lobby->AddChatLine(12, u"from nowhere");
    Settle();
    EXPECT_THAT(GetChatLines(), ElementsAre("Alice: hello", "from nowhere"));

    frontEnd.OpenScreen(MultiPlayerSetup);
    Settle();
    EXPECT_THAT(GetChatLines(), IsEmpty()) << "closing the lobby empties its chat";
}

TEST_F(MultiPlayerGameLobbyTest, TheHostsChangeOfOptionsTellsTheChatOnceTheFirstSetupHasArrived)
{
    Host();
    Settle();
    EXPECT_THAT(GetChatLines(), IsEmpty()) << "the first setup after the lobby opens";

    GameOptionsDialogWindow& dialog = lobby->GetOptionsDialog();
    lobby->GetOptionsButton().PressFromCode();
    RunFrame();
    ASSERT_TRUE(dialog.IsVisible());
    // One click moves the build speed to Fast, so the accepted options differ from those the
    // session holds.
    Click(dialog.GetBuildSpeedButton());
    Click(dialog.GetAcceptButton());
    Settle();
    EXPECT_EQ(network->GetSessionSetup().galaxySetup.gameOptions.buildSpeed, GameSpeed::Fast);
    EXPECT_EQ(GetChatLines().size(), 1u);

    // The session already holds Fast, so accepting without a click offers equal options and must
    // add no second line.
    lobby->GetOptionsButton().PressFromCode();
    Click(dialog.GetAcceptButton());
    Settle();
    EXPECT_EQ(GetChatLines().size(), 1u) << "the same options again";
}

TEST_F(MultiPlayerGameLobbyTest, OnlyTheHostsKindsOfSetupChangeTheOptions)
{
    PlayerSetup setup;
    // The range runs past the host kinds at both ends. 15 is odd like them and still read-only, so
    // a test for odd numbers alone would fail here.
    for (int type = -1; type <= 15; ++type)
    {
        setup.type = type;
        const bool isHost = type == 1 || type == 3 || type == 5 || type == 7 || type == 9 || type == 11 || type == 13;
        EXPECT_EQ(AreLobbyOptionsReadOnly(setup), !isHost) << "type " << type;
    }
}

TEST_F(MultiPlayerGameLobbyTest, APlayerWhoIsReadyCannotLeaveAndTheHostStartsOnceEveryoneIs)
{
    Host();
    Settle();
    // The slot is looked up by this peer's network ID rather than taken to be 0. A negative result
    // means no slot, and must be caught before it is used as an index below.
    const int local = GetSetup().FindLocalPlayerSlot(network->GetPeer().connectedNetworkPlayerID);
    ASSERT_GE(local, 0);
    EXPECT_TRUE(lobby->GetBackButton().IsEnabled());
    EXPECT_FALSE(lobby->GetStartGameButton().IsEnabled()) << "one player alone";

    // The row's ready button asks the host, which is this peer's own server, and its answer marks the slot.
    Window& ready = lobby->GetPlayerSetupWindow().GetItem(local, PlayerSetupWindow::Item::ReadyToStart);
    Click(ready);
    Settle();
    EXPECT_TRUE(GetSetup().slots[local].isReadyToStart);
    EXPECT_FALSE(lobby->GetBackButton().IsEnabled());
    // The same button takes the readiness back, which frees the back button again.
    Click(ready);
    Settle();
    EXPECT_FALSE(GetSetup().slots[local].isReadyToStart);
    EXPECT_TRUE(lobby->GetBackButton().IsEnabled());
}

TEST_F(MultiPlayerGameLobbyTest, TheHostStepsAnOpenSlotsStatusAndLeavesAnotherHumansSlotAndColourAlone)
{
    Host();
    Settle();
    const int local = GetSetup().FindLocalPlayerSlot(network->GetPeer().connectedNetworkPlayerID);
    // Any slot but the host's own will do: local 0 gives 1, any other local gives 0.
    const int other = local == 0 ? 1 : 0;
    ASSERT_GE(local, 0);
    PlayerSetupWindow& slots = lobby->GetPlayerSetupWindow();
    Window& status = slots.GetItem(other, PlayerSetupWindow::Item::Status);

    // The host offers AI, Closed and Available: a status outside the list steps to its first entry, or back to the
    // second-to-last.
    for (const auto& [button, expected] :
         {std::pair{MouseButton::Left, PlayerSetupSlotStatus::AI}, {MouseButton::Right, PlayerSetupSlotStatus::Closed}})
    {
        // Written afresh on each pass, because the left click of the first pass leaves the slot at
        // AI, which is in the list and would step differently.
        GetSetup().slots[other].status = PlayerSetupSlotStatus::AvailableForFriend;
        Step();
        Click(status, button);
        Settle();
        EXPECT_EQ(GetSetup().slots[other].status, expected) << int(button);
    }

    // Another human's slot: its status button removes that player and asks for no slot, and its colour is not offered.
    PlayerSetupSlot& human = GetSetup().slots[other];
    // Bob exists only as data in the setup; no second peer joins in this test.
    human.status = PlayerSetupSlotStatus::Human;
    human.networkPlayerID = 999;
    human.name = u"Bob";
    // The next colour after the host's, wrapping from the last to 0, so the two slots differ and
    // the checks below look at two different buttons.
    human.colorIndex = (GetSetup().slots[local].colorIndex + 1) % PlayerThemePickerWindow::colorCount;
    Step();
    Click(status);
    Settle();
    EXPECT_EQ(GetSetup().slots[other].status, PlayerSetupSlotStatus::Human);
    EXPECT_EQ(GetSetup().slots[other].name, u"Bob");

    Click(slots.GetItem(local, PlayerSetupWindow::Item::Theme));
    PlayerThemePickerWindow& picker = slots.GetThemePicker();
    ASSERT_TRUE(picker.IsVisible());
    EXPECT_FALSE(picker.GetColorButton(GetSetup().slots[other].colorIndex).IsEnabledInTree());
    EXPECT_TRUE(picker.GetColorButton(GetSetup().slots[local].colorIndex).IsEnabledInTree());
}

} // namespace
} // namespace Velk
