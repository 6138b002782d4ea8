/*
 * Checks the join page by the exact bytes of its requests and by what it selects, enables and
 * draws. The helpers at the top build the expected list and join requests. The fixture wires the
 * client's news of a changed game list to the page, so a list told by the service refreshes the
 * page without a call from the test. Tests open the page, take away the requests this caused, act
 * as the user would and compare what was sent next.
 */
#include "game/screens/online/NOXJoinGameContentWindow.h"
#include "tests/game/screens/online/OnlineWindowsTest.h"

namespace Velk
{
namespace
{

using namespace LobbyBytes;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

constexpr int joinKind = 18;

// The second word is the length of the whole message in bytes: 8 for the two words and 42 for each
// name, 92 in all.
RawBytes JoinRequest(StringView gameName, StringView password)
{
    return Words({joinKind, 92}) + Name(gameName) + Name(password);
}

/// The filter of a list request, with every option open.
RawBytes ListFilter(bool friendsOnly, int minPlayers, int maxPlayers)
{
    // Comes to 48 bytes: four words, 4 zero bytes, 4 octets and six words, or 16 + 4 + 4 + 24.
    return Words({friendsOnly, minPlayers, maxPlayers, 0}) + Zeros(4) + Octets({1, 0, 0, 0}) +
           Words({-1, -1, -1, -1, -1, -1});
}

RawBytes ListRequest(StringView gameName, const RawBytes& filter)
{
    // The length again counts everything: 8 for the two words, 42 for the name, 2 zero bytes and
    // the 48 of the filter make 100.
    return Words({20, 100}) + Name(gameName) + Zeros(2) + filter;
}

/// The join page of the online lobby, as its screen lays it out, with its password dialog over it.
class NOXJoinGameContentWindowTest : public OnlineWindowsTest
{
protected:
    NOXJoinGameContentWindowTest()
    {
        ReadRecord("NOXLobbyScreen", "textEntryDef", entryDef);
        page = std::make_unique<NOXJoinGameContentWindow>(Client(), entryDef);
        ReadRecord("NOXLobbyScreen", "joinGameContentWindow", *page);
        page->GetPasswordDialog().RegisterDef(EnterPasswordDialogWindow::windowDefName);
        // The callback holds this fixture and reaches through its page, so it may not outlive
        // either. The destructor clears it.
        screens.onGamesChanged = [this] { page->OnGameListChanged(); };
        Show(*page, {216, 64, 1016, 744});
        Show(page->GetPasswordDialog());
    }

    // The body runs before the page is destroyed, so no change of the list can reach a page that
    // is gone.
    ~NOXJoinGameContentWindowTest() override { screens = OnlineWindowScreens(); }

    /// Opens the page, which asks for the list, and the service sends these games.
    void OpenWith(const std::vector<LobbyBytes::Game>& games)
    {
        page->OnTabOpened();
        Service().ListGames(games);
        RunFrame();
        // Drops the requests of the opening, so that a test sees just those of its own steps.
        TakeRequests();
    }

    std::string GetSelectedName() const
    {
        // With nothing selected the item is null and the name comes back empty, which lets a test
        // compare it directly.
        const TextListItem* selected = page->GetGameList().GetFirstSelectedItem();
        return selected ? ToUtf8(selected->text) : "";
    }

