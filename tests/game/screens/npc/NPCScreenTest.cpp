#include "engine/media/device/D3D9Device.h"
#include "engine/media/fonts/FontSystem.h"
#include "engine/ui/windows/MainWindow.h"
#include "game/entity/Entity.h"
#include "game/galaxy/Galaxy.h"
#include "game/galaxy/pirates/PirateRaidSystem.h"
#include "game/galaxy/systems/PlayerSystem.h"
#include "game/hud/actions/UserInputGrid.h"
#include "game/hud/bottombar/BottomWindow.h"
#include "game/hud/interface/CommandOrders.h"
#include "game/hud/interface/UserInterface.h"
#include "game/hud/market/QuickMarketWindow.h"
#include "game/hud/root/HUD.h"
#include "game/hud/selection/Selection.h"
#include "game/infocards/DetailedInfoCardWindow.h"
#include "game/net/commands/CommandSystem.h"
#include "game/player/IPlayer.h"
#include "game/player/economy/Bounty.h"
#include "game/player/economy/PlayerEconomy.h"
#include "game/player/setup/PlayerSetup.h"
#include "game/rules/GameClock.h"
#include "game/screens/npc/NPCScreen.h"
#include "game/screens/npc/PirateCountdownWindow.h"
#include "game/session/events/GameEventSystem.h"
#include "tests/support/InfoCardLines.h"
#include "tests/support/KeptPictures.h"
#include "tests/support/PlayersTest.h"
#include "tests/support/ScriptedGame.h"
#include "tests/support/ScriptedInterface.h"

#include <gmock/gmock.h>

#include <initializer_list>
#include <string>
#include <vector>

namespace Velk
{
namespace
{

using ::testing::ElementsAre;

class NPCScreenTest : public PlayersTest, public ScriptedInterface
{
protected:
    NPCScreenTest()
    {
        StartInterface();
        AddPlayers();
        screen.RegisterWindowDefs();
        MainWindow::Get().AddChild(screen);
    }

    ~NPCScreenTest() override
    {
        MainWindow::Get().RemoveChild(screen);
        screen.UnregisterWindowDefs();
    }

    /// The slots that hold players, the others closed; the last human slot is the local player's.
    void SetLobby(std::initializer_list<int> humans, std::initializer_list<int> computers)
    {
        PlayerSetup setup;
        for (PlayerSetupSlot& slot : setup.slots)
            slot.status = PlayerSetupSlotStatus::Closed;
        for (const int index : humans)
            setup.slots[std::size_t(index)].status = PlayerSetupSlotStatus::Human;
        for (const int index : computers)
            setup.slots[std::size_t(index)].status = PlayerSetupSlotStatus::AI;
        PlayerSystem& players = GetGalaxy().GetPlayerSystem();
        players.SetActivePlayerFromSetup(setup);
        if (humans.size() == 0)
            players.SetActivePlayerIndex(-1);
    }

    /// Each line by its player, "-" for a hidden line, and "+" for a button that shows.
    std::vector<std::string> DescribeLines()
    {
        PirateBountyWindow& bounties = screen.GetPirateTab().GetBountyWindow();
        std::vector<std::string> lines;
        const auto describe = [&](PirateChangeBountyWindow& line) {
            if (!line.IsVisible())
                return lines.push_back("-");
            lines.push_back(std::to_string(line.GetPlayerIndex()) + (line.GetButton().IsVisible() ? "+" : ""));
        };
        describe(bounties.GetLocalLine());
        for (int k = 0; k < PirateBountyWindow::otherLineCount; ++k)
            describe(bounties.GetLine(k));
        return lines;
    }

