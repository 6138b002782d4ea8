/*
 * Checks the NPC screen's market and pirate tabs, the quick market window and a player page's
 * trade button, by the state they report, the commands they send and what they draw. The lighter
 * tests hang a screen of their own under the main window, fill the player slots directly and read
 * the result back. The heavier ones start a whole game, open the screen through the HUD, click on
 * it and let frames run, so that the sent commands take effect before anything is read. Both kinds
 * work on shared objects reached through Get(), so the fixtures' destructors detach their windows
 * from the main window before the members go. Some tests also save pictures for the docs.
 */
#include "engine/foundation/text/NumberFormat.h"
#include "engine/media/device/D3D9Device.h"
#include "engine/media/fonts/FontSystem.h"
#include "engine/services/Settings.h"
#include "engine/ui/definitions/WindowDefs.h"
#include "engine/ui/windows/MainWindow.h"
#include "game/entity/Entity.h"
#include "game/galaxy/Galaxy.h"
#include "game/galaxy/market/Market.h"
#include "game/galaxy/market/MarketDef.h"
#include "game/galaxy/market/MarketStats.h"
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
#include "game/net/commands/fleets/ChangeMarketCommand.h"
#include "game/net/commands/players/TradeResourceCommand.h"
#include "game/player/IPlayer.h"
#include "game/player/economy/Bounty.h"
#include "game/player/economy/PlayerEconomy.h"
#include "game/player/economy/PlayerMarketBucket.h"
#include "game/player/research/PlayerResearch.h"
#include "game/player/research/records/ResearchFloatModifierType.h"
#include "game/player/setup/PlayerSetup.h"
#include "game/player/stats/PlayerStats.h"
#include "game/player/stats/ResourceChangeTotals.h"
#include "game/rules/GameClock.h"
#include "game/rules/GameMode.h"
#include "game/rules/constants/GameplayConstantsSystem.h"
#include "game/screens/npc/MarketGraphLineCoordGenerator.h"
#include "game/screens/npc/NPCScreen.h"
#include "game/screens/npc/PirateBountyWindow.h"
#include "game/screens/npc/PirateChangeBountyWindow.h"
#include "game/screens/npc/PirateCountdownWindow.h"
#include "game/screens/players/PlayerScreen.h"
#include "game/screens/players/PlayerTabContentWindow.h"
#include "game/session/GameRecorder.h"
#include "game/session/GameSaves.h"
#include "game/session/SyncMonitor.h"
#include "game/session/events/GameEventSystem.h"
#include "game/view/colors/HUDColor.h"
#include "platform/devices/graphics/images/Bitmap.h"
#include "platform/devices/graphics/images/ImageFile.h"
#include "platform/devices/headless/graphics/painter/FramePainter.h"
#include "tests/support/DrawingTest.h"
#include "tests/support/InfoCardLines.h"
#include "tests/support/KeptPictures.h"
#include "tests/support/PlayersTest.h"
#include "tests/support/ScriptedGame.h"
#include "tests/support/ScriptedInterface.h"
#include "tests/support/TestFiles.h"

#include <gmock/gmock.h>

#include <cstdio>
#include <initializer_list>
#include <string>
#include <vector>

namespace Velk
{
namespace
{

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::Not;

// Tests the screen without a HUD around it: the screen is a member of the fixture, and the tests
// write to the galaxy, the market and the players directly instead of sending commands.
class NPCScreenTest : public PlayersTest, public ScriptedInterface
{
protected:
    // The screen member is already built from the galaxy when this body runs. The body then starts
    // the interface, adds the players and only at the end hangs the screen under the main window.
    NPCScreenTest()
    {
        StartInterface();
        AddPlayers();
        MainWindow::Get().AddChild(screen);
    }

    // A destructor's body runs before the members are destroyed, so the main window lets go of the
    // screen while it still exists.
    ~NPCScreenTest() override { MainWindow::Get().RemoveChild(screen); }

    /// The slots that hold players, the others closed; the last human slot is the local player's.
    void SetLobby(std::initializer_list<int> humans, std::initializer_list<int> computers)
    {
        // The setup is local: it only carries the slot statuses into SetActivePlayerFromSetup,
        // which picks the local player from them.
        PlayerSetup setup;
        // Closing all slots first means that a slot named in neither list cannot keep a default
        // status. A slot named in both would end as a computer, as that list is written last.
        for (PlayerSetupSlot& slot : setup.slots)
            slot.status = PlayerSetupSlotStatus::Closed;
        for (const int index : humans)
            setup.slots[std::size_t(index)].status = PlayerSetupSlotStatus::Human;
        for (const int index : computers)
            setup.slots[std::size_t(index)].status = PlayerSetupSlotStatus::AI;
        PlayerSystem& players = GetGalaxy().GetPlayerSystem();
        players.SetActivePlayerFromSetup(setup);
        // With no human slot there is nobody to pick, so the index is set to -1, which stands for
        // a game without a local player.
        if (humans.size() == 0)
            players.SetActivePlayerIndex(-1);
    }

    /// Each line by its player, "-" for a hidden line, and "+" for a button that shows.
    std::vector<std::string> DescribeLines()
    {
        // The result has ten entries: the local player's line first, then the nine others from top
        // to bottom. A visible line of player 2 with its button gives "2+", and without the button
        // "2".
        PirateBountyWindow& bounties = screen.GetPirateTab().GetBountyWindow();
        std::vector<std::string> lines;
        const auto describe = [&](PirateChangeBountyWindow& line) {
            // push_back returns void, so returning its result leaves the lambda early and still
            // agrees with the path that falls off the end.
            if (!line.IsVisible())
                return lines.push_back("-");
            lines.push_back(std::to_string(line.GetPlayerIndex()) + (line.GetButton().IsVisible() ? "+" : ""));
        };
        // The local line must come first, since the tests compare the whole list by position.
        describe(bounties.GetLocalLine());
        for (int k = 0; k < PirateBountyWindow::otherLineCount; ++k)
            describe(bounties.GetLine(k));
        return lines;
    }

