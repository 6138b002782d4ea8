/*
 * Turns on debug switches, prepares game state, draws a frame of the overlay and checks the text,
 * quads or 3D vertices recorded by the headless device. Many expectations compare all visible
 * lines of the frame, so a test turns on just the switches it needs. Units join the selection in
 * the order they are added, which decides the focus entity and the pair that is measured. State
 * has to be in place before the draw, since drawing also empties lists, closes dumps and advances
 * statistics.
 */
#include "engine/foundation/text/Utf.h"
#include "engine/media/device/D3D9Device.h"
#include "engine/services/Settings.h"
#include "engine/services/StringSystem.h"
#include "engine/ui/brushes/BrushSystem.h"
#include "game/entity/EntityDefName.h"
#include "game/entity/EntitySystem.h"
#include "game/entity/GalaxyViewCamera.h"
#include "game/net/commands/Command.h"
#include "game/net/commands/flow/SimulationUpdatedCommand.h"
#include "game/particles/ParticleSystem.h"
#include "game/rules/DebugSwitches.h"
#include "game/session/Game.h"
#include "game/session/devtools/DebugOverlay.h"
#include "game/session/devtools/GameDebugMenu.h"
#include "tests/game/session/devtools/DebugOverlayFixture.h"
#include "tests/support/DrawingTest.h"
#include "tests/support/TestEntities.h"
#include "tests/support/TestFiles.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <string>
#include <vector>

namespace Velk
{
namespace
{

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;
using testing::StartsWith;

class DebugOverlayTest : public DebugOverlayFixture
{
protected:
    // AddUnit depends on these classes, because the definition named TestUnit has to create a
    // TestUnit.
    DebugOverlayTest() : DebugOverlayFixture(AddTestEntityClasses) {}

    // Places a unit at the offset from the galaxy's origin, facing +z with +y up, and appends it
    // to the selection. The first unit added is therefore the focus.
    TestUnit& AddUnit(const Vector3& offset, float radius)
    {
        Galaxy& galaxy = game.GetGalaxy();
        // The cast is unchecked and holds only while that definition creates this very type.
        auto* unit = static_cast<TestUnit*>(galaxy.CreateEntity(EntityDefName(u"TestUnit")));
        unit->basis.SetFromPositionAndDirection(GalaxyPosition().Add(offset), Vector3::UnitZ(), Vector3::UnitY());
        unit->radius = radius;
        // Position and radius are set before this, so the unit already has its final values when
        // the galaxy takes in its added entities.
        galaxy.FlushAddedEntities();
        selection.entities.push_back(unit);
        return *unit;
    }

