/*
 * Checks the screen over players at two depths. One fixture puts the screen over a lobby made from
 * a PlayerSetup and asks its tabs and pages directly; the other starts a whole game and opens the
 * screen through the HUD, so that clicks become offers which computer players answer in later
 * ticks. Results are read from the windows, from the player system or from the texts and quads of
 * a drawn frame, which is why a frame is run before the drawing is examined. Waits for an answer
 * end at a tick limit, so a missing answer fails the test instead of hanging it.
 */
#include "engine/foundation/text/Utf.h"
#include "engine/media/device/D3D9Device.h"
#include "engine/media/fonts/FontSystem.h"
#include "engine/ui/definitions/StringId.h"
#include "engine/ui/windows/MainWindow.h"
#include "game/ai/diplomacy/PlayerDiplomacyAI.h"
#include "game/ai/diplomacy/QuestManager.h"
#include "game/ai/player/PlayerAI.h"
#include "game/entity/Entity.h"
#include "game/galaxy/Galaxy.h"
#include "game/galaxy/systems/PlayerSystem.h"
#include "game/hud/interface/UserInterface.h"
#include "game/hud/root/HUD.h"
#include "game/infocards/DetailedInfoCardWindow.h"
#include "game/net/commands/CommandSystem.h"
#include "game/player/IPlayer.h"
#include "game/player/alliance/PlayerAlliance.h"
#include "game/player/quests/IQuest.h"
#include "game/player/quests/IQuestDefinition.h"
#include "game/player/rankings/PlayerRanking.h"
#include "game/player/setup/PlayerSetup.h"
#include "game/rules/GameClock.h"
#include "game/screens/players/PlayerScreen.h"
#include "game/view/colors/HUDColor.h"
#include "tests/support/DrawingTest.h"
#include "tests/support/KeptPictures.h"
#include "tests/support/PlayersTest.h"
#include "tests/support/ScriptedGame.h"
#include "tests/support/ScriptedInterface.h"

#include <gmock/gmock.h>

