// The HUD over a late game of ten computer players, drawn on the headless device without painting at 1280 x 720, the
// camera over the whole galaxy and close to the first home, with every entity's bars shown: the icons over the entities
// with their underlays, bars and badges, the main view's decorations, the bars and the action grid of the first
// player's home planet. It reports the microseconds of a frame, the entities that the camera gives an icon or
// decorations, and the heap allocations of the measured frames, of which a steady frame makes none.

#include "benchmarks/LateGame.h"
#include "engine/ui/windows/MainWindow.h"
#include "game/entity/Entity.h"
#include "game/galaxy/Galaxy.h"
#include "game/galaxy/systems/PlayerSystem.h"
#include "game/hud/root/HUD.h"
#include "game/hud/selection/Selection.h"
#include "game/player/IPlayer.h"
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

/// The late game as the first player sees it, the HUD over the view and its home selected.
class LateGameWithHud
{
public:
    LateGameWithHud()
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
    LateGame late{hudLateTick};
    AllBarsShown allBars;
};

void DrawHudFrame(benchmark::State& state)
{
    static LateGameWithHud game;
    const auto aim = LateGame::Aim(state.range(0));
    game.AimCamera(aim);
    const AllocationCounter allocations;
    for ([[maybe_unused]] const auto iteration : state)
        game.DrawFrame();
    state.counters["allocations"] = double(allocations.GetCount());
    state.counters["entities"] = double(game.CountDecoratedEntities());
    state.SetLabel(aim == LateGame::Aim::Home ? "close to the home, every bar shown"
                                              : "over the whole galaxy, every bar shown");
}

BENCHMARK(DrawHudFrame)
    ->Arg(int(LateGame::Aim::WholeGalaxy))
    ->Arg(int(LateGame::Aim::Home))
    ->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace Velk
