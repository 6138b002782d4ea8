/*
 * Checks the lobby of a hosted online game: its chat, the news it reports, and when its buttons
 * can be used. The fixture enters the online lobby and hosts a game before each test, because this
 * screen works on the session that hosting creates. Tests then feed it service messages, keys or
 * changed setups and read the chat rows or the requests sent. Several changes write directly into
 * the shared player setup, which the buttons take up at the next frame.
 */
#include "engine/foundation/text/Utf.h"
#include "game/screens/online/NOXGameLobbyScreen.h"
#include "tests/game/screens/online/OnlineLobbyTest.h"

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

/// The online game lobby of a game that this peer hosts through the service.
class NOXGameLobbyScreenTest : public OnlineLobbyTest
{
protected:
    NOXGameLobbyScreenTest()
    {
        EnterLobby();
        HostGame();
    }

    std::vector<std::string> GetChatLines() const
    {
        std::vector<std::string> lines;
        // Taken from the list itself and not from what is drawn, so rows scrolled out of view or
        // on a hidden screen count too.
        const ScreenTextList& list = gameLobby->GetChatList();
        for (int row = 0; row < list.GetItemCount(); ++row)
            lines.push_back(ToUtf8(list.GetItem(row).text));
        return lines;
    }
};

TEST_F(NOXGameLobbyScreenTest, ShowsTheChannelsLinesAndTheFriendsNewsShownOrHidden)
{
    // News of friends depends on this setting, so the test turns it on before any is told.
    Settings::Get().SetBool(SettingKey::NoxShowFriendChanges, true);
    Service().EnterChannel(u"Duel", {u"Ada"});
    Service().Tell(LobbyBytes::ChatLine(u"Bob", u"hello", 1));
    Service().Tell(LobbyBytes::PlayerInfoChange({.name = u"Cyd"}, false));
    EXPECT_THAT(GetChatLines(), ElementsAre("Joined channel Duel as Ada.", "Bob: hello", "Your friend Cyd logged in."));
    // Left unsent on purpose: opening the screen again must clear it, while the chat lines stay.
    gameLobby->GetChatEntry().SetText(u"half a line");

    // Hidden, the screen keeps what it was told and hears more; only the entry empties.
    OpenScreen(NOXLobby);
    Service().Tell(LobbyBytes::ChatLine(u"Bob", u"still there?", 1));
    OpenScreen(NOXGameLobby);
    // Three lines from before and the one that Bob sent while another screen was open.
    EXPECT_EQ(GetChatLines().size(), 4u);
    EXPECT_EQ(gameLobby->GetChatEntry().GetText(), u"");
    EXPECT_TRUE(gameLobby->GetChatEntry().GetTextEntry().IsFocused());
    EXPECT_THAT(GetDrawnTexts(), testing::Contains("Bob: still there?"));
}

TEST_F(NOXGameLobbyScreenTest, EnterSendsToTheGamesChannelAndAWhispererCanBeAnswered)
{
    Service().EnterChannel(u"Duel", {u"Ada"});
    NOXChatTextEntry& entry = gameLobby->GetChatEntry();
    ASSERT_TRUE(entry.GetTextEntry().IsFocused());
    TypeText(u"hi all");
    TypeKey(Key::Enter);
    // The channel line has an empty name and ends with 0; compare the reply further down, which
    // names Zed and ends with 2.
    EXPECT_THAT(Service().TakeRequests(),
                ElementsAre(Words({13, 456}) + TextField(u"hi all", 201) + LobbyBytes::Name({}) + Words({0})));
    EXPECT_EQ(entry.GetText(), u"");
    TypeText(u"/ignore Bob");
    TypeKey(Key::Enter);
    EXPECT_THAT(Service().TakeRequests(), IsEmpty()) << "answered here";
    EXPECT_THAT(GetChatLines().back(), testing::HasSubstr("Bob"));

    constexpr int receivedWhisper = 6;
    // Receiving the whisper is what makes Zed the target of the "/r" below.
    Service().Tell(LobbyBytes::ChatLine(u"Zed", u"psst", receivedWhisper));
    EXPECT_THAT(GetChatLines().back(), testing::HasSubstr("psst"));
    TypeText(u"/r yes");
    TypeKey(Key::Enter);
    EXPECT_THAT(Service().TakeRequests(),
                ElementsAre(Words({13, 456}) + TextField(u"yes", 201) + LobbyBytes::Name(u"Zed") + Words({2})))
        << "a reply goes to the last whisperer";

    gameLobby->GetChangeChannelButton().PressFromCode();
    auto& dialog = gameLobby->GetChangeChannelDialog();
    ASSERT_TRUE(dialog.IsVisible());
    // The list is searched for the game's channel, so the test does not depend on its row or on
    // the other channels listed.
    const TextList& visited = dialog.GetVisitedChannelList();
    bool isDuelListed = false;
    for (int row = 0; row < visited.GetItemCount(); ++row)
        isDuelListed = isDuelListed || visited.GetItem(row).text == u"Duel";
    EXPECT_TRUE(isDuelListed);
}

