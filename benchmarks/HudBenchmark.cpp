// The HUD over a late game of ten computer players, drawn on the headless device without painting at 1280 x 720, the
// camera over the whole galaxy, close to the first home, and close to the home with a crowd of 2,000 more frigates of
// the first player launched there, with every entity's bars shown: the icons over the entities with their underlays,
// bars and badges, the main view's decorations, the bars and the action grid of the first player's home planet, and the
// empire window full of the crowd. It reports the microseconds of a frame, the entities that the camera gives an icon
// or decorations, and the heap allocations of the measured frames, of which a steady frame makes none. Last, the same
// frames over the whole galaxy and close to the home in the ten Hard players' late game from its saves at ticks
// 500,000 and 1,000,000, each frame timed, with the median and slowest of their times.

#include "benchmarks/LateGame.h"
#include "engine/ui/windows/MainWindow.h"
#include "game/entity/Entity.h"
#include "game/galaxy/Galaxy.h"
#include "game/galaxy/systems/PlayerSystem.h"
#include "game/hud/root/HUD.h"
#include "game/hud/selection/Selection.h"
#include "game/planets/records/PlanetModuleRoleType.h"
#include "game/planets/shipyard/PlanetCapitalShipManagement.h"
#include "game/player/IPlayer.h"
#include "game/player/race/IPlayerDef.h"
#include "game/rules/LocalPlayer.h"
#include "game/view/overlays/OverlayInterface.h"
#include "tests/support/AllocationCounter.h"

#include <benchmark/benchmark.h>

namespace Velk
{
namespace
{

/// Holds the input that shows every entity's bars.
class AllBarsShown final : public OverlayInterface
{
public:
    bool IsInputHeld(OverlayInput input) const override { return input == OverlayInput::ShowAllBars; }
};

/// Far into the game, when the players' fleets have grown to thousands of ships.
constexpr int hudLateTick = 150000;

/// Ticks after a crowd is launched before its frames are measured: the sensors tell the local player what it sees
/// every 50 ticks, so the crowd is seen after two of their passes at the latest.
constexpr int crowdSettleTicks = 100;

/// The late game as the first player sees it, the HUD over the view and its home selected.
class LateGameWithHud
{
public:
    /// The game of its own where `save` is empty.
    explicit LateGameWithHud(const std::filesystem::path& save) : late(hudLateTick, save)
    {
        Game& game = late.GetGame();
        GalaxyView& view = late.GetView();
        LocalPlayer::Get().SetIndex(0);
        game.GetGalaxy().GetPlayerSystem().SetActivePlayerIndex(0);
        HUD& hud = HUD::Get();
        hud.CreateChildWindows(game.GetGalaxy(), game.GetCommands(), game.GetGameEvents());
        view.SetIconPieces(&hud.GetIconPieces());
        view.SetOverlayInterface(&allBars);
        MainWindow::Get().AddChild(hud);
        if (Entity* player = game.GetGalaxy().GetPlayerSystem().FindPlayer(0))
            Selection::Get().SelectOnly(player->GetIPlayer()->GetHomePlanet());
        hud.OnSelectionChanged();
    }

    ~LateGameWithHud()
    {
        MainWindow::Get().RemoveChild(HUD::Get());
        late.GetView().SetIconPieces(nullptr);
        late.GetView().SetOverlayInterface(nullptr);
        HUD::Get().DestroyChildWindows();
    }

    void AimCamera(LateGame::Aim aim) { late.AimCamera(aim); }

    /// Frigates of the first player's first type launched at its home; how many were.
    int GatherCrowdAtHome(int count)
    {
        Galaxy& galaxy = late.GetGame().GetGalaxy();
        Entity* player = galaxy.GetPlayerSystem().FindPlayer(0);
        Entity* home = player ? player->GetIPlayer()->GetHomePlanet() : nullptr;
        const auto& frigates =
            player ? player->GetIPlayer()->GetRace().entities.frigateInfo.allFrigates : DynamicVector<EntityDefName>();
        if (!home || frigates.IsEmpty())
            return 0;
        int made = 0;
        for (; made < count; ++made)
            if (!PlanetCapitalShipManagement::SpawnShip(frigates[0], 0, *home, PlanetModuleRoleType::FrigateFactory,
                                                        nullptr))
                break;
        // Long enough for the sensors to see the crowd and the empire window to list it.
        for (int tick = 0; tick < crowdSettleTicks; ++tick)
            late.GetGame().Update();
        HUD::Get().OnSelectionChanged();
        return made;
    }
    void DrawFrame() { late.DrawFrame(); }

    /// The entities that the camera gives an icon or decorations, collected as a frame collects them.
    int CountDecoratedEntities()
    {
        CameraSystem& cameras = CameraSystem::Get();
        cameras.UpdateScene(&late.GetGame().GetGalaxy(), 0.0f);
        const SceneEntityLists& lists = cameras.GetCameraInfo().GetSceneLists();
        const int count = lists.meshes.GetCount() + lists.icons.GetCount();
        cameras.ClearSceneLists();
        return count;
    }

private:
    LateGame late;
    AllBarsShown allBars;
};

/// The busiest battles' load: this many ships in the view at once.
constexpr int crowdSize = 2000;

/// The frames timed one by one in the late game's saves.
constexpr int savedGameFrames = 200;

/// The arguments: the camera's aim, whether the crowd is gathered, and the tick of the late game's save drawn, or 0
/// for the benchmark's own game.
void DrawHudFrame(benchmark::State& state)
{
    LateGameWithHud* found = FindLateGame<LateGameWithHud>(int(state.range(2)), state);
    if (!found)
        return;
    LateGameWithHud& game = *found;
    const auto aim = LateGame::Aim(state.range(0));
    const bool isCrowded = state.range(1) != 0;
    int gathered = 0;
    if (isCrowded)
    {
        // The framework runs a benchmark more than once: the crowd gathers at the first run.
        static const int crowd = game.GatherCrowdAtHome(crowdSize);
        gathered = crowd;
    }
    game.AimCamera(aim);
    const int decorated = game.CountDecoratedEntities();
    if (isCrowded && decorated < crowdSize)
    {
        state.SkipWithError("the crowd is not in the camera's view");
        return;
    }
    FrameTimes times(std::size_t(state.max_iterations));
    const AllocationCounter allocations;
    for ([[maybe_unused]] const auto iteration : state)
        times.Time([&game] { game.DrawFrame(); });
    state.counters["allocations"] = double(allocations.GetCount());
    times.Report(state);
    state.counters["entities"] = double(decorated);
    if (isCrowded)
        state.counters["gathered"] = double(gathered);
    state.SetLabel(isCrowded                    ? "close to the home and 2,000 frigates, every bar shown"
                   : aim == LateGame::Aim::Home ? "close to the home, every bar shown"
                                                : "over the whole galaxy, every bar shown");
}

// The crowd comes last in the benchmark's own game: it stays in the game once gathered.
BENCHMARK(DrawHudFrame)
    ->Args({int(LateGame::Aim::WholeGalaxy), 0, 0})
    ->Args({int(LateGame::Aim::Home), 0, 0})
    ->Args({int(LateGame::Aim::Home), 1, 0})
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(DrawHudFrame)
    ->Args({int(LateGame::Aim::WholeGalaxy), 0, 500000})
    ->Args({int(LateGame::Aim::Home), 0, 500000})
    ->Args({int(LateGame::Aim::WholeGalaxy), 0, 1000000})
    ->Args({int(LateGame::Aim::Home), 0, 1000000})
    ->Iterations(savedGameFrames)
    ->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace Velk