#include <cmath>
#include <cstdio>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Velk
{
namespace
{

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::Not;

/// The screen over players of a lobby in which the local player holds slot 3, with others in slots 0 and 5; slot 1
/// waits for a friend and slot 2 is closed.
class PlayerScreenTest : public PlayersTest, public ScriptedInterface
{
protected:
    PlayerScreenTest()
    {
        StartInterface();
        HUDColor::Get().Load();
        AddPlayers();
        PlayerSetup setup;
        setup.slots[0].status = PlayerSetupSlotStatus::AI;
        setup.slots[1].status = PlayerSetupSlotStatus::AvailableForFriend;
        setup.slots[2].status = PlayerSetupSlotStatus::Closed;
        setup.slots[3].status = PlayerSetupSlotStatus::Human;
        setup.slots[5].status = PlayerSetupSlotStatus::AI;
        // The players must have been added by now, and the tabs are created after this, since the
        // active player decides which tab comes first.
        GetGalaxy().GetPlayerSystem().SetActivePlayerFromSetup(setup);
        // Player 0 alone is put under computer control. Slot 5 has the AI status too but is left
        // without it, so the tests below can use player 5 as one who is no computer.
        GetPlayer(0).GetAI().SetPlayerAIControlActive(true);
        MainWindow::Get().AddChild(screen);
        screen.CreatePlayerTabs();
        screen.Show();
    }

    // The screen is a member and dies with the fixture, so it leaves the main window before that.
    ~PlayerScreenTest() override { MainWindow::Get().RemoveChild(screen); }

    std::vector<int> GetTabPlayers() const
    {
        std::vector<int> players;
        for (int k = 0; k < screen.GetTabCount(); ++k)
            players.push_back(screen.GetPage(k).GetPlayerIndex());
        return players;
    }

    // Declared before the screen, whose constructor takes it, and therefore destroyed after it.
    CommandSystem commands;
    PlayerScreen screen{GetGalaxy(), commands};
};

TEST_F(PlayerScreenTest, TheLocalPlayersTabComesFirstAndOpenThenTheOccupiedSlotsInOrder)
{
    EXPECT_THAT(GetTabPlayers(), ElementsAre(3, 0, 5));
    EXPECT_EQ(screen.GetShownPlayerIndex(), 3);

    // Tab 5 is opened first because it is not the default: a call that fell back to the local
    // player's tab would show 3.
    screen.SelectPlayerTab(5);
    screen.SelectPlayerTab(PlayerScreen::noPlayer);
    EXPECT_EQ(screen.GetShownPlayerIndex(), 5) << "no player keeps the open tab";
    screen.SelectPlayerTab(1);
    EXPECT_EQ(screen.GetShownPlayerIndex(), 5) << "a slot without a tab";

    GetGalaxy().GetPlayerSystem().SetActivePlayerIndex(PlayerScreen::noPlayer);
    screen.CreatePlayerTabs();
    EXPECT_EQ(screen.GetTabCount(), 0) << "no local player, no tabs";
}

TEST_F(PlayerScreenTest, AHighlightedTabCallsForAttentionUntilItIsOpenedOrClosedAndARebuildDropsIt)
{
    screen.HighlightPlayerTab(5);
    // Slot 1 has no tab. Were this highlight remembered, opening tab 5 could not clear it and the
    // check after that would fail.
    screen.HighlightPlayerTab(1);
    EXPECT_TRUE(screen.HasHighlightedPlayerTab());
    screen.SelectPlayerTab(5);
    EXPECT_FALSE(screen.HasHighlightedPlayerTab()) << "opened";

    // Tab 5 is already open here, so it is leaving the tab for player 0 that must end the
    // highlight.
    screen.HighlightPlayerTab(5);
    screen.SelectPlayerTab(0);
    EXPECT_FALSE(screen.HasHighlightedPlayerTab()) << "closed";

    screen.HighlightPlayerTab(5);
    screen.CreatePlayerTabs();
    EXPECT_FALSE(screen.HasHighlightedPlayerTab()) << "rebuilt";
}

TEST_F(PlayerScreenTest, TheOwnPageShowsTheRanksAndAnotherPageTheDealingsWithThatPlayer)
{
    PlayerRanking& ranking = GetPlayer(3).GetRanking();
    // The four numbers differ, so a drawn 2 or 7 cannot be a lowestNumber shown in place of the
    // rank.
    ranking.GetInfo(PlayerRankingType::Military).number = 2;
    ranking.GetInfo(PlayerRankingType::Military).lowestNumber = 4;
    ranking.GetInfo(PlayerRankingType::CreditIncome).number = 7;
    ranking.GetInfo(PlayerRankingType::CreditIncome).lowestNumber = 9;
    RunFrame();
    PlayerTabContentWindow& own = *screen.FindPage(3);
    EXPECT_TRUE(own.GetRankingWindow().IsVisible());
    EXPECT_FALSE(own.GetGoToWarWindow().IsVisible());
    EXPECT_THAT(GetDrawnTexts(), Contains("2"));
    EXPECT_THAT(GetDrawnTexts(), Contains("7"));

    screen.SelectPlayerTab(5);
    RunFrame();
    PlayerTabContentWindow& other = *screen.FindPage(5);
    EXPECT_FALSE(other.GetRankingWindow().IsVisible());
    EXPECT_TRUE(other.GetAllianceWindow(AllianceType::CeaseFire).IsVisible());
    EXPECT_THAT(GetDrawnTexts(), Contains("Offer Cease-Fire"));
    EXPECT_TRUE(other.GetAllianceWindow(AllianceType::CeaseFire).GetButton().IsEnabled());
    EXPECT_FALSE(other.GetAllianceWindow(AllianceType::PeaceTreaty).GetButton().IsEnabled()) << "no cease fire yet";
    EXPECT_FALSE(other.GetGoToWarWindow().GetButton().IsEnabled()) << "no treaty to break";
}

TEST_F(PlayerScreenTest, AComputersHappinessShowsAsAPercentageAndABarWhereAHumanShowsNone)
{
    PlayerDiplomacyAI& diplomacy = GetPlayer(0).GetAI().GetDiplomacy();
    // The happiness is kept per player, so the infos get their size before the entry for player 3
    // is written.
    diplomacy.ResizePlayerInfos(normalPlayerCount);
    diplomacy.SetHappiness(3, 0.5f);
    screen.SelectPlayerTab(0);
    RunFrame();
    PlayerHappinessWindow& happiness = screen.FindPage(0)->GetHappinessWindow();
    EXPECT_THAT(GetDrawnTexts(), Contains("50%"));
    // A bar 176 wide with an indicator 12 wide: the indicator's left edge stands 82 pixels in.
    const Rectangle bar = happiness.GetArea();
    // The bar starts 12 pixels into the window. The indicator can travel 176 - 12 = 164 pixels,
    // and half of that is 82.
    EXPECT_EQ(happiness.GetIndicatorArea(0.5f).left - bar.left, 12 + 82);
    EXPECT_EQ(happiness.GetIndicatorArea(0.0f).left - bar.left, 12);
    // When full, the left edge stands at 12 + 164 = 176 and the indicator's own 12 pixels bring
    // its right edge to 188, flush with the end of the bar.
    EXPECT_EQ(happiness.GetIndicatorArea(1.0f).right - bar.left, 12 + 176);

    screen.SelectPlayerTab(5);
    RunFrame();
    EXPECT_THAT(GetDrawnTexts(), Not(Contains("50%"))) << "player 5 is no computer here";
}

TEST_F(PlayerScreenTest, AComputersQuestShowsItsTitlePenaltyAndTheMinutesAndSecondsLeft)
{
    PlayerDiplomacyAI& diplomacy = GetPlayer(0).GetAI().GetDiplomacy();
    diplomacy.ResizePlayerInfos(normalPlayerCount);
    // The local player 3 is the receiver, so the quest belongs on the page of its giver, player 0.
    diplomacy.GetQuests().ForceQuest(3);
    const IQuest* quest = diplomacy.GetQuests().FindQuestForReceiver(3);
    ASSERT_NE(quest, nullptr);
    screen.SelectPlayerTab(0);
    RunFrame();
    const std::vector<std::string> texts = GetDrawnTexts();
    // The title is looked up through the quest's own definition, as the test does not fix which
    // quest is given.
    EXPECT_THAT(texts, Contains(ToUtf8(StringId(quest->GetDefinition().titleStringId).GetText())));
    char penalty[32];
    // The sign is dropped and the share rounded to a whole percent: a failure happiness of -0.1
    // reads "10%".
    std::snprintf(penalty, sizeof penalty, "%.0f%%", std::fabs(double(quest->GetFailureHappiness())) * 100.0);
    EXPECT_THAT(texts, Contains(std::string(penalty)));
    // Hours are dropped and the seconds floored.
    const int left = int(quest->GetTimeRemaining());
    char time[16];
    // For example, 3725 seconds leave 125 after the hour is dropped, which gives 2 minutes and 5
    // seconds: "02:05".
    std::snprintf(time, sizeof time, "%02d:%02d", left % 3600 / 60, left % 60);
    // In black on the time's own backdrop.
    EXPECT_TRUE(FindDrawnText(time)) << time;

    screen.SelectPlayerTab(5);
    RunFrame();
    EXPECT_FALSE(FindDrawnText(time)) << "player 5 is no computer and gives no quest";
}

/// A game of three on "Crucible" with the interface: the local user in slot 0 and computer players in slots 1 and 2,
/// for no computer makes pacts in a game of two.
class PlayerScreenDiplomacyTest : public ScriptedGame
{
protected:
    PlayerScreenDiplomacyTest() : ScriptedGame(Size{1280, 720})
    {
        // The data's fonts, so that the pictures show every text.
        FontSystem::Get().LoadFonts();
        UserInterface::Get().Start(GetGame(), GetView());
        GameStart start = MakeGameStart(1);
        start.galaxySetup.scenarioFileName = u"Crucible";
        // Slot 2 is filled by hand, which brings the game to the three players that pacts need.
        PlayerSetupSlot& third = start.playerSetup.slots[2];
        third.status = PlayerSetupSlotStatus::AI;
        third.teamIndex = 2;
        StartGame(start);
        HUD& hud = HUD::Get();
        // The HUD's windows are made for a started game, so this follows StartGame, and the HUD
        // goes into the main window once it has them.
        hud.CreateChildWindows(GetGame());
        MainWindow::Get().AddChild(hud);
        RunFrames(3);
    }

    ~PlayerScreenDiplomacyTest() override
    {
        // Undoes the constructor backwards: the HUD leaves the main window before its child
        // windows are destroyed, and the interface stops last.
        MainWindow::Get().RemoveChild(HUD::Get());
        HUD::Get().DestroyChildWindows();
        UserInterface::Get().Stop();
    }

    // The diplomacy as computer `index` sees it: SetHappiness(0, x) on the result sets how happy
    // that computer is with the local user.
    PlayerDiplomacyAI& DiplomacyOf(int index)
    {
        return GetGalaxy().GetPlayerSystem().FindPlayer(index)->GetIPlayer()->GetAI().GetDiplomacy();
    }
};

TEST_F(PlayerScreenDiplomacyTest, ACeaseFireOfferedOnTheScreenReachesTheComputerWhichAnswersByItsHappiness)
{
    struct Case
    {
        float happiness;
        int answeredState; ///< Mutual, or offered by nobody once the refusal withdraws the offer.
    };
    // The computer accepts a cease fire from a happiness of 0.45 on.
    const Case cases[] = {{0.9f, 0}, {0.2f, 3}};
    for (const int other : {1, 2})
    {
        // Computer 1 is at 0.9, above the threshold, and computer 2 at 0.2, below it, so a single
        // game covers both answers.
        const Case& c = cases[other - 1];
        DiplomacyOf(other).SetHappiness(0, c.happiness);
        HUD::Get().OpenScreen(InGameScreenId::Players, InGameScreenPage::OfPlayer(other));
        RunFrame();
        PlayerScreen& screen = *HUD::Get().GetScreen<PlayerScreen>();
        ScreenButton& button = screen.FindPage(other)->GetAllianceWindow(AllianceType::CeaseFire).GetButton();
        EXPECT_EQ(button.GetText(), u"Offer Cease-Fire");
        Click(button.GetArea().GetCenter());
        EXPECT_EQ(button.GetText(), u"Withdraw Cease-Fire offer") << "the pending command counts at once";

        const PlayerSystem& players = GetGalaxy().GetPlayerSystem();
        const int giveUp = GameClock::Get().GetTick() + 3000;
        // State 1 is the user's offer still waiting for an answer. If the 3000 ticks run out, the
        // state is still 1, which matches neither expected answer, so the check below fails.
        while (players.GetAllianceOfferState(other, AllianceType::CeaseFire) == 1 &&
               GameClock::Get().GetTick() < giveUp)
            RunFrame();
        EXPECT_EQ(players.GetAllianceOfferState(other, AllianceType::CeaseFire), c.answeredState) << c.happiness;
    }
}

TEST_F(PlayerScreenDiplomacyTest, BesideDeclareWarStandsNothingWhileNoCountdownRuns)
{
    HUD::Get().OpenScreen(InGameScreenId::Players, InGameScreenPage::OfPlayer(1));
    RunFrame();
    PlayerGoToWarWindow& war = HUD::Get().GetScreen<PlayerScreen>()->FindPage(1)->GetGoToWarWindow();
    // A hidden window would draw nothing and let the test pass without having checked anything.
    ASSERT_TRUE(war.IsVisibleInTree());
    // The strip of the war window to the right of its button, where the countdown would stand.
    const Rectangle beside = {war.GetButton().GetArea().right, war.GetArea().top, war.GetArea().right,
                              war.GetArea().bottom};
    devices.graphics.BeginFrame();
    RunFrame();
    for (const DrawnQuad& quad : GetDrawnQuads(devices.graphics.GetFrame()))
    {
        // Only quads lying wholly in the strip count. The window's backdrop also reaches under the
        // button, so it crosses the strip's left edge and is not taken for a countdown.
        const bool isInside = quad.area.left >= beside.left && quad.area.right <= beside.right &&
                              quad.area.top >= beside.top && quad.area.bottom <= beside.bottom;
        EXPECT_FALSE(isInside) << testing::PrintToString(quad);
    }
}

TEST_F(PlayerScreenDiplomacyTest, AWarThatEndsAPeaceTreatyCountsDownItsGracePeriodInTheFrameBesideDeclareWar)
{
    // Full happiness, so that the computer accepts both pacts the test needs before there is a
    // treaty to break.
    DiplomacyOf(1).SetHappiness(0, 1.0f);
    HUD::Get().OpenScreen(InGameScreenId::Players, InGameScreenPage::OfPlayer(1));
    RunFrame();
    PlayerTabContentWindow& page = *HUD::Get().GetScreen<PlayerScreen>()->FindPage(1);
    const PlayerSystem& players = GetGalaxy().GetPlayerSystem();
    const PlayerAlliance& alliance = players.FindPlayer(0)->GetIPlayer()->GetAlliance();
    const int giveUp = GameClock::Get().GetTick() + 3000;
    // Tests the condition before the first frame and once more at the end, so the result tells
    // success from a timeout. The limit is shared: all waits together get 3000 ticks, not each of
    // them.
    auto runUntil = [&](const std::function<bool()>& done) {
        while (!done() && GameClock::Get().GetTick() < giveUp)
            RunFrame();
        return done();
    };
    // A happy computer agrees to a cease fire, which a peace treaty needs first, and then to the treaty.
    for (const AllianceType pact : {AllianceType::CeaseFire, AllianceType::PeaceTreaty})
    {
        Click(page.GetAllianceWindow(pact).GetButton().GetArea().GetCenter());
        ASSERT_TRUE(runUntil([&] { return players.GetAllianceOfferState(1, pact) == 0; })) << int(pact);
    }
    Click(page.GetGoToWarWindow().GetButton().GetArea().GetCenter());
    // The treaty ends first and the grace period runs after it, so both are checked: without the
    // second, there would be no countdown to look for.
    ASSERT_TRUE(runUntil([&] { return !alliance.HasCeaseFireOrPeaceTreaty(1); }));
    ASSERT_TRUE(alliance.IsInAllianceBreakGracePeriod(1));

    // On the page, the war window spans (232, 364) to (784, 420) and its time area of 180 x 40 lies 264 pixels into
    // it and 8 down. The frame, as big as that area, fills it; the underlay and overlay are none, and no other panel
    // is drawn there.
    const Rectangle war = {232, 364, 784, 420};
    // In the page's coordinates: 232 + 264 = 496 and 364 + 8 = 372, then 180 to the right and 40
    // down. The page's corner is added where screen positions are compared.
    const Rectangle time = {496, 372, 676, 412};
    const Point corner = page.GetArea().GetTopLeft();
    // Draws one frame and returns the text that starts in the time area, or nothing if there is
    // none. On the way it checks the panels inside the war window against the alliance's present
    // state, so the same call serves during the grace period and after it.
    auto drawCountdown = [&]() -> std::optional<std::string> {
        devices.graphics.BeginFrame();
        RunFrame();
        const RecordedFrame& frame = devices.graphics.GetFrame();
        EXPECT_EQ(GetDrawnAreasInside(frame, "ScreenPortraits", corner, war),
                  alliance.IsInAllianceBreakGracePeriod(1) ? std::vector{time} : std::vector<Rectangle>{});
        std::optional<std::string> shown;
        for (const RecordedText& text : frame.GetTexts())
        {
            if (time.Offset(corner).Contains(text.topLeft))
                shown = ToUtf8(frame.GetCharacters(text));
        }
        return shown;
    };
    // The grace period is the gameplay constant's 45 seconds, shown as minutes and seconds.
    const std::optional<std::string> first = drawCountdown();
    ASSERT_TRUE(first);
    // Some game time has passed since the war was declared, so up to five seconds may be gone from
    // the 45.
    EXPECT_THAT(*first, ::testing::MatchesRegex("00:4[0-5]"));
    // One second more than the whole grace period, counted from now, so it has surely run out.
    // Updating the game without drawing is enough to get there.
    const double end = GameClock::Get().GetGameTime() + 46.0;
    while (GameClock::Get().GetGameTime() < end)
        GetGame().Update();
    EXPECT_FALSE(alliance.IsInAllianceBreakGracePeriod(1));
    EXPECT_EQ(drawCountdown(), std::nullopt);
}

TEST_F(PlayerScreenDiplomacyTest, APagePaintsItsPortraitAndItsPanelsAtTheirOwnSizesCentredOnTheirAreas)
{
    DiplomacyOf(1).SetHappiness(0, 0.5f);
    // `within` limits the comparison to one part of the page and `drawn` lists the areas expected
    // there, so the frame appears twice: once for the underlay and once for the overlay.
    struct Case
    {
        int pageIndex;
        std::string_view texturePrefix;
        Rectangle within;
        std::vector<Rectangle> drawn;
    };
    const Rectangle frame = {16, 16, 216, 216};
    const Rectangle happiness = {16, 232, 216, 316};
    const Rectangle alliances = {232, 96, 784, 356};
    const Rectangle trade = {232, 428, 784, 484};
    const Rectangle quest = {16, 492, 784, 640};
    // Takes the place of the alliances, from the same corner but 300 high instead of 260, which is
    // why page 0 is looked at for the one and page 1 for the other.
    const Rectangle ranking = {232, 96, 784, 396};
    // Areas on the page. The frame's 200 x 200 underlay and overlay fill its area; the portrait, 140 x 164, stands in
    // the middle of its area of 184 x 184 at (24, 24); each panel's backdrop is as big as its area. Half happy, the
    // 12 x 20 indicator stands half of the bar's 176 - 12 pixels from its left end at (28, 280). The ranking shows on
    // the local player's own page only.
    const Case table[] = {
        {1, "ScreenPortraits", frame, {frame, frame}},
        {1, "PlayerPictures", frame, {{46, 34, 186, 198}}},
        {1, "ScreenPortraits", alliances, {alliances}},
        {1, "ScreenPortraits", trade, {trade}},
        {1, "ScreenPortraits", quest, {quest}},
        {1, "ScreenPortraits", happiness, {happiness, {110, 280, 122, 300}}},
        {0, "ScreenPortraits", ranking, {ranking}},
    };
    for (const Case& test : table)
    {
        HUD::Get().OpenScreen(InGameScreenId::Players, InGameScreenPage::OfPlayer(test.pageIndex));
        RunFrame();
        const Point page = HUD::Get().GetScreen<PlayerScreen>()->FindPage(test.pageIndex)->GetArea().GetTopLeft();
        // The frame before this one lets the newly opened page settle; the one after it is the
        // frame that is compared.
        devices.graphics.BeginFrame();
        RunFrame();
        EXPECT_EQ(GetDrawnAreasInside(devices.graphics.GetFrame(), test.texturePrefix, page, test.within), test.drawn)
            << test.pageIndex << " " << test.texturePrefix << " " << testing::PrintToString(test.within);
    }
}

TEST_F(PlayerScreenDiplomacyTest, TakesAPictureOfAComputerPlayersPageWithACeaseFireOfferedForTheDocs)
{
    // Lets the game run on without drawing, so that the picture shows one well under way.
    while (GameClock::Get().GetTick() < 3000)
        GetGame().Update();
    DiplomacyOf(1).SetHappiness(0, 0.62f);
    HUD::Get().OpenScreen(InGameScreenId::Players, InGameScreenPage::OfPlayer(1));
    RunFrame();
    PlayerTabContentWindow& page = *HUD::Get().GetScreen<PlayerScreen>()->FindPage(1);
    Click(page.GetAllianceWindow(AllianceType::CeaseFire).GetButton().GetArea().GetCenter());
    // Resting the cursor on the trade pact's button brings up its card, which is to be in the
    // picture.
    MoveCursor(page.GetAllianceWindow(AllianceType::Trade).GetButton().GetArea().GetCenter());
    RunFrames(2);
    ASSERT_TRUE(DetailedInfoCardWindow::Get().IsVisible()) << "the trade pact's card";

    GraphicsDevice* graphics = D3D9Device::Get().GetGraphics();
    ASSERT_NE(graphics, nullptr);
    // Draws a frame for the picture alone and saves it before anything else is drawn.
    graphics->BeginFrame();
    GetGame().Render(false);
    ASSERT_TRUE(graphics->SaveScreenshot(u"player-screen.bmp"));
    KeepPictureForTheDocs("player-screen.bmp");
}

} // namespace
} // namespace Velk
