/*
 * Opens the multiplayer setup screen in a whole front end and checks how hosting changes it. While
 * a session is hosted the tabs are held on the open page, and closing the screen drops the
 * session. Playing a new game goes from the page's button through the network session to the front
 * end, which shows the lobby once the host's own client has joined.
 */
#include "game/screens/setup/MultiPlayerSetupScreen.h"
#include "tests/game/screens/setup/NetworkFrontEndTest.h"

#include <gmock/gmock.h>

namespace Velk
{
namespace
{

using enum FrontEndScreenId;

/// The multiplayer setup screen of the program's front end, open.
class MultiPlayerSetupTest : public NetworkFrontEndTest
{
protected:
    MultiPlayerSetupTest()
    {
        // The base fixture has created the screens by now, so the pointer can be fetched before
        // the screen is opened.
        screen = static_cast<MultiPlayerSetupScreen*>(frontEnd.GetScreen(MultiPlayerSetup));
        frontEnd.OpenScreen(MultiPlayerSetup);
        Settle();
    }

    MultiPlayerSetupScreen* screen = nullptr;
};

TEST_F(MultiPlayerSetupTest, ShowsItsPagesFromTheGamesDefinitions)
{
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(frontEnd.GetCurrentScreenId(), MultiPlayerSetup);
    EXPECT_EQ(screen->GetTabWindow().GetTabCount(), 5);
    EXPECT_THAT(GetDrawnTexts(),
                testing::IsSupersetOf({"Multiplayer", "Host a new game", "Host a saved game", "Join a game"}));
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());
}

TEST_F(MultiPlayerSetupTest, WhileThisPeerHostsTheTabsStayOnTheOpenPageAndNothingMoreIsHosted)
{
    TabWindow& tabs = screen->GetTabWindow();
    // The index of a tab other than the open one, so its content is what hosting must disable.
    const int profile = 3;
    EXPECT_TRUE(tabs.GetTabButton(profile).GetContent()->IsTabEnabled());
    {
        // The probe is given a free port, and its scope ends before HostSession() so that the host
        // can listen there itself.
        const RawListener probe;
        Settings::Get().SetInt(SettingKey::GameHostPort, probe.GetEndPoint().port);
    }
    // Hosts through the network directly, not through the page, so the screen has to learn of it
    // from the session's state.
    ASSERT_TRUE(network->HostSession({}, {}, u"Duel", GetSetup(), SessionKind::LanHostNewGame));
    EXPECT_FALSE(tabs.GetTabButton(profile).GetContent()->IsTabEnabled());
    EXPECT_TRUE(tabs.GetCurrentContent()->IsTabEnabled()) << "the open page stays";
    EXPECT_FALSE(screen->GetLoadGamePage().GetLoadButton().IsEnabled());
    EXPECT_FALSE(screen->GetNewGamePage().GetPlayButton().IsEnabled());

    // The close button drops the hosting, whatever its state, and returns to the main menu.
    screen->GetTabWindow().GetCloseButton().PressFromCode();
    EXPECT_FALSE(network->IsHostingOrJoining());
    EXPECT_TRUE(tabs.GetTabButton(profile).GetContent()->IsTabEnabled());
    // No frame has run since the press, so the main menu is still the screen to open and not yet
    // the current one.
    EXPECT_EQ(frontEnd.GetScreenToOpenId(), MainMenu);
}

TEST_F(MultiPlayerSetupTest, HostsTheChosenNewGameAndOpensItsLobbyOnceTheHostHasJoined)
{
    MultiPlayerNewGameContentWindow& page = screen->GetNewGamePage();
    ASSERT_EQ(screen->GetTabWindow().GetCurrentContent(), &page);
    // A frame follows each change of the name before the play button's state is read.
    page.GetEntryWindow().GetGameNameEntry().SetText(u"   ");
    RunFrame();
    EXPECT_FALSE(page.GetPlayButton().IsEnabled()) << "a name of spaces";
    page.GetEntryWindow().GetGameNameEntry().SetText(u"Duel");
    RunFrame();
    ASSERT_TRUE(page.GetPlayButton().IsEnabled());
    {
        const RawListener probe;
        Settings::Get().SetInt(SettingKey::GameHostPort, probe.GetEndPoint().port);
    }

    static_cast<Button&>(page.GetPlayButton()).PressFromCode();
    EXPECT_EQ(network->GetSessionSetup().sessionKind, SessionKind::LanHostNewGame);
    EXPECT_EQ(GetSetup().GetType(), PlayerSetupType::MultiPlayerHost);
    // Joining takes an unknown number of frames, so the condition itself steps the game and the
    // front end each time it is asked.
    ASSERT_TRUE(PumpUntil([&] {
        Step();
        return frontEnd.GetCurrentScreenId() == MultiPlayerGameLobby;
    }));
    EXPECT_EQ(GetSetup().FindLocalPlayerSlot(network->GetPeer().connectedNetworkPlayerID), 0);
}

} // namespace
} // namespace Velk