TEST_F(NOXGameLobbyScreenTest, AFullChatDropsItsOldestLineForTheNewest)
{
    const ScreenTextList& list = gameLobby->GetChatList();
    ASSERT_EQ(list.GetItemCount(), 0);
    for (int line = 0; line <= ScreenTextList::maxItems; ++line)
        gameLobby->AddChatMessage(FormatTempString("line %d", line), {});
    ASSERT_EQ(list.GetItemCount(), ScreenTextList::maxItems);
    EXPECT_EQ(ToUtf8(list.GetItem(0).text), "line 1");
    EXPECT_EQ(ToUtf8(list.GetItem(list.GetItemCount() - 2).text), "line 9999");
    EXPECT_EQ(ToUtf8(list.GetItem(list.GetItemCount() - 1).text), "line 10000");
}

TEST_F(NOXGameLobbyScreenTest, OnlyALaterChangeOfOptionsTellsTheChat)
{
    EXPECT_THAT(GetChatLines(), IsEmpty()) << "the first setup after the lobby opens";
    // A copy, so the changes below reach the screen through OnGalaxySetupChanged alone.
    GalaxySetup setup = network->GetSessionSetup().galaxySetup;
    setup.scenarioFileName = u"Elsewhere";
    gameLobby->OnGalaxySetupChanged(setup);
    EXPECT_THAT(GetChatLines(), IsEmpty()) << "another scenario with the same options";
    // Flipped instead of set, so the options differ whatever the value was before.
    setup.gameOptions.arePiratesActive = !setup.gameOptions.arePiratesActive;
    gameLobby->OnGalaxySetupChanged(setup);
    EXPECT_THAT(GetChatLines(), ElementsAre("The game setup has changed."));

    // After a visit elsewhere, the first setup is news to nobody again.
    OpenScreen(NOXLobby);
    OpenScreen(NOXGameLobby);
    setup.gameOptions.areTeamsLocked = !setup.gameOptions.areTeamsLocked;
    gameLobby->OnGalaxySetupChanged(setup);
    // The one line is the earlier message, kept over the visit; the changed option added no
    // second.
    EXPECT_EQ(GetChatLines().size(), 1u);
}

TEST_F(NOXGameLobbyScreenTest, OnlyTheHostStartsAndAReadyPlayerCannotGoBack)
{
    EXPECT_FALSE(gameLobby->GetStartGameButton().IsEnabled()) << "one player alone";
    const int local = GetSetup().FindLocalPlayerSlot(network->GetPeer().connectedNetworkPlayerID);
    // The result is used as an index into the slots, so the test must stop here if the local
    // player has none.
    ASSERT_GE(local, 0);
    GetSetup().slots[local].isReadyToStart = true;
    RunFrame();
    EXPECT_FALSE(gameLobby->GetBackButton().IsEnabled());

    // A computer player in a second slot is enough company for the host to start.
    GetSetup().slots[1].status = PlayerSetupSlotStatus::AI;
    RunFrame();
    EXPECT_TRUE(gameLobby->GetStartGameButton().IsEnabled());
    // Only the type changes; the slots that just allowed a start stay as they are, so the disabled
    // button is due to the client's role.
    GetSetup().type = int(PlayerSetupType::OnlineClient);
    RunFrame();
    EXPECT_FALSE(gameLobby->GetStartGameButton().IsEnabled()) << "a client's setup";
}

} // namespace
} // namespace Velk
