/*
 * Plays the part of the online service towards the chat page and checks what comes out at both
 * ends. A test tells the service a message, the client hands it on through the callbacks in
 * screens, and the page changes its lists, colours and buttons; in the other direction, typed keys
 * and clicks become request bytes that the test compares whole. The fixture has opened the page,
 * joined a channel and discarded the requests made so far before a test body starts. Button states
 * and drawn texts are looked at after RunFrame, while list contents can be read straight after a
 * message.
 */
#include "engine/services/Settings.h"
#include "game/screens/online/NOXChatContentWindow.h"
#include "tests/game/screens/online/OnlineWindowsTest.h"

namespace Velk
{
namespace
{

using namespace LobbyBytes;
using testing::ElementsAre;
using testing::IsEmpty;

// The exact bytes of a request to join a channel. They are compared as a whole, so a name of
// another length or missing zeros at the end fails the test too.
RawBytes JoinChannelRequest(StringView channel)
{
    return Words({12, 52}) + Name(channel) + Zeros(2);
}

std::vector<std::string> GetTexts(const TextList& list)
{
    // Rows are copied in list order and converted to UTF-8, so that matchers can compare them with
    // narrow literals.
    std::vector<std::string> texts;
    for (const TextListItem& item : list.GetItems())
        texts.push_back(ToUtf8(item.text));
    return texts;
}

/// The chat page of the online lobby, as its screen lays it out, with its dialogs over it, in the channel "General"
/// with Bob.
class NOXChatContentWindowTest : public OnlineWindowsTest
{
protected:
    NOXChatContentWindowTest()
    {
        // Both definitions must be read before the page is made, because its constructor takes
        // them.
        ReadRecord("NOXLobbyScreen", "textEntryDef", entryDef);
        ReadRecord("NOXLobbyScreen", "checkBoxDef", checkBoxDef);
        page = std::make_unique<NOXChatContentWindow>(Client(), navigation, entryDef, checkBoxDef);
        ReadRecord("NOXLobbyScreen", "chatContentWindow", *page);
        // The callbacks are set before the page is shown and the channel entered, so the page
        // hears of the join and its players.
        screens.onChannelJoined = [this](StringView channel) { page->OnJoinedChannel(channel); };
        screens.onMemberChanged = [this](bool isAdded, StringView name) {
            page->OnChannelPlayersChanged(isAdded, name);
        };
        screens.onPlayerInfo = [this](const NOXPlayerInfo& info) { page->GetPlayerInfoDialog().TakePlayerInfo(info); };
        Show(*page, {216, 64, 1016, 744});
        Show(page->GetChangeChannelDialog());
        Show(page->GetPlayerInfoDialog());
        page->OnTabOpened();
        Service().EnterChannel(u"General", {u"Ada", u"Bob"});
        RunFrame();
        // Drops whatever was sent while the page opened and the channel was entered; a test that
        // expects exact requests then finds its own alone.
        TakeRequests();
    }

    // The callbacks capture this and reach into the page, which is destroyed right after this
    // body, before the base class. Replacing them with empty ones keeps a late event of the client
    // from calling into a page that is gone.
    ~NOXChatContentWindowTest() override { screens = OnlineWindowScreens(); }

    ScreenTextList& Players() { return page->GetChannelPlayerList(); }
    TextList& Lines() { return page->GetChatMessageList(); }