    NPCScreen screen{GetGalaxy()};
};

// The other players close up in slot order: slots 2, 4 and 7 take the first three lines and the
// closed slots between them leave no gap. The local line shows no button, hence "0" without a
// plus.
TEST_F(NPCScreenTest, OpeningGivesTheLocalPlayerItsLineAndEveryOtherPlayerALineWithAButton)
{
    SetLobby({0}, {2, 4, 7});
    screen.Show();
    EXPECT_THAT(DescribeLines(), ElementsAre("0", "2+", "4+", "7+", "-", "-", "-", "-", "-", "-"));
    EXPECT_EQ(screen.GetOpenTabKind(), NPCScreenPage::Market) << "the market's tab comes first";
}

// Ten players compete for nine lines, so player 9 gets none. The local line stays hidden, and the
// buttons are both hidden and, as checked on the first line, disabled.
TEST_F(NPCScreenTest, WithoutALocalPlayerTheNineLinesTakeWhomTheyCanAndOfferNoRaise)
{
    SetLobby({}, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9});
    screen.Show();
    EXPECT_THAT(DescribeLines(), ElementsAre("-", "0", "1", "2", "3", "4", "5", "6", "7", "8"));
    EXPECT_FALSE(screen.GetPirateTab().GetBountyWindow().GetLine(0).GetButton().IsEnabled());
}

// The bar blends from the first colour to the second over the first half of the progress and from
// the second to the third over the rest. At 0.25 it is halfway from red to yellow, so green is
// 0.5; at 0.75 it is halfway from yellow to green, so red is 0.5.
TEST_F(NPCScreenTest, TheCountdownBarRunsThroughItsThreeColours)
{
    PirateCountdownWindow::Def def;
    def.barColor0 = {1.0f, 0.0f, 0.0f, 1.0f};
    def.barColor1 = {1.0f, 1.0f, 0.0f, 1.0f};
    def.barColor2 = {0.0f, 1.0f, 0.0f, 1.0f};
    // The progress values and the expected channels are all exact in binary, which lets the
    // colours be compared for equality without a tolerance.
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
    // The card gets references to this command system and to the event system below, both local to
    // the test, so it has to be disconnected while they still exist.
    CommandSystem commands;
    bool isRunning = true;
    GameEventSystem events{GetGalaxy(), isRunning};
    card.Connect(GetGalaxy(), commands, events, nullptr);

    // Here the card's viewer and its subject are the same player, 0. The card then carries only
    // the explanation of what the others have placed, with no amount of the player's own.
    card.Show(InitBountyInfoCardSubject(0, 0, -1));
    EXPECT_THAT(DescribeInfoCard(card.Transcribe()),
                ElementsAre("gap", "gap", "row IDS_INFOCARD_STRINGINFO_BOUNTYAGAINSTPLAYERNAME []", "gap", "gap",
                            ::testing::StartsWith("text What the other players have placed on you")));

    // With player 1 as the subject the card grows to twelve lines, among them the local player's
    // own amount and the line for the next raise.
    card.Show(InitBountyInfoCardSubject(0, 1, -1));
    const std::vector<std::string> other = DescribeInfoCard(card.Transcribe());
    ASSERT_EQ(other.size(), 12u);
    EXPECT_EQ(other[7], "row IDS_INFOCARD_STRINGINFO_BOUNTYAGAINSTPLAYER_PERSONALAMOUNT [0]");
    EXPECT_EQ(other[11], "row IDS_INFOCARD_STRINGINFO_BOUNTYINCAMOUNT [] [0]") << "no NPC screen in the HUD here";
    card.Disconnect();
}

TEST_F(NPCScreenTest, TheGraphShowsTheLastFiftySamplesNewestRightAndTheOldestFillingTheLeft)
{
    Market& market = GetGalaxy().GetMarket();
    // Both generators are built on these stats while they are still empty, and they read each
    // later sample through them, so they need no rebuilding between the checks.
    MarketStats stats(market);
    const MarketGraphLineCoordGenerator metal(stats, ResourceType::Metal);
    const MarketGraphLineCoordGenerator crystal(stats, ResourceType::Crystal);
    EXPECT_EQ(metal.GetValue(0.0f), 0.0f);
    EXPECT_EQ(metal.GetValue(1.0f), 0.0f) << "no sample: the bottom edge";

    // Sample k holds a metal shift of k / 64 and a crystal shift of 1 - k / 64.
    const auto takeSamples = [&](int from, int to) {
        // Steps of 1/64 are exact in a float, and so is one minus such a step, so the graph's
        // values can be compared for equality. With k at most 60 the shifts stay below 1.
        for (int k = from; k <= to; ++k)
        {
            // The shift is written into the market itself, because TakeSample reads the market's
            // state at the moment of the call. Giving the crystal the mirrored value shows up a
            // generator that reads the wrong resource.
            market.FindState(ResourceType::Metal)->shift = float(k) / 64.0f;
            market.FindState(ResourceType::Crystal)->shift = 1.0f - float(k) / 64.0f;
            stats.TakeSample();
        }
    };
    takeSamples(1, 10);
    struct Case
    {
        float position;
        int sample;
    };
    // With ten samples the newest four fifths of the span lie right of x = 0.8.
    for (const Case& c : {Case{0.0f, 1}, Case{0.5f, 1}, Case{0.8f, 1}, Case{0.9f, 5}, Case{1.0f, 10}})
    {
        EXPECT_EQ(metal.GetValue(c.position), float(c.sample) / 64.0f) << c.position;
        EXPECT_EQ(crystal.GetValue(c.position), 1.0f - float(c.sample) / 64.0f) << c.position;
    }
    // After sample 60 the first ten have dropped out, so the oldest one left, at the left edge, is
    // 60 - 50 + 1 = 11.
    takeSamples(11, 60);
    EXPECT_EQ(metal.GetValue(0.0f), 11.0f / 64.0f) << "the ring keeps the last 50";
    EXPECT_EQ(metal.GetValue(1.0f), 60.0f / 64.0f);
}

/// The market tab of player 0, with the market at half its shift: 4.6 and 2.3 credits a unit.
class MarketTabTest : public NPCScreenTest
{
protected:
    // At a shift of 0.5 the buy price is 3.2 + 2.8 x 0.5 = 4.6, and the sell price of 2.3 keeps
    // the ratio of 1.6 to 3.2 to it. The prices, the players and the shifts are set before the
    // page is shown, and the closing frame gives the tests drawn texts and laid out buttons from
    // the start.
    MarketTabTest()
    {
        HUDColor::Get().Load();
        MarketDef& prices = GameplayConstantsSystem::Get().marketDef;
        prices.sellPrice = 1.6f;
        prices.buyPrice = 3.2f;
        prices.priceIncreaseAtMaxShift = 2.8f;
        SetLobby({0}, {1});
        for (const ResourceType resource : {ResourceType::Metal, ResourceType::Crystal})
            GetGalaxy().GetMarket().FindState(resource)->shift = 0.5f;
        screen.SelectPage(NPCScreenPage::Market);
        screen.Show();
        RunFrame();
    }

