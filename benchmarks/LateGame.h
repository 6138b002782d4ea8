#pragma once

// A late game of ten computer players on the largest random map, which the benchmarks of the galaxy view and of the HUD
// draw on the headless device at 1280 x 720. VELK_LATE_GAME_SAVE may name a saved game to draw instead, such as one
// of those that benchmarks/whole-game keeps of its game at the end of each stretch.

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
#include "tests/support/TestFiles.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>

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

    explicit LateGame(int untilTick = lateTick)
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
        if (!StartFromSave())
            game.StartGame(MakeStart());
        else
            untilTick = GameClock::Get().GetTick() + ticksAfterLoad;
        while (GameClock::Get().GetTick() < untilTick)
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

    /// The saved game that VELK_LATE_GAME_SAVE names, copied into the user's saves and loaded; false without one.
    bool StartFromSave()
    {
        const char* path = std::getenv("VELK_LATE_GAME_SAVE");
        if (!path || !*path)
            return false;
        const std::filesystem::path save(path);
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

} // namespace Velk