    NPCScreen screen{GetGalaxy()};
};

TEST_F(NPCScreenTest, OpeningGivesTheLocalPlayerItsLineAndEveryOtherPlayerALineWithAButton)
{
    SetLobby({0}, {2, 4, 7});
    screen.Show();
    EXPECT_THAT(DescribeLines(), ElementsAre("0", "2+", "4+", "7+", "-", "-", "-", "-", "-", "-"));
    EXPECT_EQ(screen.GetOpenTabKind(), NPCScreenPage::Pirates);
}

TEST_F(NPCScreenTest, WithoutALocalPlayerTheNineLinesTakeWhomTheyCanAndOfferNoRaise)
{
    SetLobby({}, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9});
    screen.Show();
    EXPECT_THAT(DescribeLines(), ElementsAre("-", "0", "1", "2", "3", "4", "5", "6", "7", "8"));
    EXPECT_FALSE(screen.GetPirateTab().GetBountyWindow().GetLine(0).GetButton().IsEnabled());
}

TEST_F(NPCScreenTest, TheCountdownBarRunsThroughItsThreeColours)
{
    PirateCountdownWindow::Def def;
    def.barColor0 = {1.0f, 0.0f, 0.0f, 1.0f};
    def.barColor1 = {1.0f, 1.0f, 0.0f, 1.0f};
    def.barColor2 = {0.0f, 1.0f, 0.0f, 1.0f};
    struct Case
    {
        float progress;
        Color colour;
    };
    for (const Case& c : {Case{0.0f, def.barColor0}, Case{0.25f, {1.0f, 0.5f, 0.0f, 1.0f}}, Case{0.5f, def.barColor1},
                          Case{0.75f, {0.5f, 1.0f, 0.0f, 1.0f}}, Case{1.0f, def.barColor2}})
        EXPECT_EQ(PirateCountdownWindow::GetBarColor(def, c.progress), c.colour) << c.progress;
}

TEST_F(NPCScreenTest, TheBountyCardOfTheLocalPlayerTellsOnlyWhatTheOthersBountiesMean)
{
    SetLobby({0}, {1});
    GetGalaxy().GetPlayerSystem().SetActivePlayerIndex(0);
    DetailedInfoCardWindow& card = DetailedInfoCardWindow::Get();
    CommandSystem commands;
    bool isRunning = true;
    GameEventSystem events{GetGalaxy(), isRunning};
    card.Connect(GetGalaxy(), commands, events, nullptr);

    card.Show(InitBountyInfoCardSubject(0, 0, -1));
    EXPECT_THAT(DescribeInfoCard(card.Transcribe()),
                ElementsAre("gap", "gap", "row IDS_INFOCARD_STRINGINFO_BOUNTYAGAINSTPLAYERNAME []", "gap", "gap",
                            ::testing::StartsWith("text What the other players have placed on you")));

    card.Show(InitBountyInfoCardSubject(0, 1, -1));
    const std::vector<std::string> other = DescribeInfoCard(card.Transcribe());
    ASSERT_EQ(other.size(), 12u);
    EXPECT_EQ(other[7], "row IDS_INFOCARD_STRINGINFO_BOUNTYAGAINSTPLAYER_PERSONALAMOUNT [0]");
    EXPECT_EQ(other[11], "row IDS_INFOCARD_STRINGINFO_BOUNTYINCAMOUNT [] [0]") << "no NPC screen in the HUD here";
    card.Disconnect();
}

/// A game on "Crossing" with the interface at the least size that the screens are laid out for, and the orders that
/// send the user's commands, as the game program gives them.
class NPCScreenGameTest : public ScriptedGame
{
protected:
    explicit NPCScreenGameTest(Size screenSize = Size{1280, 720}) : ScriptedGame(screenSize)
    {
        // The data's fonts, so that the pictures show every text.
        FontSystem::Get().LoadFonts();
        UserInterface::Get().Start(GetGame(), GetView());
        UserInterface::Get().SetOrders(&orders);
        StartGame(1);
        HUD::Get().CreateChildWindows(GetGame());
        MainWindow::Get().AddChild(HUD::Get());
        RunFrames(3);
    }

    ~NPCScreenGameTest() override
    {
        MainWindow::Get().RemoveChild(HUD::Get());
        HUD::Get().DestroyChildWindows();
        UserInterface::Get().SetOrders(nullptr);
        UserInterface::Get().Stop();
    }