    MarketResourceWindow& GetMetal() { return screen.GetMarketTab().GetResourceWindow(ResourceType::Metal); }
    MarketResourceWindow::MarketButton& GetButton(MarketResourceWindow::ButtonKind kind)
    {
        return GetMetal().GetButton(kind);
    }

    // Gives the metal offer of a player by reference, so a test that writes to it changes the live
    // economy at once, without a command. The bucket has to exist, as the found pointer is
    // dereferenced unchecked.
    PlayerMarketBucket::ResourceBucket& Bucket(int player)
    {
        return *GetPlayer(player).GetEconomy().GetMarketBucket().FindBucket(ResourceType::Metal);
    }
};

TEST_F(MarketTabTest, TheBoxesShowAStepAtThePlayersPriceAndThePriceWindowsTheMarketsOwn)
{
    using Kind = MarketResourceWindow::ButtonKind;
    // The offer is given an amount and a price a quarter of the way up, so that its two buttons
    // have something to show. The Buy and Sell boxes do not depend on it: they show 100 units at
    // 4.60 and 2.30.
    Bucket(0).amount = 120.0f;
    Bucket(0).pricePerc = 0.25f;
    RunFrame();
    // A unit of the offer asks 2.3 + (4.6 - 2.3) x 0.25 = 2.875.
    EXPECT_THAT(GetDrawnTexts(), ::testing::IsSupersetOf(
                                     {"460", "230", "4.60", "2.30", "Buy 100", "Sell 100", "Offer 120", "Ask 2.88"}));

    // A research value of 0.25 takes a fifth off the box: 4.6 / 1.25 x 100; the price windows keep the market's.
    const_cast<ResearchModifierSet&>(GetPlayer(0).GetResearch().GetModifiers())
        .floatModifiers[ResearchFloatModifierType::BlackMarketBuyPriceAdjustment] = 0.25f;
    // The drawn texts are those of the last frame, so the new research value shows only after
    // another one has run.
    RunFrame();
    const std::vector<std::string> discounted = GetDrawnTexts();
    EXPECT_THAT(discounted, ::testing::IsSupersetOf({"368", "4.60"}));
    // The old box price must be gone as well, since finding "368" alone would not rule out that
    // both are drawn.
    EXPECT_THAT(discounted, Not(Contains("460")));

    // The text colour runs from the sell colour at 0 through white at 0.5 to the buy colour at 1.
    // A price of 0.25 is therefore half of the first stretch, which is the 0.5 in the blend below.
    const HUDColor& colors = HUDColor::Get();
    EXPECT_EQ(GetButton(Kind::BucketPrice).GetTextColor(),
              Color::Lerp(colors.GetMarketSellPriceColor(1.0f), Color(NamedColor::White), 0.5f))
        << "a quarter of the way: halfway from the sell colour to white";
    // No frame runs between this write and the check, so the button has to work out its colour
    // from the bucket when it is asked.
    Bucket(0).pricePerc = 1.0f;
    EXPECT_EQ(GetButton(Kind::BucketPrice).GetTextColor(), colors.GetMarketBuyPriceColor(1.0f));
}

TEST_F(MarketTabTest, OnlyTheEarlierOfTwoEqualOffersShowsTheCheapestIconAndAnEmptyOfferNever)
{
    using Kind = MarketResourceWindow::ButtonKind;
    const MarketResourceWindow::SpecificDef& def = screen.GetMarketTab().GetDef().metalWindowDef;
    // Were the two brushes the same, the comparisons below would pass whichever icon the button
    // chose.
    ASSERT_NE(def.bucketPriceButtonIcon.GetBrush(), def.bucketPriceButtonIconWhenLowest.GetBrush());
    // Both offers hold the same amount at the same price, so only the order of the players can
    // decide which of them counts as the cheapest.
    Bucket(0).amount = 10.0f;
    Bucket(1).amount = 10.0f;
    Bucket(1).pricePerc = Bucket(0).pricePerc;
    EXPECT_EQ(GetButton(Kind::BucketPrice).GetIconBrush(), def.bucketPriceButtonIconWhenLowest.GetBrush());
    // The button follows the active player, so the same button now speaks for player 1, whose
    // equal offer comes second and gets the plain icon.
    GetGalaxy().GetPlayerSystem().SetActivePlayerIndex(1);
    EXPECT_EQ(GetButton(Kind::BucketPrice).GetIconBrush(), def.bucketPriceButtonIcon.GetBrush());
    GetGalaxy().GetPlayerSystem().SetActivePlayerIndex(0);
    // Player 0 now asks the lowest price possible but has nothing to sell, so its price must not
    // count as the cheapest.
    Bucket(0).amount = 0.0f;
    Bucket(0).pricePerc = 0.0f;
    EXPECT_EQ(GetButton(Kind::BucketPrice).GetIconBrush(), def.bucketPriceButtonIcon.GetBrush());
}

TEST_F(MarketTabTest, ThePlayerWhoHasLostAndAGameWithoutALocalPlayerHaveTheButtonsDisabledButThePrices)
{
    using Kind = MarketResourceWindow::ButtonKind;
    const Kind kinds[] = {Kind::BucketQuantity, Kind::BucketPrice, Kind::Sell, Kind::Buy};
    for (const Kind kind : kinds)
        EXPECT_TRUE(GetButton(kind).IsEnabled()) << int(kind);
    // Defeat closes the four trading buttons, but the boxes' prices are still drawn, so a player
    // who has lost can go on reading the market.
    GetPlayer(0).SetDefeated();
    RunFrame();
    for (const Kind kind : kinds)
        EXPECT_FALSE(GetButton(kind).IsEnabled()) << int(kind);
    EXPECT_THAT(GetDrawnTexts(), ::testing::IsSupersetOf({"460", "230"}));

    // Without a local player there is no offer to read, so the quantity button has to come out
    // with an empty text, while the market's own prices go on showing.
    SetLobby({}, {0, 1});
    RunFrame();
    for (const Kind kind : kinds)
        EXPECT_FALSE(GetButton(kind).IsEnabled()) << int(kind);
    EXPECT_TRUE(GetButton(Kind::BucketQuantity).GetText().IsEmpty()) << "no offer to show";
    EXPECT_THAT(GetDrawnTexts(), ::testing::IsSupersetOf({"460", "230", "4.60"}));
}

/// A game on "Crossing" with the interface at the least size that the screens are laid out for, and the orders that
/// send the user's commands, as the game program gives them.
class NPCScreenGameTest : public ScriptedGame
{
protected:
    // Turns the pirates' switch into a whole game start and hands it to the constructor below, so
    // that both ways of building the fixture share one order of setup.
    explicit NPCScreenGameTest(Size screenSize = Size{1280, 720}, bool arePiratesActive = true)
        : NPCScreenGameTest(screenSize, MakePiratesStart(arePiratesActive))
    {}

