// The frames of a ten-player game at 1280 x 720, drawn by the OpenGL device in a window and recorded by the headless
// device, from the same calls: the frames a second, the processor's milliseconds a frame (of every thread, the software
// renderer's too), and the draws and state changes of a frame. The game is that of computer players on the largest
// random map, played undrawn to tick 30,000 first, when each has spread over its stars and built its fleets, and seen
// over the whole galaxy. Here the window is Xvfb's and OpenGL is Mesa's software renderer; on a graphics card the
// figures are the users' to measure.

#include "benchmarks/GeneratedGame.h"
#include "engine/core/Core.h"
#include "engine/media/device/D3D9Device.h"
#include "game/hud/PresentationSystems.h"
#include "game/rules/GameClock.h"
#include "game/view/GalaxyView.h"
#include "platform/devices/Devices.h"
#include "platform/devices/headless/graphics/HeadlessGraphicsDevice.h"
#include "platform/devices/sdl/SdlDevices.h"
#include "tests/support/HeadlessDevices.h"
#include "tests/support/VirtualDisplay.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <functional>
#include <memory>

namespace Velk
{
namespace
{

constexpr Size frameSize = {1280, 720};
constexpr int playedTicks = 30000;
/// Enough for the camera to settle over the whole galaxy and the icons to fade in.
constexpr int warmUpFrames = 100;

/// The game, played to its tick once for both devices, and its galaxy view: a generated game, with the systems of the
/// presentation as well.
struct PlayedGame
{
    PlayedGame()
    {
        std::filesystem::copy(GetSourcePath("data"), workingFolder.GetPath(), std::filesystem::copy_options::recursive);
        MeshSystem::Get().SetMeshFolder(u"Mesh");
        StringSystem::Get().Load();
        BrushSystem::Get().LoadBrushSets();
        game.Initialize();
        game.StartGame(GeneratedGame::MakeStart(1, false));
        while (GameClock::Get().GetTick() < playedTicks)
            game.Update();
    }

    /// Once there is a device to draw with.
    void StartView()
    {
        if (isViewStarted)
            return;
        view.Initialize(game.GetGalaxy());
        game.GetDrawing().SetScene(&view);
        view.LookAtWholeGalaxy();
        isViewStarted = true;
    }

    WorkingFolder workingFolder;
    TemporaryFolder userFolder;
    PresentationSystems systems{{.userDataFolder = userFolder.GetPath().u16string()}};
    Game game;
    GalaxyView view{game};
    bool isViewStarted = false;
};

PlayedGame& GetPlayedGame()
{
    // It lives as long as the program, as the engine's global systems do.
    static PlayedGame* const played = new PlayedGame();
    return *played;
}

/// Draws the game's frames on the devices that are installed, as the main loop would.
void MeasureFrames(benchmark::State& state, const std::function<void()>& countFrame)
{
    PlayedGame& played = GetPlayedGame();
    D3D9Device& device = D3D9Device::Get();
    device.SetRenderCallback(&Core::Get());
    Core::Get().SetFunctor(&played.game);
    device.SetPendingVideoMode({.isWindowed = true, .windowedSize = frameSize});
    device.ApplyPendingVideoMode();
    played.StartView();
    played.view.SetViewport(frameSize);
    for (int frame = 0; frame < warmUpFrames; ++frame)
        device.RenderFrame();

    const std::clock_t cpuStart = std::clock();
    for ([[maybe_unused]] const auto iteration : state)
        device.RenderFrame();
    const double cpuMilliseconds = 1000.0 * double(std::clock() - cpuStart) / CLOCKS_PER_SEC;

    countFrame();
    state.counters["fps"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["cpu_ms_per_frame"] = cpuMilliseconds / double(state.iterations());
    device.ReleaseDevice();
    device.SetRenderCallback(nullptr);
    Core::Get().SetFunctor(nullptr);
}

void DrawOnOpenGl(benchmark::State& state)
{
    if (const std::string& failure = VirtualDisplay::Start(); !failure.empty())
    {
        state.SkipWithError(failure.c_str());
        return;
    }
    // The engine comes first, since the devices are installed in it; the sound plays nowhere.
    GetPlayedGame();
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    DynamicString error;
    const std::unique_ptr<SdlDevices> devices =
        SdlDevices::Open({.title = u"DisplayBenchmark", .clientSize = frameSize}, error);
    if (!devices)
    {
        state.SkipWithError("no window");
        return;
    }
    devices->graphics.SetVerticalSync(false);
    Devices::Get().Install(devices->GetDeviceSet());
    MeasureFrames(state, [&] {
        const SdlGraphicsDevice::FrameCounts& counts = devices->graphics.GetFrameCounts();
        state.counters["draws"] = counts.draws;
        state.counters["state_changes"] = counts.stateChanges;
    });
    Devices::Get().Install({});
}

void RecordHeadless(benchmark::State& state)
{
    GetPlayedGame();
    HeadlessDevices devices;
    MeasureFrames(state, [&] {
        const RecordedFrame& frame = devices.graphics.GetFrame();
        state.counters["draws"] = double(frame.GetDraws().size() + frame.GetTexts().size());
    });
}

BENCHMARK(DrawOnOpenGl)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(RecordHeadless)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
} // namespace Velk
