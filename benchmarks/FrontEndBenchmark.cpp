// The front end on the headless device at 1280 x 720: the program's start up to the first drawn frame of the main
// menu (the settings, the string tables, the brushes, the game's data, the window definitions of the screens and the
// galaxy behind the menus; the logos, which only wait, are passed over), and a frame of the main menu with a tick of
// its galaxy behind it. Both report milliseconds.

#include "engine/media/device/D3D9Device.h"
#include "engine/media/meshes/MeshSystem.h"
#include "engine/media/textures/TextureSystem.h"
#include "engine/services/Settings.h"
#include "engine/services/StringSystem.h"
#include "engine/ui/brushes/BrushSystem.h"
#include "engine/ui/windows/MainWindow.h"
#include "game/hud/PresentationSaves.h"
#include "game/hud/PresentationSystems.h"
#include "game/screens/frontend/FrontEnd.h"
#include "game/session/Game.h"
#include "game/view/GalaxyView.h"
#include "platform/devices/Devices.h"
#include "platform/devices/headless/graphics/HeadlessGraphicsDevice.h"
#include "platform/devices/headless/window/ScriptedWindow.h"
#include "tests/support/TestFiles.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

namespace Velk
{
namespace
{

constexpr Size screenSize = {1280, 720};

/// The game program's start on the front end, up to the main menu's first frame.
class FrontEndProgram
{
public:
    FrontEndProgram()
    {
        Devices::Get().Install({.graphics = &graphics, .window = &window});
        TextureSystem::Get().SetTextureFolder(u"Textures");
        MeshSystem::Get().SetMeshFolder(u"Mesh");
        Settings::Get().SetBool(SettingKey::ShowIntroMovies, false);
        StringSystem::Get().Load();
        BrushSystem::Get().LoadBrushSets();
        D3D9Device::Get().SetPendingVideoMode({.windowedSize = screenSize});
        D3D9Device::Get().ApplyPendingVideoMode();
        game.Initialize();
        view.Initialize(game.GetGalaxy());
        view.SetViewport(screenSize);
        game.GetDrawing().SetScene(&view);
        MainWindow::Get().AddChild(frontEnd);
        frontEnd.CreateScreens(game);
        frontEnd.OpenScreen(FrontEndScreenId::MainMenu);
        DrawFrame();
    }

    ~FrontEndProgram()
    {
        frontEnd.Close();
        frontEnd.DestroyScreens();
        MainWindow::Get().RemoveChild(frontEnd);
        game.GetDrawing().SetScene(nullptr);
        view.Shutdown();
        game.Shutdown();
        D3D9Device::Get().ReleaseDevice();
        Devices::Get().Install({});
    }

    /// A game update, which ticks the galaxy behind the menus, and a drawn frame.
    void RunFrame()
    {
        game.Update();
        DrawFrame();
    }

    bool IsMainMenuShown() const { return frontEnd.GetCurrentScreenId() == FrontEndScreenId::MainMenu; }

private:
    void DrawFrame()
    {
        graphics.BeginFrame();
        game.GetDrawing().Render(false);
    }

    TemporaryFolder userFolder;
    PresentationSystems systems{{.userDataFolder = userFolder.GetPath().u16string()}};
    HeadlessGraphicsDevice graphics;
    ScriptedWindow window;
    PresentationSaves presentationSaves;
    FrontEnd frontEnd;
    Game game{&frontEnd.GetGameFrontEnd(), nullptr, &presentationSaves};
    GalaxyView view{game};
};

/// The game's data, copied once into a working folder of its own.
class DataFolder
{
public:
    DataFolder()
    {
        std::filesystem::copy(GetSourcePath("data"), workingFolder.GetPath(), std::filesystem::copy_options::recursive);
    }

private:
    WorkingFolder workingFolder;
};

void StartToMainMenu(benchmark::State& state)
{
    static DataFolder data;
    bool isShown = true;
    for ([[maybe_unused]] const auto iteration : state)
    {
        const FrontEndProgram program;
        isShown = isShown && program.IsMainMenuShown();
    }
    if (!isShown)
        state.SkipWithError("the main menu was not shown");
}

void MainMenuFrame(benchmark::State& state)
{
    static DataFolder data;
    FrontEndProgram program;
    for ([[maybe_unused]] const auto iteration : state)
        program.RunFrame();
    if (!program.IsMainMenuShown())
        state.SkipWithError("the main menu was not shown");
}

BENCHMARK(StartToMainMenu)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(MainMenuFrame)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace Velk