    // The interface is started and given its orders before the game starts, and the HUD's windows
    // are created only afterwards, from the running game. The three frames at the end let the
    // windows settle before a test looks for their areas.
    NPCScreenGameTest(Size screenSize, const GameStart& start) : ScriptedGame(screenSize)
    {
        // The data's fonts, so that the pictures show every text.
        FontSystem::Get().LoadFonts();
        UserInterface::Get().Start(GetGame(), GetView());
        // The orders member is already built here, as members are initialised before the body
        // runs. The interface receives only its address, so the destructor has to clear it again.
        UserInterface::Get().SetOrders(&orders);
        StartGame(start);
        HUD::Get().CreateChildWindows(GetGame());
        MainWindow::Get().AddChild(HUD::Get());
        RunFrames(3);
    }

    // Undoes the constructor from the end: the HUD leaves the main window before its child windows
    // are destroyed, and the interface forgets the orders before the member itself goes.
    ~NPCScreenGameTest() override
    {
        MainWindow::Get().RemoveChild(HUD::Get());
        HUD::Get().DestroyChildWindows();
        UserInterface::Get().SetOrders(nullptr);
        UserInterface::Get().Stop();
    }

    // Static because it is called in the arguments of a delegating constructor, when no object
    // exists yet. The option has to be set here, as the game starts inside that constructor.
    static GameStart MakePiratesStart(bool arePiratesActive)
    {
        GameStart start = MakeGameStart(1);
        start.galaxySetup.gameOptions.arePiratesActive = arePiratesActive;
        return start;
    }