    CommandOrders orders{GetGame(), Selection::Get()};
};

TEST_F(NPCScreenGameTest, ABountyPlacedInTheStepOfTheScreensFileTurnsThePiratesToItsTarget)
{
    HUD& hud = HUD::Get();
    hud.OpenNPCScreen(NPCScreenPage::Pirates);
    RunFrame();
    PirateChangeBountyWindow& line = hud.GetNPCScreen()->GetPirateTab().GetBountyWindow().GetLine(0);
    ASSERT_EQ(line.GetPlayerIndex(), 1);
    ScreenButton& button = line.GetButton();
    EXPECT_EQ(button.GetText(), u"+100");

    const PlayerSystem& players = GetGalaxy().GetPlayerSystem();
    const Bounty& placed = players.FindPlayer(0)->GetIPlayer()->GetEconomy().GetBounty();
    const float before = placed.GetAmountOnPlayer(1, false);
    Click(button.GetArea().GetCenter(), MouseButton::Right);
    RunFrames(5);
    EXPECT_EQ(placed.GetAmountOnPlayer(1, false), before) << "a right click places nothing";

    Click(button.GetArea().GetCenter());
    RunFrames(5);
    EXPECT_EQ(placed.GetAmountOnPlayer(1, false), before + 100.0f);
    EXPECT_EQ(GetGalaxy().GetPirateRaidSystem().GetTargetPlayer(), players.FindPlayer(1));
}

TEST_F(NPCScreenGameTest, AClickBesideTheScreenClosesItUnlessItFallsInTheQuickMarketWindow)
{
    HUD& hud = HUD::Get();
    hud.OpenNPCScreen(NPCScreenPage::Pirates);
    RunFrame();
    // The quick market window reaches past the screen's right edge.
    const Rectangle quick = hud.GetQuickMarketWindow()->GetArea();
    ASSERT_GT(quick.GetWidth(), 0);
    Click(quick.GetCenter());
    EXPECT_TRUE(hud.GetNPCScreen()->IsVisible());

    const Rectangle& screen = hud.GetNPCScreen()->GetArea();
    Click(Point{screen.left - 20, screen.top + 300});
    EXPECT_FALSE(hud.GetNPCScreen()->IsVisible());
}

/// A window smaller than the screen's panel, which then reaches down over the whole bottom bar.
class NPCScreenInASmallWindowTest : public NPCScreenGameTest
{
protected:
    NPCScreenInASmallWindowTest() : NPCScreenGameTest(Size{640, 480}) {}
};

TEST_F(NPCScreenInASmallWindowTest, AClickOnTheScreenOverTheBottomBarStaysWithTheScreen)
{
    HUD& hud = HUD::Get();
    Entity* home = GetGalaxy().GetPlayerSystem().GetActivePlayer()->GetIPlayer()->GetHomePlanet();
    ASSERT_NE(home, nullptr);
    Selection::Get().SelectOnly(home);
    hud.OnSelectionChanged();
    RunFrame();
    const UserInputGrid& grid = hud.GetBottomBar()->GetGridWindow().GetGrid();
    const Point frigatePage = grid.GetSlot(Point{0, 1}).area.GetCenter();
    ASSERT_EQ(grid.GetSlot(Point{0, 1}).leftClickAction, UserInputID::OpenFrigateManagement0);

    hud.OpenNPCScreen(NPCScreenPage::Pirates);
    RunFrame();
    ASSERT_TRUE(hud.GetNPCScreen()->GetArea().ContainsStrictly(frigatePage));
    Click(frigatePage);
    EXPECT_TRUE(hud.GetNPCScreen()->IsVisible());
    EXPECT_EQ(grid.GetSlot(Point{0, 1}).leftClickAction, UserInputID::OpenFrigateManagement0) << "the grid's page";

    // With the screen closed the same click reaches the grid.
    hud.CloseScreens(true);
    RunFrame();
    Click(frigatePage);
    EXPECT_EQ(grid.GetSlot(Point{0, 0}).leftClickAction, UserInputID::BuildFrigate0);
}

TEST_F(NPCScreenGameTest, TakesAPictureOfThePirateTabWithTheBountiedPlayerWantedForTheDocs)
{
    while (GameClock::Get().GetTick() < 6000)
        GetGame().Update();
    HUD& hud = HUD::Get();
    hud.OpenNPCScreen(NPCScreenPage::Pirates);
    RunFrame();
    ScreenButton& button = hud.GetNPCScreen()->GetPirateTab().GetBountyWindow().GetLine(0).GetButton();
    Click(button.GetArea().GetCenter());
    RunFrames(5);
    ASSERT_TRUE(DetailedInfoCardWindow::Get().IsVisible()) << "the bounty's card";
    // The card hangs over the wanted player, who shows once the cursor leaves the button.
    MoveCursor(hud.GetNPCScreen()->GetPirateTab().GetCountdownWindow().GetArea().GetCenter());
    ASSERT_EQ(GetGalaxy().GetPirateRaidSystem().GetTargetPlayer(), GetGalaxy().GetPlayerSystem().FindPlayer(1));

    GraphicsDevice* graphics = D3D9Device::Get().GetGraphics();
    ASSERT_NE(graphics, nullptr);
    graphics->BeginFrame();
    GetGame().Render(false);
    ASSERT_TRUE(graphics->SaveScreenshot(u"npc-screen-pirates.bmp"));
    KeepPictureForTheDocs("npc-screen-pirates.bmp");
}

} // namespace
} // namespace Velk
