// The front end on the headless device at 1280 x 720: the program's start up to the first drawn frame of the main
// menu (the settings, the string tables, the fonts, the brushes, the game's data, the window definitions of the screens
// and the galaxy behind the menus; the logos, which only wait, are passed over), and a frame of the main menu with a
// tick of its galaxy behind it. Both report milliseconds.

#include "game/hud/PresentationSystems.h"
#include "game/screens/frontend/FrontEnd.h"
#include "tests/support/DrawnFrontEnd.h"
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
        program.frontEnd.OpenScreen(FrontEndScreenId::MainMenu);
        program.DrawFrame();
    }

    void RunFrame() { program.RunFrame(); }

    bool IsMainMenuShown() const { return program.frontEnd.GetCurrentScreenId() == FrontEndScreenId::MainMenu; }

private:
    TemporaryFolder userFolder;
    PresentationSystems systems{{.userDataFolder = userFolder.GetPath().u16string()}};
    DrawnFrontEnd program{screenSize};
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
