// The galaxy view over a late game of ten computer players, drawn on the headless device without painting: the
// visible-entity collection, the overlays and a whole frame of draw lists at 1280 x 720, with the camera over the
// whole galaxy and close to a home; and the painting of one picture. Each reports the heap allocations of its
// frames, of which a steady frame makes none.

#include "engine/core/Core.h"
#include "engine/media/device/D3D9Device.h"
#include "engine/media/meshes/MeshSystem.h"
#include "engine/media/textures/TextureSystem.h"
#include "engine/services/StringSystem.h"
#include "engine/ui/brushes/BrushSystem.h"
#include "engine/ui/painter/WindowPainter.h"
#include "game/hud/PresentationSystems.h"
#include "game/rules/GameClock.h"
#include "game/session/Game.h"
#include "game/view/GalaxyView.h"
#include "game/view/scene/CameraSystem.h"
#include "platform/devices/Devices.h"
#include "platform/devices/headless/graphics/HeadlessGraphicsDevice.h"
#include "platform/devices/headless/window/ScriptedWindow.h"
#include "tests/support/AllocationCounter.h"
#include "tests/support/TestFiles.h"

#include <benchmark/benchmark.h>

#include <filesystem>

namespace Velk
{
namespace
{

constexpr Size screenSize = {1280, 720};

/// How long the computer players play before the view is measured.
constexpr int lateTick = 12000;

/// Frames drawn before measuring, so that the icons have faded in and every list has grown to its size.
constexpr int warmUpFrames = 30;

enum class Aim
{
    WholeGalaxy,
    Home,
};

/// Ten computer players on the largest random map, played to the late tick, with the view drawing its frames.
class LateGame
{
public:
    LateGame()
    {
        std::filesystem::copy(GetSourcePath("data"), workingFolder.GetPath(), std::filesystem::copy_options::recursive);
        Devices::Get().Install({.graphics = &graphics, .window = &window});
        TextureSystem::Get().SetTextureFolder(u"Textures");
        MeshSystem::Get().SetMeshFolder(u"Mesh");
        StringSystem::Get().Load();
        BrushSystem::Get().LoadBrushSets();
        D3D9Device::Get().SetPendingVideoMode({.windowedSize = screenSize});
        D3D9Device::Get().ApplyPendingVideoMode();

        game.Initialize();
        view.Initialize(game.GetGalaxy());
        view.SetViewport(screenSize);
        game.StartGame(MakeStart());
        while (GameClock::Get().GetTick() < lateTick)
            game.Update();
        game.GetDrawing().SetScene(&view);
    }

    ~LateGame()
    {
        game.GetDrawing().SetScene(nullptr);
        game.EndGame(false);
        view.Shutdown();
        game.Shutdown();
        D3D9Device::Get().ReleaseDevice();
        Devices::Get().Install({});
    }

    void AimCamera(Aim aim)
    {
        if (aim == Aim::Home)
            view.LookAtHome(0);
        else
            view.LookAtWholeGalaxy();
        for (int frame = 0; frame < warmUpFrames; ++frame)
            DrawFrame();
    }

    void DrawFrame()
    {
        graphics.BeginFrame();
        game.GetDrawing().Render(false);
    }

    void CollectScene()
    {
        CameraSystem& cameras = CameraSystem::Get();
        cameras.UpdateScene(&game.GetGalaxy(), 0.0f);
        cameras.ClearSceneLists();
    }

    void CollectSceneAndOverlays()
    {
        graphics.BeginFrame();
        view.UpdateScene(game.GetGalaxy());
        view.DrawGravityWells(ScenePass::First);
        view.DrawGravityWells(ScenePass::Second);
        view.DrawMainViewOverlays();
        WindowPainter::Get().Flush();
        view.ClearSceneLists();
    }

    HeadlessGraphicsDevice& GetGraphics() { return graphics; }

private:
    static GameStart MakeStart()
    {
        GameStart start{.seed = 5};
        start.galaxySetup.scenarioFileName = u"Random-Large";
        start.galaxySetup.scenarioFileLocation = GalaxyScenarioFileLocation::BuiltInLarge;
        int index = 0;
        for (PlayerSetupSlot& slot : start.playerSetup.slots)
        {
            slot.status = PlayerSetupSlotStatus::AI;
            slot.actualRace = EntityDefName(index % 3 == 0   ? u"PlayerTech"
                                            : index % 3 == 1 ? u"PlayerPsi"
                                                             : u"PlayerPhase");
            slot.teamIndex = index++;
        }
        return start;
    }

    WorkingFolder workingFolder;
    TemporaryFolder userFolder;
    PresentationSystems systems{{.userDataFolder = userFolder.GetPath().u16string()}};
    HeadlessGraphicsDevice graphics;
    ScriptedWindow window;
    Game game;
    GalaxyView view{game};
};

LateGame& GetLateGame()
{
    static LateGame game;
    return game;
}

template<class Step>
void Measure(benchmark::State& state, Step step)
{
    LateGame& game = GetLateGame();
    game.AimCamera(Aim(state.range(0)));
    const AllocationCounter allocations;
    for ([[maybe_unused]] const auto iteration : state)
        step(game);
    state.counters["allocations"] = double(allocations.GetCount());
    state.SetLabel(Aim(state.range(0)) == Aim::Home ? "close to a home" : "over the whole galaxy");
}

void CollectVisibleEntities(benchmark::State& state)
{
    Measure(state, [](LateGame& game) { game.CollectScene(); });
}

void CollectAndDrawOverlays(benchmark::State& state)
{
    Measure(state, [](LateGame& game) { game.CollectSceneAndOverlays(); });
}

void DrawFrame(benchmark::State& state)
{
    Measure(state, [](LateGame& game) { game.DrawFrame(); });
}

void PaintScreenshot(benchmark::State& state)
{
    LateGame& game = GetLateGame();
    game.AimCamera(Aim(state.range(0)));
    for ([[maybe_unused]] const auto iteration : state)
        benchmark::DoNotOptimize(game.GetGraphics().Paint());
    state.SetLabel(Aim(state.range(0)) == Aim::Home ? "close to a home" : "over the whole galaxy");
}

BENCHMARK(CollectVisibleEntities)->Arg(int(Aim::WholeGalaxy))->Arg(int(Aim::Home))->Unit(benchmark::kMicrosecond);
BENCHMARK(CollectAndDrawOverlays)->Arg(int(Aim::WholeGalaxy))->Arg(int(Aim::Home))->Unit(benchmark::kMicrosecond);
BENCHMARK(DrawFrame)->Arg(int(Aim::WholeGalaxy))->Arg(int(Aim::Home))->Unit(benchmark::kMicrosecond);
BENCHMARK(PaintScreenshot)->Arg(int(Aim::Home))->Unit(benchmark::kMillisecond);

} // namespace
} // namespace Velk
