// The HUD's in-game screens over a late game of ten computer players, drawn on the headless device without painting at
// 1280 x 720: the research screen opened on each field, which fills every tree from the first player's subjects, all
// of its race's; the player screen opened from closed with its ten tabs built anew, and those tabs built alone as a
// game builds them; the NPC screen opened from closed on its market tab, which reads the market, the offers and the
// price history anew in every frame; and one frame of each open screen over the galaxy. It reports microseconds.

#include "benchmarks/LateGame.h"
#include "engine/ui/windows/MainWindow.h"
#include "game/galaxy/Galaxy.h"
#include "game/galaxy/systems/PlayerSystem.h"
#include "game/hud/root/HUD.h"
#include "game/player/records/PerNormalPlayerArray.h"
#include "game/player/research/PlayerResearch.h"
#include "game/rules/LocalPlayer.h"
#include "game/screens/npc/NPCScreen.h"
#include "game/screens/players/PlayerScreen.h"
#include "game/screens/research/ResearchScreen.h"

#include <benchmark/benchmark.h>

namespace Velk
{
namespace
{

/// The late game as the first player sees it, with the HUD over the view.
class LateGameWithScreens
{
public:
    LateGameWithScreens()
    {
        Game& game = late.GetGame();
        LocalPlayer::Get().SetIndex(0);
        game.GetGalaxy().GetPlayerSystem().SetActivePlayerIndex(0);
        HUD::Get().CreateChildWindows(game);
        MainWindow::Get().AddChild(HUD::Get());
        late.AimCamera(LateGame::Aim::Home);
    }

    ~LateGameWithScreens()
    {
        MainWindow::Get().RemoveChild(HUD::Get());
        HUD::Get().DestroyChildWindows();
    }

    int CountSubjects()
    {
        const PlayerResearch* research =
            GetResearchOfPlayer(late.GetGame().GetGalaxy().GetPlayerSystem().FindPlayer(0));
        return research ? research->GetSubjects().GetCount() : 0;
    }

    void DrawFrame() { late.DrawFrame(); }

private:
    LateGame late;
};

LateGameWithScreens& GetGame()
{
    static LateGameWithScreens game;
    return game;
}

constexpr ResearchField fields[] = {ResearchField::Combat, ResearchField::NonCombat, ResearchField::Fleet,
                                    ResearchField::Artifact};

/// Opening the screen closes the others, chooses the tab and fills the four trees anew.
void OpenResearchScreen(benchmark::State& state)
{
    LateGameWithScreens& game = GetGame();
    HUD& hud = HUD::Get();
    int field = 0;
    for (auto _ : state)
    {
        hud.OpenScreen(InGameScreenId::Research, fields[field]);
        hud.GetScreen<ResearchScreen>()->Refresh();
        field = (field + 1) % int(std::size(fields));
    }
    hud.CloseScreens(true);
    state.counters["subjects"] = double(game.CountSubjects());
}

/// One frame of the game with the screen open on its combat tree, where every button is drawn with its markers.
void DrawResearchScreenFrame(benchmark::State& state)
{
    LateGameWithScreens& game = GetGame();
    HUD& hud = HUD::Get();
    hud.OpenScreen(InGameScreenId::Research, ResearchField::Combat);
    game.DrawFrame();
    for (auto _ : state)
        game.DrawFrame();
    hud.CloseScreens(true);
}

/// The screen opened from closed, its ten tabs built anew as the game builds them, on the tab of the next player but
/// the first, round the ten. The close between two openings is not timed.
void OpenPlayerScreen(benchmark::State& state)
{
    GetGame();
    HUD& hud = HUD::Get();
    PlayerScreen& screen = *hud.GetScreen<PlayerScreen>();
    int player = 0;
    for (auto _ : state)
    {
        state.PauseTiming();
        hud.CloseScreens(true);
        screen.ClearPlayerTabs();
        player = player % (normalPlayerCount - 1) + 1;
        state.ResumeTiming();
        screen.CreatePlayerTabs();
        hud.OpenScreen(InGameScreenId::Players, InGameScreenPage::OfPlayer(player));
    }
    state.counters["tabs"] = double(screen.GetTabCount());
    hud.CloseScreens(true);
}

/// The tabs of every player of the lobby, made anew as when a game starts or the local player changes.
void BuildPlayerTabs(benchmark::State& state)
{
    GetGame();
    PlayerScreen& screen = *HUD::Get().GetScreen<PlayerScreen>();
    for (auto _ : state)
        screen.CreatePlayerTabs();
    state.counters["tabs"] = double(screen.GetTabCount());
}

/// One frame of the game with the screen open on the first player's own tab (0), with its rankings, or on another
/// player's (1), with the alliances, gifts, happiness and quest.
void DrawPlayerScreenFrame(benchmark::State& state)
{
    LateGameWithScreens& game = GetGame();
    HUD& hud = HUD::Get();
    hud.OpenScreen(InGameScreenId::Players, InGameScreenPage::OfPlayer(int(state.range(0))));
    game.DrawFrame();
    for (auto _ : state)
        game.DrawFrame();
    hud.CloseScreens(true);
}

/// The screen opened from closed on the pirates' tab: it hands the bounty window its players and selects the market's
/// tab. The close between two openings is not timed.
void OpenMarketTab(benchmark::State& state)
{
    GetGame();
    HUD& hud = HUD::Get();
    NPCScreen& screen = *hud.GetScreen<NPCScreen>();
    for (auto _ : state)
    {
        state.PauseTiming();
        hud.CloseScreens(true);
        screen.SelectPage(NPCScreenPage::Pirates);
        state.ResumeTiming();
        hud.OpenScreen(InGameScreenId::NPC, NPCScreenPage::Market);
    }
    hud.CloseScreens(true);
}

/// One frame of the game with the market's tab open: both resources' prices, boxes and buttons, and the graph's two
/// lines of the price history.
void DrawMarketTabFrame(benchmark::State& state)
{
    LateGameWithScreens& game = GetGame();
    HUD& hud = HUD::Get();
    hud.OpenScreen(InGameScreenId::NPC, NPCScreenPage::Market);
    game.DrawFrame();
    for (auto _ : state)
        game.DrawFrame();
    hud.CloseScreens(true);
}

BENCHMARK(OpenResearchScreen)->Unit(benchmark::kMicrosecond);
BENCHMARK(DrawResearchScreenFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(OpenPlayerScreen)->Unit(benchmark::kMicrosecond);
BENCHMARK(BuildPlayerTabs)->Unit(benchmark::kMicrosecond);
BENCHMARK(DrawPlayerScreenFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(OpenMarketTab)->Unit(benchmark::kMicrosecond);
BENCHMARK(DrawMarketTabFrame)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace Velk
