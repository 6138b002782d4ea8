/*
 * Runs the statistics screen inside a complete front end, with a real game whose samples are taken
 * by hand instead of by playing for hours. A test starts a game, may add to a player's statistic,
 * takes samples, and then opens the tab that lists the statistic to look at labels, buttons, lines
 * or the info card. The order matters: an amount added after the samples would not be in them.
 */
#include "engine/services/Settings.h"
#include "engine/ui/painter/WindowPainter.h"
#include "game/entity/Entity.h"
#include "game/galaxy/Galaxy.h"
#include "game/galaxy/systems/PlayerSystem.h"
#include "game/infocards/DetailedInfoCardWindow.h"
#include "game/infocards/InfoCardSubject.h"
#include "game/player/IPlayer.h"
#include "game/player/stats/PlayerStats.h"
#include "game/rules/GameClock.h"
#include "game/screens/frontend/FrontEnd.h"
#include "game/screens/stats/StatsScreen.h"
#include "game/session/Game.h"
#include "game/session/NetworkSystem.h"
#include "game/session/stats/GameStats.h"
#include "tests/support/GameStarts.h"
#include "tests/support/InterfaceTest.h"

#include <gmock/gmock.h>

#include <memory>
#include <optional>
#include <vector>

namespace Velk
{
namespace
{

using testing::Contains;
using testing::IsSupersetOf;

constexpr GameStat colonized = GameStat::PlanetsAcquiredWithColonization;

/// The program's front end over the game's data, with a game under way whose statistics the test samples itself.
class StatsScreenTest : public GameDataInterfaceTest
{
protected:
    StatsScreenTest()
    {
        game = std::make_unique<Game>(&frontEnd.GetGameFrontEnd());
        EXPECT_TRUE(game->Initialize());
        network = std::make_unique<NetworkSystem>(*game, game->GetNotices(), &frontEnd.GetSessionScreens());
        game->SetNetwork(network.get());
        frontEnd.CreateScreens(*game);
        GetRoot().AddChild(frontEnd);
        frontEnd.SetArea(GetRoot().GetArea());
    }

    ~StatsScreenTest() override
    {
        // Takes things down against the order of construction: the window tree first, then the
        // game under way, the screens, and last the network and the game that they were created
        // with.
        GetRoot().RemoveChild(frontEnd);
        game->EndGame(false);
        frontEnd.Close();
        frontEnd.DestroyScreens();
        // The game holds a plain pointer to the network, so it is cleared before the network is
        // destroyed.
        game->SetNetwork(nullptr);
        network.reset();
        game->Shutdown();
    }

    /// Samples as the game does once a minute, with the clock at each sample's tick.
    void TakeSamples(int count)
    {
        for (int sample = 0; sample < count; ++sample)
        {
            // Counted from the member, not from the loop, so a second call carries on where the
            // first stopped. The first sample lies one whole period after the start, not at tick
            // 0.
            const int tick = (sampleCount + 1) * GameStats::samplePeriodTicks;
            GameClock::Get().Reset(tick, tick * 0.01);
            game->GetStats().Update();
            ++sampleCount;
        }
    }

    void AddToStat(int playerIndex, float amount)
    {
        Entity* player = game->GetGalaxy().GetPlayerSystem().GetNormalPlayer(playerIndex);
        PlayerStats::AddMiscStatForPlayer(player, PlayerMiscStat::PlanetsAcquiredWithColonization, amount);
    }

    /// The tab of the statistic, open, with the statistic selected.
    StatsContentWindow& ShowStat(GameStat stat)
    {
        StatsScreen& screen = *frontEnd.GetStatsScreen();
        frontEnd.ShowStatistics();
        for (int group = 0; group < StatsScreen::tabCount; ++group)
        {
            StatsContentWindow& tab = screen.GetTab(group);
            TextList& list = tab.GetStatList();
            for (int row = 0; row < list.GetItemCount(); ++row)
            {
                // The first part of a list item is the statistic's number, so the search does not
                // depend on the row's text.
                if (list.GetItem(row).first != int(stat))
                    continue;
                screen.GetTabWindow().OpenTab(group);
                list.SelectOnly(row);
                // One frame with the new selection, so that drawn texts and line areas belong to
                // this statistic.
                RunFrame();
                return tab;
            }
        }
        // `ASSERT` macros return nothing and cannot be used in a function with a result, so the
        // failure is recorded and the first tab is returned to keep the reference valid.
        ADD_FAILURE() << "no tab lists the statistic";
        return screen.GetTab(0);
    }