    /// The item of that line on the page, which the test chooses.
    static void Choose(DebugMenuPage& page, std::string_view line)
    {
        for (DebugMenuItem2* item : page.GetItems())
        {
            // The whole line must match, and the search ends with the item activated.
            if (ToUtf8(item->GetLine()) == line)
            {
                item->Activate(true);
                return;
            }
        }
        ADD_FAILURE() << "no item " << line;
    }
};

TEST_F(DebugOverlayTest, WithEverySwitchOffNothingIsDrawn)
{
    // Two units are selected so that pages about a focus or a pair would have something to show;
    // the empty frame is then due to the switches alone.
    AddUnit({0.0f, 0.0f, 500.0f}, 10.0f);
    AddUnit({100.0f, 0.0f, 500.0f}, 10.0f);
    Draw();

    EXPECT_THAT(GetFrame().GetSteps(), IsEmpty());
}

TEST_F(DebugOverlayTest, TheTimesPageAlignsItsValuesAtTheColon)
{
    // Only the clock moves, so real time shows 2.5 while game time and the ticks stay at 0. Labels
    // and values are separate texts, and labels are padded to the 16 characters of
    // "TotalTicksQueued".
    AdvanceTime(2.5);
    switches.showTimes = true;
    Draw();

    EXPECT_THAT(GetVisibleLines(),
                ElementsAre("RealTime        ", " 2.500000", "GameTime        ", " 0.000000", "GameTick        ", " 0",
                            "TicksQueued     ", " 0", "TotalTicksQueued", " 0"));
}

TEST_F(DebugOverlayTest, TheFrontEndPageIsTheScreensOwn)
{
    // The fixture's front end prints these lines itself. The exact match shows that the overlay
    // adds none of its own.
    frontEnd.lines = {u"Screen: MainMenuScreen", u"ScreenToOpen: N/A"};
    switches.showFrontEndStatus = true;
    Draw();

    EXPECT_THAT(GetVisibleLines(), ElementsAre("Screen: MainMenuScreen", "ScreenToOpen: N/A"));
}

TEST_F(DebugOverlayTest, TheNetworkPageOutsideAGameShowsTheConnectionsAndNoSimulation)
{
    switches.showNetworkState = true;
    Draw();

    EXPECT_THAT(GetVisibleLines(), ElementsAre("NOXClient  - Disconnected", "GameServer - Disconnected",
                                               "GameClient - Disconnected", "Simulation not started..."));
    // The last text is the line about the simulation, and it is the one expected in red.
    EXPECT_EQ(GetTexts().back().color, Color(NamedColor::Red).ToPacked());
}

TEST_F(DebugOverlayTest, TheCommandsPageCountsTheBytesOfEachCommand)
{
    SimulationUpdatedCommand report;
    // This is the only command the test sends, so the total of bytes sent must equal the count in
    // that command's own row.
    game.GetCommands().SendCommand(report);
    switches.showCommands = true;
    Draw();

    const std::uint32_t sent = game.GetCommands().GetBytesSent();
    ASSERT_GT(sent, 0U);
    const std::vector<std::string> lines = GetVisibleLines();
    // Three lines come before the 51 command rows, so the row of a command is found at 3 plus its
    // id. The assertion guards the indexing below.
    ASSERT_EQ(lines.size(), 3U + 51U);
    EXPECT_EQ(lines[0], "OutBytes: " + std::to_string(sent));
    EXPECT_EQ(lines[1], "InBytes : 0");
    const std::string name(GetCommandName(CommandId::SimulationUpdated));
    const int index = int(CommandId::SimulationUpdated);
    EXPECT_THAT(lines[3 + index], StartsWith(name));
    // The space in front keeps the number from matching the tail of a longer one, as 12 would in
    // 112.
    EXPECT_THAT(lines[3 + index], testing::HasSubstr(" " + std::to_string(sent)));
}

TEST_F(DebugOverlayTest, TheCreateCountsListTheCreatedDefinitionsMostFirstAndTiesInListOrder)
{
    EntitySystem& entities = EntitySystem::Get();
    // Clears counts left from earlier creations, so that only those made below are listed.
    // Manifest entries can lack a definition and are skipped.
    for (const EntityManifest& entry : entities.GetManifest())
    {
        if (entry.definition)
            entry.definition->ResetCreateCount();
    }
    const std::span<const EntityManifest> manifest = entities.GetManifest();
    ASSERT_GE(manifest.size(), 3U);
    // The second and the third once each, the last twice.
    manifest[1].definition->CountCreatedEntity();
    manifest[2].definition->CountCreatedEntity();
    manifest.back().definition->CountCreatedEntity();
    manifest.back().definition->CountCreatedEntity();
    switches.showEntityCreateCounts = true;
    Draw();

    // Builds the expected row: the name padded to 50 characters, a space and the count. "TestUnit"
    // gets 42 spaces of padding; a name longer than 50 stays whole.
    const auto line = [](const EntityManifest& entry, int count) {
        std::string name = ToUtf8(entry.definition->GetName().GetName());
        name.resize(std::max<std::size_t>(name.size(), 50), ' ');
        return name + " " + std::to_string(count);
    };
    // The last definition leads with 2 although it ends the manifest. The two with 1 each keep
    // their manifest order.
    EXPECT_THAT(GetVisibleLines(), ElementsAre(line(manifest.back(), 2), line(manifest[1], 1), line(manifest[2], 1)));
}

TEST_F(DebugOverlayTest, TheBrushListsAreEmptiedOnlyWhenTheirSwitchIsOn)
{
    // The test prints into the lists itself, so their contents are known without drawing a brush.
    DebugOverlayText& text = game.GetDrawing().GetDebugOverlayText();
    text.brushesRenderedLines.Print("Rendered");
    text.brushesUnderCursorLines.Print("UnderCursor");
    Draw();
    EXPECT_THAT(GetVisibleLines(), IsEmpty());
    // With the switches off, a draw shows neither list and leaves the lines where they are.
    EXPECT_EQ(text.brushesRenderedLines.GetLines().size(), 1U);
    EXPECT_EQ(text.brushesUnderCursorLines.GetLines().size(), 1U);

    switches.showBrushesRendered = true;
    Draw();
    EXPECT_THAT(GetTexts(), Contains(DrawnText{"Rendered", {0, 100}}));
    EXPECT_THAT(text.brushesRenderedLines.GetLines(), IsEmpty());
    // The other list is untouched, so each switch governs the emptying of its own list.
    EXPECT_EQ(text.brushesUnderCursorLines.GetLines().size(), 1U);

    switches.showBrushesUnderCursor = true;
    Draw();
    EXPECT_THAT(GetTexts(), Contains(DrawnText{"UnderCursor", {0, 0}}));
    EXPECT_THAT(text.brushesUnderCursorLines.GetLines(), IsEmpty());
}

TEST_F(DebugOverlayTest, ARenderingDumpHoldsOneFrameAndIsClosedAtItsEnd)
{
    DebugMenuPage& root = menu.GetRootPage();
    Choose(root, "Dump");
    // The first choice made the Dump page current, so the second one searches there instead of on
    // the root.
    Choose(*menu.GetCurrentPage(), "Dump Icon Rendering");
    File* dump = overlay.GetRenderingDump(RenderingDump::Icons);
    ASSERT_NE(dump, nullptr);
    EXPECT_EQ(overlay.GetRenderingDump(RenderingDump::IconOverlays), nullptr);
    EXPECT_EQ(overlay.GetRenderingDump(RenderingDump::Windows), nullptr);
    // Written before the draw, because the draw closes the dump and the pointer may not be used
    // after it.
    dump->Printf("the frame's steps\n");

    Draw();
    EXPECT_EQ(overlay.GetRenderingDump(RenderingDump::Icons), nullptr);
    std::string contents;
    // Searches the user folder by file name, so the test does not rely on the subfolder. If no
    // such file exists, contents stays empty and the expectation fails.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(userDataFolder.GetPath()))
    {
        if (entry.path().filename() == "Dump-IconRendering.txt")
            contents = ReadWholeFile(entry.path());
    }
    EXPECT_THAT(contents, testing::EndsWith("the frame's steps\n"));
}

TEST_F(DebugOverlayTest, DistancesNeedTwoSelectedEntitiesAndTakeTheFirstTwo)
{
    TestUnit& first = AddUnit({0.0f, 0.0f, 500.0f}, 10.0f);
    switches.showDistances = true;
    Draw();
    EXPECT_THAT(GetVisibleLines(), IsEmpty());

    TestUnit& second = AddUnit({300.0f, 400.0f, 500.0f}, 20.0f);
    // A third unit far away exposes a wrong pair: measured from the first unit it would give 9000
    // - 10 - 10 = 8980.
    AddUnit({9000.0f, 0.0f, 500.0f}, 10.0f);
    Draw();

    // 500 between the centres, less both radii.
    const std::string expected =
        ToUtf8(first.GetDebugName().View()) + " -> " + ToUtf8(second.GetDebugName().View()) + " = 470";
    EXPECT_THAT(GetVisibleLines(), ElementsAre(expected));
    EXPECT_EQ(GetTexts().back().color, Color(NamedColor::Red).ToPacked());
}

TEST_F(DebugOverlayTest, TheSyncErrorBannerNamesOnlyPlayersThatExist)
{
    // Neither index belongs to a player here, so both names are empty before their colons. The
    // banner needs no switch, only a detected error.
    SyncErrorInfo info = {.isDetected = true, .playerIndexA = 12, .playerIndexB = 3, .tick = 500};
    game.GetSyncMonitor().OnSyncErrorDetected(info, game.GetGalaxy());
    Draw();

    EXPECT_THAT(GetVisibleLines(), ElementsAre("Sync Error detected between :12 and :3 at tick:500"));
}

TEST_F(DebugOverlayTest, ASphereIsThreeCirclesInThePlanesOfTheEntitysAxes)
{
    AddUnit({0.0f, 0.0f, 500.0f}, 10.0f);
    switches.showSpatialSphere = true;
    Draw();

    std::vector<std::uint32_t> colors;
    for (const RecordedDraw& draw : GetFrame().GetDraws())
    {
        // Checks the kind before the draw's vertices are read as 3D ones.
        ASSERT_EQ(draw.kind, RecordedDraw::Kind::Vertices3D);
        for (const Vertex3D& vertex : GetFrame().GetVertices3D(draw))
        {
            // Every vertex must lie on the sphere, 10 from the unit's centre at z 500, within a
            // small tolerance for rounding.
            const Vector3 fromCenter = vertex.position - Vector3(0.0f, 0.0f, 500.0f);
            EXPECT_NEAR(fromCenter.GetLength(), 10.0f, 1e-3f);
            // A colour is noted only when it changes, so three entries mean three unbroken runs,
            // one for each circle. Circles mixed together would give a longer list.
            if (colors.empty() || colors.back() != vertex.color)
                colors.push_back(vertex.color);
        }
    }
    EXPECT_THAT(colors, ElementsAre(Color(NamedColor::Blue).ToPacked(), Color(NamedColor::Green).ToPacked(),
                                    Color(NamedColor::Red).ToPacked()));
    // 32 primitives for each of the three circles, 96 in all.
    EXPECT_EQ(GetFrame().CountPrimitives(RecordedDraw::Kind::Vertices3D), 3 * 32);
}

TEST_F(DebugOverlayTest, TheInternalsPageDescribesTheFocusEntity)
{
    TestUnit& unit = AddUnit({0.0f, 0.0f, 500.0f}, 10.0f);
    switches.showEntityInternals = true;
    Draw();

    // The camera keeps its default position at the origin, hence the distance of 500. The unit was
    // created without an owner, which the page shows as -1.
    EXPECT_THAT(GetVisibleLines(), ElementsAre("Def: TestUnit", "ID: " + std::to_string(unit.GetID()) + " Owner: -1",
                                               "DistToCamera: 500", "RenderInterpPerc: 0.0"));
}

TEST_F(DebugOverlayTest, TheFrameStripHasAPixelForEachFrameOldestFirst)
{
    view.corner = Point{100, 200};
    // The calls are made for the frames they record, not for their results: two calls, two pixels
    // in the strip.
    game.GetLockstep().GetClientTicksToRun();
    game.GetLockstep().GetClientTicksToRun();
    switches.showClientUpdateStatus = true;
    Draw();

    const std::uint32_t red = Color(NamedColor::Red).ToPacked();
    // The first pixel lies 10 to the right of the corner and 20 above it: (100, 200) gives (110,
    // 180). The next one is a pixel further right.
    EXPECT_THAT(GetQuads(), ElementsAre(testing::Field(&DrawnQuad::area, Rectangle{110, 180, 111, 181}),
                                        testing::Field(&DrawnQuad::area, Rectangle{111, 180, 112, 181})));
    for (const DrawnQuad& quad : GetQuads())
        EXPECT_EQ(quad.color, red);
}

TEST_F(DebugOverlayTest, TheDevicePageTellsTheBackBuffer)
{
    switches.showDirect3DSetup = true;
    Draw();

    const std::vector<std::string> lines = GetVisibleLines();
    EXPECT_THAT(lines, Contains("Resolution"));
    // Values are texts of their own that begin with a space, so the label and the value are looked
    // for separately.
    EXPECT_THAT(lines, Contains(" 640 x 480"));
    EXPECT_THAT(lines, Contains(" HAL"));
}

TEST_F(DebugOverlayTest, TheParticleStatisticsAdvanceEveryFrameAndTheirPageIsDrawnOnce)
{
    // 18 simulations in the frame before the page's: 2 a frame over the nine frames that it averages.
    ParticleSystem::Get().GetStats().AddUpdate(18, 90);
    switches.showParticleStats = true;
    Draw();

    // The page pads a name to 30 characters and puts the value after a colon; 18 / 9 gives the 2.
    std::string simsUpdated = "Sims Updated";
    simsUpdated.resize(30, ' ');
    const std::vector<std::string> lines = GetVisibleLines();
    // Counts the line instead of only looking for it, so a page drawn twice in the frame would
    // fail.
    EXPECT_EQ(std::ranges::count(lines, simsUpdated + ":2"), 1);
}

} // namespace
} // namespace Velk