    CommandOrders orders{GetGame(), Selection::Get()};
};

// Follows one raise from the click to the pirates' choice of target. The right click comes first,
// so that a bounty it placed by mistake could not hide behind the one that the left click places.
TEST_F(NPCScreenGameTest, ABountyPlacedInTheStepOfTheScreensFileTurnsThePiratesToItsTarget)
{
    HUD& hud = HUD::Get();
    hud.OpenScreen(InGameScreenId::NPC, NPCScreenPage::Pirates);
    RunFrame();
    PirateChangeBountyWindow& line = hud.GetScreen<NPCScreen>()->GetPirateTab().GetBountyWindow().GetLine(0);
    // The first of the other lines belongs to player 1, the only opponent; the checks below name
    // that player by index and rely on this.
    ASSERT_EQ(line.GetPlayerIndex(), 1);
    ScreenButton& button = line.GetButton();
    EXPECT_EQ(button.GetText(), u"+100");

    const PlayerSystem& players = GetGalaxy().GetPlayerSystem();
    // This refers to the bounties inside player 0's economy, so reading it again after the clicks
    // gives the new amounts.
    const Bounty& placed = players.FindPlayer(0)->GetIPlayer()->GetEconomy().GetBounty();
    const float before = placed.GetAmountOnPlayer(1, false);
    Click(button.GetArea().GetCenter(), MouseButton::Right);
    RunFrames(5);
    EXPECT_EQ(placed.GetAmountOnPlayer(1, false), before) << "a right click places nothing";

    Click(button.GetArea().GetCenter());
    // The click only sends a command, which runs in a later tick, so some frames must pass before
    // the amount is read.
    RunFrames(5);
    EXPECT_EQ(placed.GetAmountOnPlayer(1, false), before + 100.0f);
    EXPECT_EQ(GetGalaxy().GetPirateRaidSystem().GetTargetPlayer(), players.FindPlayer(1));
}

/// The market's commands that have run, each as "action resource value".
std::vector<std::string> GetExecutedMarketCommands(const CommandSystem& commands)
{
    // Only clumps that have run are visited, so a command still waiting is left out. The list
    // keeps the order in which they ran; buying 2.9 of metal gives "3 1 2.9".
    std::vector<std::string> executed;
    for (int clump = 0; clump < commands.GetExecutedClumpCount(); ++clump)
        for (const auto& command : commands.GetClump(clump).commands)
            if (command->GetId() == CommandId::ChangeMarket)
            {
                // The check of the id just above is what makes this cast valid.
                const auto& change = static_cast<const ChangeMarketCommand&>(*command);
                char line[64];
                // The %g format keeps six digits, so the float nearest to 2.9 prints as "2.9" and
                // the expected strings stay short.
                std::snprintf(line, sizeof(line), "%d %d %g", change.GetAction(), change.GetResource(),
                              double(change.GetValue()));
                executed.emplace_back(line);
            }
    return executed;
}

TEST_F(NPCScreenGameTest, TheMarketTabsButtonsSendTheStepsOfTheScreensFileAndARightClickLowersTheOffer)
{
    // A buy step of 2.9: the button shows 2 and the command carries 2.9.
    std::string changed = ReadWholeFile("Window/NPCScreen.window");
    // The inner search finds the buy button's block and the outer one the first small amount after
    // it, since other blocks use the same key. If either is missing the position is npos, and the
    // replace throws instead of changing the wrong line.
    const std::size_t buy = changed.find("smallAmount", changed.find("\t\tbuyButtonPressAmount"));
    changed.replace(buy, std::string("smallAmount 100.000000").size(), "smallAmount 2.900000");
    WriteWholeFile("Window/NPCScreen.window", changed);
    // The definitions are held in memory, so the edited file counts only once it is read again,
    // and that has to happen before the screen is opened.
    WindowDefs::Get().ReloadWindowDef(NPCScreen::windowDefName);

    HUD& hud = HUD::Get();
    hud.OpenScreen(InGameScreenId::NPC, NPCScreenPage::Market);
    RunFrame();
    MarketResourceWindow& metal = hud.GetScreen<NPCScreen>()->GetMarketTab().GetResourceWindow(ResourceType::Metal);
    using Kind = MarketResourceWindow::ButtonKind;
    EXPECT_EQ(metal.GetButton(Kind::Buy).GetText(), u"Buy 2");

    Click(metal.GetButton(Kind::Buy).GetArea().GetCenter());
    // A right click on the Sell button sells the same step of 100 as a left click would. Only on
    // the offer's button, in the next click, does it turn the sign, giving -100.
    Click(metal.GetButton(Kind::Sell).GetArea().GetCenter(), MouseButton::Right);
    Click(metal.GetButton(Kind::BucketQuantity).GetArea().GetCenter(), MouseButton::Right);
    // Shift stays down through the click on the price button, so the 0.25 in the last expected
    // command is the step that this button takes with the key held.
    PressKey(Key::LeftShift);
    EXPECT_EQ(metal.GetButton(Kind::Sell).GetText(), u"Sell 1000") << "the large step at once";
    Click(metal.GetButton(Kind::BucketPrice).GetArea().GetCenter());
    ReleaseKey(Key::LeftShift);
    // The four commands were sent one after the other without frames between them; these frames
    // run them, and the expected list is in the order of the clicks.
    RunFrames(5);
    // Buy 3, sell 2, the offer's amount 0 and its price 1.
    EXPECT_THAT(GetExecutedMarketCommands(GetGame().GetCommands()),
                ElementsAre("3 1 2.9", "2 1 100", "0 1 -100", "1 1 0.25"));
}

TEST_F(NPCScreenGameTest, AGiftOfAHundredCreditsFromAPlayerHoldingFiftyGivesWhatItHolds)
{
    HUD& hud = HUD::Get();
    hud.OpenScreen(InGameScreenId::Players, InGameScreenPage::OfPlayer(1));
    RunFrame();
    PlayerTradeResourceButton& credits =
        hud.GetScreen<PlayerScreen>()->FindPage(1)->GetTradeResourcesWindow().GetButton(ResourceType::Credits);
    // The test means something only while the button asks for more than the giver holds, here 100
    // against 50.
    ASSERT_EQ(credits.GetStep(), 100.0f);
    PlayerSystem& players = GetGalaxy().GetPlayerSystem();
    IPlayer& giver = *players.FindPlayer(0)->GetIPlayer();
    IPlayer& taker = *players.FindPlayer(1)->GetIPlayer();
    // Adding the difference sets the credits to 50 whatever the game start gave; the amount is
    // negative when the player holds more.
    giver.GetEconomy().AddResource(ResourceType::Credits, 50.0f - giver.GetEconomy().GetResource(ResourceType::Credits),
                                   ResourceChangeContext::Invalid);
    Click(credits.GetArea().GetCenter());
    RunFrames(5);
    // The totals are kept by resource and by the reason for the change, so other changes of the
    // credits during the five frames do not disturb the figure, as they would when comparing
    // balances.
    const ResourceChangeTotals& given = giver.GetStats().GetResourceChangeTotals();
    EXPECT_EQ(given.GetCell(ResourceType::Credits, ResourceChangeContext::LostToPlayerTransfer), 50.0f)
        << "not the hundred that the command asked for";
    EXPECT_EQ(taker.GetStats().GetResourceChangeTotals().GetCell(ResourceType::Credits,
                                                                 ResourceChangeContext::GainedFromPlayerTransfer),
              50.0f);
}

// Trades once through the quick market, saves the game as a recording, plays it back and compares
// the checksum of each tick. A trade that changed the market outside the command system would be
// absent from the playback and make the sums differ.
TEST_F(NPCScreenGameTest, TheQuickMarketTradesThroughCommandsAndAPlaybackOfTheGameAgrees)
{
    // The game starts again, summed in full at every tick, so that its playback compares all that it holds.
    Settings::Get().SetInt(SettingKey::CalculateCheckSumTickFrequency, 1);
    // Both settings have to be in place before StartGame, as the fixture's constructor has already
    // started a game without them.
    Settings::Get().SetInt(SettingKey::CalculateCheckSumDetail, int(CheckSumDetail::Full));
    StartGame(MakeGameStart(1));
    Settings::Get().SetBool(SettingKey::ShowQuickNPCWindow, true);
    HUD& hud = HUD::Get();
    RunFrame();
    QuickMarketWindow& quick = *hud.GetWindow<QuickMarketWindow>();
    ASSERT_TRUE(quick.IsVisible());
    QuickMarketResourceWindow& crystal = quick.GetResourceWindow(ResourceType::Crystal);
    const Market::ResourceState& state = *GetGalaxy().GetMarket().FindState(ResourceType::Crystal);
    // The sell button shows what selling a step earns, the buy button what buying one costs.
    EXPECT_EQ(crystal.GetSellButton().GetText(),
              FormatNumber(NumberStyle::NoDecimals, float(double(state.GetSellPrice()) * 100.0)));
    PressKey(Key::LeftShift);
    EXPECT_EQ(crystal.GetSellButton().GetStep(), 1000.0f);
    ReleaseKey(Key::LeftShift);

    CommandSystem& commands = GetGame().GetCommands();
    // Kept as a baseline, so that the check below counts only the commands that the two clicks
    // send.
    const int sent = commands.GetSentCount(CommandId::ChangeMarket);
    Click(crystal.GetBuyButton().GetArea().GetCenter());
    Click(crystal.GetSellButton().GetArea().GetCenter());
    RunFrames(5);
    EXPECT_EQ(commands.GetSentCount(CommandId::ChangeMarket), sent + 2);
    EXPECT_THAT(GetExecutedMarketCommands(commands), ElementsAre("3 2 100", "2 2 100"));

    ASSERT_TRUE(GetGame().GetSaves().SaveGame(SavedGameKind::RecordSinglePlayer, u"Traded", false));
    // The sums are copied out before the playback starts, because the recorder they come from
    // belongs to the same game object that is about to start again.
    const std::vector<std::uint32_t> recorded(GetGame().GetRecorder().GetTickCheckSums().begin(),
                                              GetGame().GetRecorder().GetTickCheckSums().end());
    StartGame({.savedGameKind = SavedGameKind::RecordSinglePlayer, .savedGameName = DynamicString(u"Traded")});
    // If the save opened as an ordinary game, the loop below would have no recorded ticks to go
    // through.
    ASSERT_TRUE(GameModeSystem::Get().IsPlayback());
    std::vector<std::uint32_t> replayed;
    while (GetGame().GetRecorder().GetPlaybackTicksRemaining() > 0)
    {
        // The sum is taken before the update, so each entry describes the state ahead of its tick
        // and the entries line up with the recorded ones. Comparing whole vectors also fails when
        // the playback has more or fewer ticks than the recording.
        replayed.push_back(GetGame().GetSyncMonitor().GetCheckSum());
        GetGame().Update();
    }
    EXPECT_EQ(replayed, recorded);
}

TEST_F(NPCScreenGameTest, TheQuickRaiseBidsOnTheHighestEnemyAndALostPlayerHasEveryQuickButtonDisabled)
{
    Settings::Get().SetBool(SettingKey::ShowQuickNPCWindow, true);
    RunFrame();
    // The raise button shows only while the pirates are active, so this is settled before the
    // button is looked for.
    ASSERT_NE(GetGalaxy().GetPirateRaidSystem().GetState(), PirateRaidSystem::State::Inactive);
    QuickMarketWindow& quick = *HUD::Get().GetWindow<QuickMarketWindow>();
    ScreenButton& raise = quick.GetPirateWindow().GetButton();
    ASSERT_TRUE(raise.IsVisible()) << "while pirates raid";
    EXPECT_EQ(quick.GetPirateWindow().GetButton().GetTargetPlayer(), 1) << "the one enemy";
    // Unlike the buttons of the pirate tab, which show the step as "+100", this one shows the
    // bounty that already lies on its target.
    EXPECT_EQ(raise.GetText(), u"0");

    Click(raise.GetArea().GetCenter());
    RunFrames(5);
    EXPECT_EQ(GetGalaxy().GetPlayerSystem().GetTotalBountyOnPlayer(1, false), 100.0f) << "the bounty's small step";
    EXPECT_EQ(raise.GetText(), u"100");

    // The defeat is set directly on the player; the frame after it lets the quick window take the
    // new state over into its buttons.
    GetGalaxy().GetPlayerSystem().FindPlayer(0)->GetIPlayer()->SetDefeated();
    RunFrame();
    for (ResourceType resource : {ResourceType::Metal, ResourceType::Crystal})
    {
        EXPECT_FALSE(quick.GetResourceWindow(resource).GetBuyButton().IsEnabled());
        EXPECT_FALSE(quick.GetResourceWindow(resource).GetSellButton().IsEnabled());
    }
    EXPECT_FALSE(raise.IsEnabled());
}

TEST_F(NPCScreenGameTest, AClickBesideTheScreenClosesItUnlessItFallsInTheQuickMarketWindow)
{
    HUD& hud = HUD::Get();
    hud.OpenScreen(InGameScreenId::NPC, NPCScreenPage::Pirates);
    RunFrame();
    // The quick market window reaches past the screen's right edge.
    const Rectangle quick = hud.GetWindow<QuickMarketWindow>()->GetArea();
    // An empty area would have a centre that lies in no window, and the click would then test
    // something else.
    ASSERT_GT(quick.GetWidth(), 0);
    Click(quick.GetCenter());
    EXPECT_TRUE(hud.GetScreen<NPCScreen>()->IsVisible());

    const Rectangle& screen = hud.GetScreen<NPCScreen>()->GetArea();
    // Twenty pixels left of the screen's edge and 300 below its top: beside the screen, and on the
    // side away from the quick market window.
    Click(Point{screen.left - 20, screen.top + 300});
    EXPECT_FALSE(hud.GetScreen<NPCScreen>()->IsVisible());
}

/// The same game with the pirates left out.
class NPCScreenWithoutPiratesTest : public NPCScreenGameTest
{
protected:
    // The choice is made through a fixture of its own because the base constructor already starts
    // the game, too early for a test body to change the option.
    NPCScreenWithoutPiratesTest() : NPCScreenGameTest(Size{1280, 720}, false) {}
};

TEST_F(NPCScreenWithoutPiratesTest, TheQuickPiratePartHidesItsRaiseAndTheMarketTradesOn)
{
    Settings::Get().SetBool(SettingKey::ShowQuickNPCWindow, true);
    RunFrame();
    // Confirms that the option from the game start has reached the raid system, before the window
    // is judged by it.
    ASSERT_EQ(GetGalaxy().GetPirateRaidSystem().GetState(), PirateRaidSystem::State::Inactive);
    QuickMarketWindow& quick = *HUD::Get().GetWindow<QuickMarketWindow>();
    EXPECT_FALSE(quick.GetPirateWindow().GetButton().IsVisible());
    EXPECT_EQ(quick.GetPirateWindow().GetTimeBarFraction(), 1.0f) << "no countdown";
    EXPECT_TRUE(quick.GetResourceWindow(ResourceType::Metal).GetSellButton().IsEnabled());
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
    // The selection was changed directly, so the HUD is told of it here; the next frame then gives
    // the grid the home planet's actions.
    hud.OnSelectionChanged();
    RunFrame();
    const UserInputGrid& grid = hud.GetWindow<BottomWindow>()->GetGridWindow().GetGrid();
    // The position is kept as a plain point, because the same spot is clicked twice: once with the
    // screen over it and once without.
    const Point frigatePage = grid.GetSlot(Point{0, 1}).area.GetCenter();
    ASSERT_EQ(grid.GetSlot(Point{0, 1}).leftClickAction, UserInputID::OpenFrigateManagement0);

    hud.OpenScreen(InGameScreenId::NPC, NPCScreenPage::Pirates);
    RunFrame();
    // The test depends on the two overlapping: if the slot lay outside the screen, the click would
    // not show who gets it.
    ASSERT_TRUE(hud.GetScreen<NPCScreen>()->GetArea().ContainsStrictly(frigatePage));
    Click(frigatePage);
    EXPECT_TRUE(hud.GetScreen<NPCScreen>()->IsVisible());
    // Had the click gone through to the grid, the frigates' page would have opened and the slots
    // would hold other actions.
    EXPECT_EQ(grid.GetSlot(Point{0, 1}).leftClickAction, UserInputID::OpenFrigateManagement0) << "the grid's page";

    // With the screen closed the same click reaches the grid.
    hud.CloseScreens(true);
    // The frame after the closing lets the bottom bar be itself again before the same point is
    // clicked.
    RunFrame();
    Click(frigatePage);
    EXPECT_EQ(grid.GetSlot(Point{0, 0}).leftClickAction, UserInputID::BuildFrigate0);
}

/// The graph lays its axes and a grid over its lines: the shift's axis up the left of the lines' area and the time's
/// along its bottom, in the accent, and a faint line at each quarter of the shift.
TEST_F(NPCScreenGameTest, ThePriceGraphShowsItsAxesAndTheQuartersOfTheShift)
{
    HUD& hud = HUD::Get();
    hud.OpenScreen(InGameScreenId::NPC, NPCScreenPage::Market);
    RunFrames(3);
    // The recorded frame is painted into a bitmap, so that single pixels can be read.
    const Bitmap frame = PaintFrame(devices.graphics.GetFrame(), {1280, 720});
    // The lines' area of the data lies 12 pixels in from each edge of the graph's window.
    const Rectangle window = hud.GetScreen<NPCScreen>()->GetMarketTab().GetGraphWindow().GetArea();
    const Rectangle lines = {window.left + 12, window.top + 12, window.right - 12, window.bottom - 12};
    // The accent is recognised by low red with high green and blue, with bounds loose enough to
    // bear some blending with what lies beneath.
    const auto isAccent = [&](int x, int y) {
        const Pixel& pixel = frame.At(x, y);
        return pixel.red < 160 && pixel.green > 180 && pixel.blue > 200;
    };
    // Clear of the time's marks, which stand at each fifth of the width.
    const int x = (lines.left + lines.right) / 2 + 7;
    // Pixel rows count downwards, so a higher shift is a smaller y: between a top of 200 and a
    // bottom of 400, three quarters lie at 400 - 150 = 250.
    const int threeQuarters = lines.bottom - (lines.bottom - lines.top) * 3 / 4;
    // Ten pixels below the quarter's line, so that the pixel belongs to the axis and not to the
    // line that meets it there.
    EXPECT_TRUE(isAccent(lines.left, threeQuarters + 10)) << "the shift's axis";
    // The bottom edge is the first row past the area, so its last row is one higher.
    EXPECT_TRUE(isAccent(x, lines.bottom - 1)) << "the time's axis";
    // The grid's line is too faint for the accent's bounds, so its row is compared with one three
    // pixels below it in the same column, which has much the same background.
    const auto brightness = [&](int y) { return frame.At(x, y).green + frame.At(x, y).blue; };
    EXPECT_GT(brightness(threeQuarters), brightness(threeQuarters + 3) + 40) << "three quarters of the shift";
}

TEST_F(NPCScreenGameTest, TakesAPictureOfTheMarketTabWithItsGraphAndTheQuickMarketWindowForTheDocs)
{
    Settings::Get().SetBool(SettingKey::ShowQuickNPCWindow, true);
    // Twenty samples of the market's drift, and an offer of the local player's.
    while (GameClock::Get().GetTick() < 10000)
        GetGame().Update();
    HUD& hud = HUD::Get();
    hud.OpenScreen(InGameScreenId::NPC, NPCScreenPage::Market);
    RunFrame();
    MarketResourceWindow& metal = hud.GetScreen<NPCScreen>()->GetMarketTab().GetResourceWindow(ResourceType::Metal);
    // The click puts up an offer, and the cursor then rests on the price button, so that its card
    // is open when the picture is taken.
    Click(metal.GetButton(MarketResourceWindow::ButtonKind::BucketQuantity).GetArea().GetCenter());
    MoveCursor(metal.GetButton(MarketResourceWindow::ButtonKind::BucketPrice).GetArea().GetCenter());
    RunFrames(5);
    ASSERT_TRUE(DetailedInfoCardWindow::Get().IsVisible()) << "the asking price's card";
    ASSERT_GT(GetGalaxy().GetMarketStats().GetSampleCount(), 10);

    GraphicsDevice* graphics = D3D9Device::Get().GetGraphics();
    ASSERT_NE(graphics, nullptr);
    // Starts a new frame and renders the game once into it, so that the saved picture holds one
    // complete drawing.
    graphics->BeginFrame();
    GetGame().Render(false);
    ASSERT_TRUE(graphics->SaveScreenshot(u"npc-screen-market.bmp"));
    KeepPictureForTheDocs("npc-screen-market.bmp");

    // The screen has to close first, or it would stand in the picture of the quick market window
    // as well.
    hud.CloseScreens(true);
    MoveCursor(hud.GetWindow<QuickMarketWindow>()
                   ->GetResourceWindow(ResourceType::Crystal)
                   .GetSellButton()
                   .GetArea()
                   .GetCenter());
    RunFrames(5);
    ASSERT_TRUE(hud.GetWindow<QuickMarketWindow>()->IsVisible());
    graphics->BeginFrame();
    GetGame().Render(false);
    ASSERT_TRUE(graphics->SaveScreenshot(u"quick-market.bmp"));
    KeepPictureForTheDocs("quick-market.bmp");
}

TEST_F(NPCScreenGameTest, ThePirateTabPaintsItsPortraitAndTargetBackdropAtTheirOwnSizesCentredOnTheirAreas)
{
    HUD::Get().OpenScreen(InGameScreenId::NPC, NPCScreenPage::Pirates);
    RunFrame();
    // The areas below are given relative to the tab's corner, so they hold wherever the screen
    // stands in the window.
    const Point tab = HUD::Get().GetScreen<NPCScreen>()->GetPirateTab().GetArea().GetTopLeft();
    // A fresh frame, so that the drawings found below come from a single run and are not counted
    // twice.
    devices.graphics.BeginFrame();
    RunFrame();
    // As on a player's page: the frame of 200 x 200 fills its area at (16, 16), the raiders' portrait of 140 x 164
    // stands in the middle of its area of 184 x 184 at (24, 24).
    const Rectangle frame = {16, 16, 216, 216};
    EXPECT_THAT(GetDrawnAreasInside(devices.graphics.GetFrame(), "ScreenPortraits", tab, frame),
                ElementsAre(frame, frame));
    // The portrait's area has its centre at 24 + 92 = 116 in both directions. Half of 140 x 164 to
    // each side gives 46 to 186 across and 34 to 198 down.
    EXPECT_THAT(GetDrawnAreasInside(devices.graphics.GetFrame(), "PlayerPictures", tab, frame),
                ElementsAre(Rectangle{46, 34, 186, 198}));
    // The target window's backdrop is as big as its area.
    const Rectangle target = {232, 96, 784, 216};
    EXPECT_THAT(GetDrawnAreasInside(devices.graphics.GetFrame(), "ScreenPortraits", tab, target), ElementsAre(target));

    // A bounty makes the one enemy the pirates' target, whose small portrait of 84 x 96 stands in the middle of its
    // area of 112 x 104 at (8, 8) in the window.
    NPCScreen& screen = *HUD::Get().GetScreen<NPCScreen>();
    Click(screen.GetPirateTab().GetBountyWindow().GetLine(0).GetButton().GetArea().GetCenter());
    RunFrames(5);
    ASSERT_EQ(GetGalaxy().GetPirateRaidSystem().GetTargetPlayer(), GetGalaxy().GetPlayerSystem().FindPlayer(1));
    // The click leaves the cursor on the raise button, whose card hangs over the target window, so
    // the cursor is moved away before the drawings are collected.
    MoveCursor(screen.GetPirateTab().GetCountdownWindow().GetArea().GetCenter());
    devices.graphics.BeginFrame();
    RunFrame();
    // The area starts at (232 + 8, 96 + 8) = (240, 104) and has its centre at (296, 156). Half of
    // 84 x 96 to each side gives 254 to 338 across and 108 to 204 down.
    EXPECT_THAT(GetDrawnAreasInside(devices.graphics.GetFrame(), "PlayerPictures", tab, target),
                ElementsAre(Rectangle{254, 108, 338, 204}));
}

TEST_F(NPCScreenGameTest, TakesAPictureOfThePirateTabWithTheBountiedPlayerWantedForTheDocs)
{
    while (GameClock::Get().GetTick() < 6000)
        GetGame().Update();
    HUD& hud = HUD::Get();
    hud.OpenScreen(InGameScreenId::NPC, NPCScreenPage::Pirates);
    RunFrame();
    ScreenButton& button = hud.GetScreen<NPCScreen>()->GetPirateTab().GetBountyWindow().GetLine(0).GetButton();
    Click(button.GetArea().GetCenter());
    RunFrames(5);
    // The cursor still rests on the button after the click, which is what opens the card.
    ASSERT_TRUE(DetailedInfoCardWindow::Get().IsVisible()) << "the bounty's card";
    // The card hangs over the wanted player, who shows once the cursor leaves the button.
    MoveCursor(hud.GetScreen<NPCScreen>()->GetPirateTab().GetCountdownWindow().GetArea().GetCenter());
    ASSERT_EQ(GetGalaxy().GetPirateRaidSystem().GetTargetPlayer(), GetGalaxy().GetPlayerSystem().FindPlayer(1));

    GraphicsDevice* graphics = D3D9Device::Get().GetGraphics();
    ASSERT_NE(graphics, nullptr);
    graphics->BeginFrame();
    GetGame().Render(false);
    ASSERT_TRUE(graphics->SaveScreenshot(u"npc-screen-pirates.bmp"));
    KeepPictureForTheDocs("npc-screen-pirates.bmp");
}

/// The local human and four computer players, each on a team of its own, on the medium random map.
class BountyWindowPictureTest : public NPCScreenGameTest
{
protected:
    // The five players need a start of their own, as the base constructor starts the game with
    // whatever it is handed.
    BountyWindowPictureTest() : NPCScreenGameTest(Size{1280, 720}, MakeFivePlayerStart()) {}