    FrontEnd frontEnd;
    std::unique_ptr<Game> game;
    std::unique_ptr<NetworkSystem> network;
    int sampleCount = 0;
};

TEST_F(StatsScreenTest, LabelsTheGraphWithItsScaleAndTheTimeCovered)
{
    ASSERT_TRUE(game->StartGame(MakeComputersOnCrossingStart(3)));
    // 37 makes the scale end at 50, and the 125 samples below, a minute each, cover 2:05:00.
    AddToStat(1, 37.0f);
    TakeSamples(125);
    ShowStat(colonized);
    EXPECT_THAT(GetDrawnTexts(), IsSupersetOf({"0", "50", "2:05:00"}));
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());
}

TEST_F(StatsScreenTest, PacksTheButtonsOfThePlayersWhoPlayAndKeepsEachLineAtItsOffset)
{
    GameStart start = MakeComputersOnCrossingStart(3);
    start.galaxySetup.scenarioFileName = u"Random-Large";
    start.playerSetup.slots[1].status = PlayerSetupSlotStatus::Closed;
    // Slots with gaps between them, to tell a player's place among those who play from the slot's
    // index.
    for (const int slot : {0, 4, 7})
        start.playerSetup.slots[slot].status = PlayerSetupSlotStatus::AI;
    ASSERT_TRUE(game->StartGame(start));
    TakeSamples(2);
    StatsContentWindow& tab = ShowStat(colonized);

    std::vector<Point> corners;
    for (int slot = 0; slot < normalPlayerCount; ++slot)
    {
        if (tab.GetShowPlayerButton(slot).IsVisible())
            corners.push_back(tab.GetShowPlayerButton(slot).GetArea().GetTopLeft());
    }
    const Point first = tab.GetArea().GetTopLeft() + Point{312, 500};
    // The buttons stand 46 pixels apart by place: slot 4 is second and lies at 46, where spacing
    // by slot index would put it at 184.
    EXPECT_THAT(corners, testing::ElementsAre(first, first + Point{46, 0}, first + Point{92, 0}));

    // Each line is raised by its place among the players who play, and keeps it while another is hidden.
    const auto findLineBottoms = [&] {
        std::vector<int> bottoms;
        for (int slot = 0; slot < normalPlayerCount; ++slot)
        {
            if (const std::optional<Rectangle> area = tab.FindLineArea(slot))
                bottoms.push_back(area->bottom);
        }
        return bottoms;
    };
    // The bottom edge of the graph, which begins 48 pixels below the tab's top and is 396 high.
    const int bottom = tab.GetArea().top + 48 + 396;
    // Nobody has colonized anything, so the lines would all lie on the bottom edge. Each is raised
    // by 2 pixels for its place, counted from one: slot 7 is third and gets 6.
    EXPECT_THAT(findLineBottoms(), testing::ElementsAre(bottom - 2, bottom - 4, bottom - 6));
    Click(tab.GetShowPlayerButton(0));
    EXPECT_FALSE(tab.IsLineShown(0));
    // Were places counted among the visible lines only, these two would drop to 2 and 4.
    EXPECT_THAT(findLineBottoms(), testing::ElementsAre(bottom - 4, bottom - 6)) << "the others stay";
}

TEST_F(StatsScreenTest, PointingAtTheGraphShowsTheSampleUnderTheCursorInTheCard)
{
    ASSERT_TRUE(game->StartGame(MakeComputersOnCrossingStart(3)));
    TakeSamples(125);
    StatsContentWindow& tab = ShowStat(colonized);
    const Rectangle graph = Rectangle::FromPositionAndSize(tab.GetArea().GetTopLeft() + Point{312, 48}, Size{464, 396});
    const int middle = graph.GetCenter().y;
    DetailedInfoCardWindow& card = DetailedInfoCardWindow::Get();
    const auto findSampleAt = [&](int x) -> std::optional<int> {
        // Hidden before each query, so that the answer comes from this cursor position and not
        // from the one before.
        card.Hide();
        tab.DispatchInput(WindowInput::CursorQuery({x, middle}));
        const auto* shown = card.GetSubject().Find<StatisticInfoCardSubject>();
        if (!shown)
            return std::nullopt;
        EXPECT_EQ(shown->statistic, colonized);
        return shown->sample;
    };
    // The edges themselves belong to no sample; the first and last are reached one pixel inside.
    EXPECT_EQ(findSampleAt(graph.left), std::nullopt) << "on the edge";
    EXPECT_EQ(findSampleAt(graph.right), std::nullopt) << "on the edge";
    EXPECT_EQ(findSampleAt(graph.left + 1), 0);
    EXPECT_EQ(findSampleAt(graph.GetCenter().x), 62);
    // Samples 0 to 124 spread over 464 pixels and the nearest is taken: 463 / 464 * 124 is about
    // 123.7, which gives 124, and the centre gives 62.
    EXPECT_EQ(findSampleAt(graph.right - 1), 124);
}

TEST_F(StatsScreenTest, LeavingAGameShowsItsStatisticsUntilTheCloseButtonReturnsToTheMainMenu)
{
    ASSERT_TRUE(game->StartGame(MakeComputersOnCrossingStart(3)));
    // Leaving shows the statistics but does not end the game yet; the close button does that
    // below.
    network->ExitGameToFrontEnd();
    StatsScreen& screen = *frontEnd.GetStatsScreen();
    EXPECT_TRUE(screen.IsVisible());
    EXPECT_TRUE(game->IsGameRunning()) << "its statistics are read while they show";

    screen.GetTabWindow().GetCloseButton().PressFromCode();
    EXPECT_FALSE(screen.IsVisible());
    // No frame runs after the press, so the test asks for the screen that is due to open rather
    // than the current one.
    EXPECT_EQ(frontEnd.GetScreenToOpenId(), FrontEndScreenId::MainMenu);
    EXPECT_FALSE(game->IsGameRunning());
}

} // namespace
} // namespace Velk