    // Declared ahead of the page, so that these outlive it: members are destroyed in reverse
    // order.
    ScreenTextEntryDef entryDef;
    ScreenCheckBoxDef checkBoxDef;
    std::unique_ptr<NOXChatContentWindow> page;
};

TEST_F(NOXChatContentWindowTest, ShowsTheChannelItsPlayersAndTheLinesThatArrive)
{
    // The second number is the count of players online, which the page must draw as 42.
    Service().Tell(Status(-1, 42, 0, 0));
    // This line is put into the list directly, without passing through the service.
    page->GetChatMessageList().AddLobbyMessage(LobbyChatKind::ReceivedFromChannel, u"Bob", u"hello there");
    RunFrame();
    EXPECT_THAT(GetDrawnTexts(), testing::IsSupersetOf({"Channel:", "General", "Players online: 42", "Ada", "Bob"}));
    // Exactly two lines: one for the joined channel and one from Bob. Ada and Bob were in the
    // channel at the first fill, so neither is announced.
    EXPECT_THAT(GetTexts(Lines()), ElementsAre(testing::HasSubstr("General"), testing::HasSubstr("hello there")))
        << "the first fill of a channel is no news";

    // The local player stands out, a friend shows as one.
    const HUDColor& colors = HUDColor::Get();
    // The friendship is told first, so Cyd is already a friend when the row is added and can take
    // the friend's colour.
    Service().Tell(FriendListChange(u"Cyd", added));
    Service().Tell(ChannelMemberChange(u"Cyd", added));
    ASSERT_THAT(GetTexts(Players()), ElementsAre("Ada", "Bob", "Cyd"));
    EXPECT_EQ(Players().GetItem(0).color, colors.GetHighlightColor(1.0f));
    EXPECT_EQ(Players().GetItem(1).color, colors.GetNormalColor(1.0f));
    EXPECT_EQ(Players().GetItem(2).color, colors.GetPositiveColor(1.0f));
    // Unlike the first fill, a player who joins later is announced in the chat.
    EXPECT_THAT(GetTexts(Lines()).back(), testing::HasSubstr("Cyd"));
}

TEST_F(NOXChatContentWindowTest, AFullChatLetsItsOldestLinesGo)
{
    NOXChatReceivedList& lines = page->GetChatMessageList();
    const Color color = HUDColor::Get().GetNormalColor(1.0f);
    // Starts at the present count, since joining the channel has already left a line, and stops
    // exactly at the limit.
    for (int index = lines.GetItemCount(); index < TextList::maxItems; ++index)
        lines.AddLine(Format(u"line %d", index), color);
    // Two more lines will push out rows 0 and 1, so the text now in row 2 must end up in row 0.
    const std::string thirdOldest = ToUtf8(lines.GetItem(2).text);
    lines.AddLine(u"newer", color);
    lines.AddLine(u"newest", color);
    ASSERT_EQ(lines.GetItemCount(), TextList::maxItems);
    EXPECT_EQ(ToUtf8(lines.GetItem(0).text), thirdOldest);
    EXPECT_EQ(ToUtf8(lines.GetItem(TextList::maxItems - 2).text), "newer");
    EXPECT_EQ(ToUtf8(lines.GetItem(TextList::maxItems - 1).text), "newest");
}

TEST_F(NOXChatContentWindowTest, ARebuiltPlayerListKeepsTheSelectedPlayerElseSelectsTheFirst)
{
    Settings::Get().SetBool(SettingKey::NoxShowChannelPlayerChanges, false);
    const std::size_t lineCount = Lines().GetItems().size();
    Service().Tell(ChannelMemberChange(u"Cyd", added));
    Players().SelectItemByText(u"Cyd");
    // Bob's row 1 goes and Cyd moves from row 2 to row 1. The selection must therefore follow the
    // text and not the row number.
    Service().Tell(ChannelMemberChange(u"Bob", removed));
    EXPECT_EQ(ToUtf8(Players().GetFirstSelectedItem()->text), "Cyd") << "though its row moved up";
    EXPECT_EQ(Lines().GetItems().size(), lineCount) << "no lines while the setting is off";

    Service().Tell(ChannelMemberChange(u"Cyd", removed));
    // With the selected player gone, Ada is the one row left and takes the selection.
    EXPECT_EQ(ToUtf8(Players().GetFirstSelectedItem()->text), "Ada");
    RunFrame();
    EXPECT_TRUE(page->GetShowPlayerInfoButton().IsEnabled());
    Service().Tell(ChannelLeft(u"General"));
    RunFrame();
    EXPECT_EQ(Players().GetItemCount(), 0);
    EXPECT_FALSE(page->GetShowPlayerInfoButton().IsEnabled()) << "only an empty list leaves nobody selected";
}

TEST_F(NOXChatContentWindowTest, AScrollPositionBeyondAShrunkenListComesBackToItsLastPage)
{
    // With Ada, Bob and Zed this makes 43 rows, enough to need scrolling.
    for (int index = 0; index < 40; ++index)
        Service().Tell(ChannelMemberChange(Format(u"Player%d", index), addedSilently));
    Service().Tell(ChannelMemberChange(u"Zed", added));
    RunFrame();
    ScrollBar& scrollBar = Players().GetScrollBar();
    scrollBar.SetPosition(scrollBar.GetMaximum());
    // Read back instead of taken from the maximum, because the bar may hold a position lower than
    // the one asked for.
    const int bottom = scrollBar.GetPosition();
    ASSERT_GT(bottom, 0);
    // Leaves 23 of the 43 rows, so the old position at the bottom lies beyond the end of the list.
    for (int index = 0; index < 20; ++index)
        Service().Tell(ChannelMemberChange(Format(u"Player%d", index), removed));
    EXPECT_GT(scrollBar.GetPosition(), 0);
    EXPECT_LT(scrollBar.GetPosition(), bottom);
    // The last page starts one page before the maximum. The list must neither jump to its top nor
    // stay past its end.
    EXPECT_EQ(scrollBar.GetPosition(), scrollBar.GetMaximum() - scrollBar.GetPage());
}

TEST_F(NOXChatContentWindowTest, EnterSendsTheLineAndAnIgnoreCommandAnswersHere)
{
    TypeText(u"hi all");
    TypeKey(Key::Enter);
    // A line for the whole channel has an empty name and ends with 0; a whisper carries the
    // receiver's name there.
    EXPECT_THAT(TakeRequests(), ElementsAre(Words({13, 456}) + TextField(u"hi all", 201) + Name({}) + Words({0})));
    EXPECT_EQ(page->GetChatTextEntry().GetText(), u"");

    TypeText(u"/ignore Bob");
    TypeKey(Key::Enter);
    // The command is handled on this side: nothing goes to the service, and the answer appears as
    // a chat line in its own colour.
    EXPECT_THAT(TakeRequests(), IsEmpty());
    EXPECT_THAT(GetTexts(Lines()).back(), testing::HasSubstr("Bob"));
    EXPECT_EQ(Lines().GetItems().back().color, HUDColor::Get().chatTextContextColors[ChatTextContext::IgnoreNameAdded]);
}

TEST_F(NOXChatContentWindowTest, TabCompletesWhispersFromTheOthersAndTheOnlineFriendsOnly)
{
    NOXChatTextEntry& entry = page->GetChatTextEntry();
    EXPECT_THAT(entry.GetChannelPlayerNames(), ElementsAre(u"Bob")) << "never the local player";

    // Three friends cover the three cases: Cyd is logged in, Dee is known to be logged out, and
    // for Eve no information has come.
    Service().Tell(FriendListChange(u"Cyd", addedSilently));
    Service().Tell(FriendListChange(u"Dee", addedSilently));
    Service().Tell(FriendListChange(u"Eve", added));
    Service().Tell(PlayerInfoChange({.name = u"Cyd", .isLoggedIn = true}, true));
    Service().Tell(PlayerInfoChange({.name = u"Dee", .isLoggedIn = false}, true));
    EXPECT_THAT(entry.GetOnlineFriendNames(), ElementsAre(u"Cyd")) << "Dee is away, and nothing is known of Eve";

    TypeText(u"hi");
    TypeKey(Key::Tab);
    // Tab turns plain text into a whisper to the first name offered, here Bob from the channel,
    // and keeps what was typed as its message.
    EXPECT_EQ(entry.GetText(), u"/w Bob hi");
    Service().Tell(ChannelLeft(u"General"));
    entry.SetText(u"/w ");
    TypeKey(Key::Tab);
    EXPECT_EQ(entry.GetText(), u"/w ") << "nobody to offer";

    // Leaves a space after the name and takes the focus, so the player can type the message at
    // once.
    entry.StartWhisper(u"Cyd");
    EXPECT_EQ(entry.GetText(), u"/w Cyd ");
    EXPECT_TRUE(entry.GetTextEntry().IsFocused());
}

TEST_F(NOXChatContentWindowTest, TheChangeChannelDialogJoinsTheNameTypedOrPicked)
{
    auto& dialog = page->GetChangeChannelDialog();
    EXPECT_THAT(GetTexts(dialog.GetVisitedChannelList()), ElementsAre("General", "Newcomers", "Veterans", "Modding"))
        << "the first channel joined brings the usual ones, and is one of them";
    Service().Tell(ChannelJoined(u"Trade"));
    // General was visited before, so joining it again neither adds a second row nor moves the
    // first; Trade is new and goes to the end.
    Service().Tell(ChannelJoined(u"General"));
    EXPECT_THAT(GetTexts(dialog.GetVisitedChannelList()),
                ElementsAre("General", "Newcomers", "Veterans", "Modding", "Trade"));

    page->GetChangeChannelButton().PressFromCode();
    ASSERT_TRUE(dialog.IsVisible());
    RunFrame();
    // The name entry is still empty, and an empty name cannot be accepted.
    EXPECT_FALSE(dialog.GetAcceptButton().IsEnabled());
    // Row 2 is Veterans. A click copies the name into the entry and leaves the dialog open.
    ClickRow(dialog.GetVisitedChannelList(), 2);
    EXPECT_EQ(dialog.GetChannelNameEntry().GetText(), u"Veterans");
    dialog.GetChannelNameEntry().SetText(u"A channel of 25 letters!!");
    TypeKey(Key::Enter);
    EXPECT_FALSE(dialog.IsVisible());
    // The name sent is cut to its first 20 characters, so the last five of the 25 typed are lost.
    EXPECT_THAT(TakeRequests(), ElementsAre(JoinChannelRequest(u"A channel of 25 lett")));
    EXPECT_EQ(dialog.GetChannelNameEntry().GetText(), u"");

    // Without a connection there is nobody to send to, but accepting must still close the dialog
    // and empty the entry.
    Client().Disconnect();
    dialog.Open();
    dialog.GetChannelNameEntry().SetText(u"Veterans");
    RunFrame();
    dialog.Accept();
    EXPECT_FALSE(dialog.IsVisible()) << "sent nothing, and closed all the same";
    EXPECT_EQ(dialog.GetChannelNameEntry().GetText(), u"");
}

TEST_F(NOXChatContentWindowTest, ADoubleClickedPlayerShowsTheirInformation)
{
    // Row 0 is Ada, so both clicks land on Bob and together count as a double click.
    ClickRow(Players(), 1);
    ClickRow(Players(), 1);
    auto& dialog = page->GetPlayerInfoDialog();
    ASSERT_TRUE(dialog.IsVisible());
    EXPECT_THAT(TakeRequests(), ElementsAre(Words({23, 52}) + Name(u"Bob") + Zeros(2)));
    RunFrame();
    // The test has told no answer to the request yet, so the dialog shows the name it was opened
    // with and a player who is not logged in.
    EXPECT_THAT(GetDrawnTexts(), testing::IsSupersetOf({"Bob", "Not logged in"}));
}

} // namespace
} // namespace Velk
