#pragma once

// A late game of ten computer players on the largest random map, which the benchmarks of the galaxy view and of the HUD
// draw on the headless device at 1280 x 720: a game of their own, or a saved game loaded, such as the saves of the ten
// Hard players' game that benchmarks/late-game-instructions makes. VELK_LATE_GAME_SAVE may name a saved game to draw
// in place of their own, such as one of those that benchmarks/whole-game keeps of its game at the end of each stretch.

#include "benchmarks/LateGameSaves.h"
#include "engine/media/device/D3D9Device.h"
#include "engine/media/meshes/MeshSystem.h"
#include "engine/media/textures/TextureSystem.h"
#include "engine/services/Directories.h"
#include "engine/services/StringSystem.h"
#include "engine/ui/brushes/BrushSystem.h"
#include "engine/ui/painter/WindowPainter.h"
#include "game/hud/PresentationSaves.h"
#include "game/hud/PresentationSystems.h"
#include "game/player/records/PerNormalPlayerArray.h"
#include "game/rules/GameClock.h"
#include "game/session/Game.h"
#include "game/view/GalaxyView.h"
#include "game/view/scene/CameraSystem.h"
#include "platform/devices/Devices.h"
#include "platform/devices/headless/graphics/HeadlessGraphicsDevice.h"
#include "platform/devices/headless/window/ScriptedWindow.h"
#include "platform/os/Process.h"
#include "tests/support/TestFiles.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace Velk
{

/// Ten computer players on the largest random map, played to the late tick, with the view drawing its frames.
class LateGame
{
public:
    static constexpr Size screenSize = {1280, 720};

    /// How long the computer players play before the view is measured, unless the benchmark asks for longer.
    static constexpr int lateTick = 12000;

    /// A loaded game plays on this long before it is drawn, as a player's would.
    static constexpr int ticksAfterLoad = 10;

    /// Frames drawn before measuring, so that the icons have faded in and every list has grown to its size.
    static constexpr int warmUpFrames = 30;

    enum class Aim
    {
        WholeGalaxy,
        Home,
    };

    /// Played to `untilTick`, or loaded from `save` where one is named and played on from it.
    explicit LateGame(int untilTick = lateTick, const std::filesystem::path& save = {})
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
        if (!StartFromSave(save.empty() ? GetSaveNamedByEnvironment() : save))
            game.StartGame(MakeStart());
        else
            untilTick = GameClock::Get().GetTick() + ticksAfterLoad;
        while (GameClock::Get().GetTick() < untilTick)
            game.Update();
        game.GetDrawing().SetScene(&view);
    }

    /// The game of its own played to the late tick where `save` is empty.
    explicit LateGame(const std::filesystem::path& save) : LateGame(lateTick, save) {}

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
            LookAtFirstHome();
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

    /// What the camera sees of the game in one collection: the meshes and the icons.
    struct SceneCounts
    {
        int meshes = 0;
        int icons = 0;
    };

    SceneCounts CountScene()
    {
        CameraSystem& cameras = CameraSystem::Get();
        cameras.UpdateScene(&game.GetGalaxy(), 0.0f);
        const SceneEntityLists& lists = cameras.GetCameraInfo().GetSceneLists();
        const SceneCounts counts{lists.meshes.GetCount(), lists.icons.GetCount()};
        cameras.ClearSceneLists();
        return counts;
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
    Game& GetGame() { return game; }
    GalaxyView& GetView() { return view; }

private:
    /// The home of the first slot's player, or of the next one that has a home: by the late game some have lost theirs.
    bool LookAtFirstHome()
    {
        for (int slot = 0; slot < normalPlayerCount; ++slot)
            if (view.LookAtHome(slot))
                return true;
        return false;
    }

    /// The saved game that VELK_LATE_GAME_SAVE names; empty where it names none.
    static std::filesystem::path GetSaveNamedByEnvironment()
    {
        const char* path = std::getenv("VELK_LATE_GAME_SAVE");
        return path ? std::filesystem::path(path) : std::filesystem::path();
    }

    /// The saved game copied into the user's saves and loaded; false without one.
    bool StartFromSave(const std::filesystem::path& save)
    {
        if (save.empty())
            return false;
        // The engine's paths may separate their folders by backslashes, which only its file layer maps.
        std::u16string saves(Directories::Get().GetDirectory(Directory::SaveSinglePlayer).View());
        std::ranges::replace(saves, u'\\', u'/');
        // A fresh user folder has no saves yet, nor their folder.
        std::filesystem::create_directories(std::filesystem::path(saves));
        std::filesystem::copy_file(save, std::filesystem::path(saves) / save.filename(),
                                   std::filesystem::copy_options::overwrite_existing);
        return game.StartGame({.savedGameKind = SavedGameKind::SaveSinglePlayer,
                               .savedGameName = DynamicString(save.stem().u16string())});
    }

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
    PresentationSaves presentationSaves; ///< The view's parts of a saved game.
    Game game{nullptr, nullptr, &presentationSaves};
    GalaxyView view{game};
};

/// The late game that a benchmark draws: its own at a `savedTick` of 0, else the late game's save at that tick. One
/// game lives at a time, as the presentation's systems allow: the last one is ended before another is made. Null, with
/// the benchmark skipped, where benchmarks/late-game-instructions has made no save at the tick.
template<class Drawn>
Drawn* FindLateGame(int savedTick, benchmark::State& state)
{
    static std::unique_ptr<Drawn> game;
    static int gameTick = -1;
    if (game && gameTick == savedTick)
        return game.get();
    const std::filesystem::path save = savedTick == 0 ? std::filesystem::path() : FindLateGameSave(savedTick);
    if (savedTick != 0 && save.empty())
    {
        state.SkipWithError("benchmarks/late-game-instructions has made no save at the tick.");
        return nullptr;
    }
    game.reset();
    game = std::make_unique<Drawn>(save);
    gameTick = savedTick;
    return game.get();
}

/// The time of each measured frame, passed and of this thread's processor, into the counters of their median and
/// slowest: a frame's goal is a bound on each, which a mean hides.
class FrameTimes
{
public:
    /// Room for `frames`, so that timing them allocates nothing.
    explicit FrameTimes(std::size_t frames)
    {
        passed.reserve(frames);
        processor.reserve(frames);
    }

    template<class Step>
    void Time(Step step)
    {
        const std::chrono::nanoseconds processorStart = Os::GetThreadProcessorTime();
        const std::chrono::steady_clock::time_point start = std::chrono::steady_clock::now();
        step();
        passed.push_back(Microseconds(std::chrono::steady_clock::now() - start));
        processor.push_back(Microseconds(Os::GetThreadProcessorTime() - processorStart));
    }

    void Report(benchmark::State& state) const
    {
        state.counters["frames"] = double(passed.size());
        state.counters["median us"] = GetMedian(passed);
        state.counters["slowest us"] = GetSlowest(passed);
        state.counters["median CPU us"] = GetMedian(processor);
        state.counters["slowest CPU us"] = GetSlowest(processor);
    }

private:
    static double Microseconds(std::chrono::nanoseconds time)
    {
        return std::chrono::duration<double, std::micro>(time).count();
    }

    static double GetMedian(std::vector<double> times)
    {
        if (times.empty())
            return 0.0;
        std::ranges::nth_element(times, times.begin() + std::ptrdiff_t(times.size() / 2));
        return times[times.size() / 2];
    }

    static double GetSlowest(const std::vector<double>& times) { return times.empty() ? 0.0 : std::ranges::max(times); }

    std::vector<double> passed;
    std::vector<double> processor;
};

} // namespace Velk