    static GameStart MakeFivePlayerStart()
    {
        GameStart start = MakeGameStart(2);
        start.galaxySetup.scenarioFileName = u"Random-Medium";
        // Slot 0 is left as MakeGameStart filled it, for the local player. Slots 1 to 4 take their
        // own index as the team, so that no two of the computers are allied.
        for (int slot = 1; slot < 5; ++slot)
        {
            PlayerSetupSlot& computer = start.playerSetup.slots[slot];
            computer.status = PlayerSetupSlotStatus::AI;
            computer.teamIndex = slot;
        }
        return start;
    }
};

TEST_F(BountyWindowPictureTest, TakesAPictureOfTheBountyWindowAloneForTheDocs)
{
    GetGalaxy().GetPlayerSystem().GetActivePlayer()->GetIPlayer()->SetName(u"Admiral Vey");
    while (GameClock::Get().GetTick() < 3000)
        GetGame().Update();
    HUD& hud = HUD::Get();
    hud.OpenScreen(InGameScreenId::NPC, NPCScreenPage::Pirates);
    RunFrame();
    PirateBountyWindow& bounties = hud.GetScreen<NPCScreen>()->GetPirateTab().GetBountyWindow();
    // Two raises on the first line and one on the third, so the lines in the picture show
    // different bounties; at a step of 100 they ask for 200 and 100.
    Click(bounties.GetLine(0).GetButton().GetArea().GetCenter());
    Click(bounties.GetLine(0).GetButton().GetArea().GetCenter());
    Click(bounties.GetLine(2).GetButton().GetArea().GetCenter());
    // Away from the buttons, so that no card covers the lines.
    MoveCursor(hud.GetScreen<NPCScreen>()->GetPirateTab().GetCountdownWindow().GetArea().GetCenter());
    RunFrames(10);
    ASSERT_TRUE(bounties.GetLine(3).IsVisible()) << "the other four players";

    devices.graphics.BeginFrame();
    GetGame().Render(false);
    const Bitmap frame = devices.graphics.Paint();
    // The picture keeps a border of 8 pixels of the frame around the window, so the window has to
    // stand at least that far inside the frame.
    constexpr int margin = 8;
    const Rectangle area = bounties.GetArea();
    Bitmap picture({area.GetWidth() + 2 * margin, area.GetHeight() + 2 * margin});
    for (int y = 0; y < picture.GetSize().height; ++y)
    {
        // Pixel (0, 0) of the picture comes from 8 pixels left of and above the window's corner,
        // and the window itself begins at (8, 8).
        for (int x = 0; x < picture.GetSize().width; ++x)
            picture.At(x, y) = frame.At(area.left - margin + x, area.top - margin + y);
    }
    ASSERT_TRUE(SaveScreenshotFile(u"bounty-window.bmp", picture));
    KeepPictureForTheDocs("bounty-window.bmp");
}

} // namespace
} // namespace Velk
