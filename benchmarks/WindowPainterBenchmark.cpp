// Whole frames of the window tree: rendered, flushed, and recorded by the headless device, which copies every vertex.

#include "engine/core/Engine.h"
#include "engine/ui/buttons/ScreenButton.h"
#include "engine/ui/painter/WindowPainter.h"
#include "engine/ui/windows/MainWindow.h"
#include "tests/support/AllocationCounter.h"
#include "tests/support/ScriptedInterface.h"
#include "tests/support/TestFiles.h"

#include <benchmark/benchmark.h>

#include <deque>
#include <filesystem>

namespace Velk
{
namespace
{

// MixedRecords fills this with 4000 cells of one record each, and LayeredButtons with half as many
// buttons of two brushes each.
constexpr int recordCount = 4000;

/// The running interface, with windows in a grid.
template<class Cell>
class Scene
{
public:
    explicit Scene(int cellCount)
    {
        // Eighty columns of width 10 make rows 800 wide. The 4000 mixed cells fill 50 rows, 600
        // high, and the 2000 buttons fill 25 rows, 300 high.
        constexpr int columnCount = 80;
        constexpr Size cellSize = {10, 12};

        // From here on relative paths resolve inside the temporary folder, so this comes before
        // the interface starts.
        std::filesystem::current_path(folder.GetPath());
        interface.StartInterface();
        for (int index = 0; index < cellCount; ++index)
        {
            // Index 83 falls in column 3 of row 1, so its corner is at (30, 12).
            const Point topLeft = {index % columnCount * cellSize.width, index / columnCount * cellSize.height};
            // A deque that grows at its end leaves its elements where they are, so the reference
            // given to the main window stays valid while later cells are added.
            Cell& cell = cells.emplace_back(index);
            MainWindow::Get().AddChild(cell);
            cell.SetArea(Rectangle::FromPositionAndSize(topLeft, cellSize));
        }
    }

    // The body runs before the members are destroyed, so the process has left the temporary folder
    // by the time that folder's own destructor runs.
    ~Scene() { std::filesystem::current_path(previousFolder); }

    /// The first frame, which takes the pools and the buffers, is not measured.
    void Measure(benchmark::State& state)
    {
        DrawFrame();
        std::int64_t allocationCount = 0;
        for ([[maybe_unused]] const auto iteration : state)
        {
            // A new counter for each iteration keeps the loop's own work out of the count. The sum
            // covers all the iterations, so it is not a figure per frame.
            const AllocationCounter allocations;
            DrawFrame();
            allocationCount += allocations.GetCount();
        }

        const RecordedFrame& frame = interface.devices.graphics.GetFrame();
        state.counters["allocations"] = double(allocationCount);
        // Two triangles make a quad, hence the halving. The figures describe the last frame drawn.
        state.counters["quads"] = frame.CountPrimitives(RecordedDraw::Kind::Vertices2D) / 2;
        state.counters["texts"] = double(frame.GetTexts().size());
    }

private:
    void DrawFrame()
    {
        // This point lies in column 40 of row 25. Among the mixed cells that is index 2040, a
        // text, while the buttons end at height 300, just above it.
        constexpr Point cursor = {405, 305};
        interface.devices.graphics.BeginFrame();
        WindowPainter::Get().SetCursor(cursor, false);
        MainWindow::Get().RenderTree(cursor);
        WindowPainter::Get().Flush();
    }

    // Initialised before the constructor's body changes the folder. Destruction runs the other
    // way, so the cells go while the interface and the engine still stand.
    std::filesystem::path previousFolder = std::filesystem::current_path();
    TemporaryFolder folder;
    Engine engine;
    ScriptedInterface interface;
    std::deque<Cell> cells;
};

/// One record each. Of every twenty, one is a text with a shadow, four are rectangles and the rest brushes.
class MixedCell final : public Window
{
public:
    explicit MixedCell(int index) : Window(u"MixedCell"), place(index % 20) {}

private:
    void Render(Point) override
    {
        // Over 4000 cells this gives 200 texts, 800 rectangles and 3000 brushes.
        if (place == 0)
            RenderTextWithShadow(u"Capital ship", GetArea(), FontId::Label, HorizontalAlignment::Center);
        else if (place <= 4)
            WindowPainter::Get().PaintRectangle(GetArea(), NamedColor::Green);
        else
            RenderBrush(icon);
    }

    int place = 0;
    BrushRef icon{u"IconShip"};
};

/// Two brushes each, in layers.
class IconButton final : public ScreenButton
{
public:
    explicit IconButton(int /*index*/) : ScreenButton(u"IconButton") { SetInternalsOverride(&skin); }

private:
    WindowText GetText() const override { return {}; }
    const Brush* GetIconBrush() const override { return icon.GetBrush(); }

    ScreenButtonInternals skin = {.underlay = BrushRef(u"SquareButton")};
    BrushRef icon{u"IconShip"};
};

void MixedRecords(benchmark::State& state)
{
    Scene<MixedCell>(recordCount).Measure(state);
}

void LayeredButtons(benchmark::State& state)
{
    Scene<IconButton>(recordCount / 2).Measure(state);
}

BENCHMARK(MixedRecords)->Unit(benchmark::kMicrosecond);
BENCHMARK(LayeredButtons)->Unit(benchmark::kMicrosecond);

} // namespace

} // namespace Velk