    ScreenTextEntryDef entryDef;
    std::unique_ptr<NOXJoinGameContentWindow> page;
};

TEST_F(NOXJoinGameContentWindowTest, OpeningAsksForTheListWithTheFilterOfTheWidgets)
{
    page->OnTabOpened();
    EXPECT_THAT(TakeRequests(), ElementsAre(ListRequest({}, ListFilter(false, 1, 10))));

    page->GetFriendsOnlyButton().PressFromCode();
    // What the entry holds counts towards its two characters, so it is emptied before the typing.
    page->GetMinPlayerCountEntry().SetText({});
    page->GetMinPlayerCountEntry().TakeFocus();
    TypeText(u"x23");
    EXPECT_EQ(page->GetMinPlayerCountEntry().GetText(), u"x2") << "two characters at most";
    page->GetRefreshButton().PressFromCode();
    EXPECT_THAT(TakeRequests(), ElementsAre(ListRequest({}, ListFilter(true, 0, 10)))) << "not a number reads as 0";
}

TEST_F(NOXJoinGameContentWindowTest, ARefreshKeepsTheSelectedGameByItsName)
{
    OpenWith({{.name = u"Alpha"}, {.name = u"Brawl"}, {.name = u"Duel"}});
    EXPECT_EQ(GetSelectedName(), "Alpha");
    ClickRow(page->GetGameList(), 2);
    EXPECT_EQ(page->GetGameNameEntry().GetText(), u"Duel");
    // The lower player count is 0 here, where the request of the opening page sends 1.
    EXPECT_THAT(TakeRequests(), ElementsAre(ListRequest(u"Duel", ListFilter(false, 0, 10))))
        << "the selected game's record is asked for anew";

    // Duel moves from row 2 to row 0 and stays selected, so the selection follows the name and not
    // the row. In the next list Duel is gone and the selection falls to Epic in row 0.
    Service().ListGames({{.name = u"Duel"}, {.name = u"Epic"}});
    EXPECT_EQ(GetSelectedName(), "Duel");
    EXPECT_EQ(page->GetCustomGameInfoWindow().GetGameIndex(), 0) << "the place that the game has now";
    Service().ListGames({{.name = u"Epic"}, {.name = u"Fray"}});
    EXPECT_EQ(GetSelectedName(), "Epic");
    Service().ListGames({});
    EXPECT_EQ(GetSelectedName(), "");
    EXPECT_EQ(page->GetCustomGameInfoWindow().GetGame(), nullptr);
}

TEST_F(NOXJoinGameContentWindowTest, AGameWithAPasswordAsksForItBeforeAnythingIsSent)
{
    OpenWith({{.name = u"Open"}, {.name = u"Locked", .password = u"swordfish"}});
    ClickRow(page->GetGameList(), 1);
    TakeRequests();
    RunFrame();
    EXPECT_THAT(GetDrawnTexts(), Not(testing::Contains(testing::HasSubstr("swordfish"))));
    page->GetJoinGameButton().PressFromCode();
    EnterPasswordDialogWindow& dialog = page->GetPasswordDialog();
    ASSERT_TRUE(dialog.IsVisible());
    EXPECT_THAT(TakeRequests(), IsEmpty());

    // The word goes out as typed although the listed password is another: the page does not
    // compare them, and the answer is the service's to give.
    TypeText(u"guess");
    TypeKey(Key::Enter);
    EXPECT_THAT(TakeRequests(), ElementsAre(JoinRequest(u"Locked", u"guess")));
    EXPECT_EQ(Client().GetGameStatus(), LobbyGameStatus::PlayingCustomGameAsClient);
    RunFrame();
    // The element type is spelled out because the four pointers have different types, from which a
    // plain braced list could not deduce one.
    for (Window* control : std::initializer_list<Window*>{&page->GetJoinGameButton(), &page->GetRefreshButton(),
                                                          &page->GetGameList(), &page->GetGameNameEntry()})
        EXPECT_FALSE(control->IsEnabled()) << "while the join is under way";

    // A refusal. It has to end the playing status set when the request was sent, or the controls
    // would stay disabled.
    Service().Tell(JoinAnswer(2, false));
    RunFrame();
    EXPECT_EQ(Client().GetGameStatus(), LobbyGameStatus::None);
    EXPECT_TRUE(page->GetJoinGameButton().IsEnabled());
}

TEST_F(NOXJoinGameContentWindowTest, ANameTypedWithoutASelectionIsJoinedWithoutAPassword)
{
    OpenWith({});
    RunFrame();
    EXPECT_FALSE(page->GetJoinGameButton().IsEnabled());
    Click(page->GetGameNameEntry());
    TypeText(u"Secret Duel");
    RunFrame();
    ASSERT_TRUE(page->GetJoinGameButton().IsEnabled());
    page->GetJoinGameButton().PressFromCode();
    // No listed game is selected that could ask for a password, so no dialog comes between and the
    // password field is sent empty.
    EXPECT_THAT(TakeRequests(), ElementsAre(JoinRequest(u"Secret Duel", {})));
}

TEST_F(NOXJoinGameContentWindowTest, TheCountsOfTheServiceShowAboveTheList)
{
    // The last two values are the counts drawn, 3 open and 2 under way. They differ, so a mix-up
    // of the two would show.
    Service().Tell(Status(-1, 9, 3, 2));
    RunFrame();
    EXPECT_THAT(GetDrawnTexts(), testing::IsSupersetOf({"Games open to join: 3", "Games under way: 2"}));
}

} // namespace
} // namespace Velk
