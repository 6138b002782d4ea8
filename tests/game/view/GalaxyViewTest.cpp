#include "engine/core/Core.h"
#include "engine/core/debug/DebugMenu.h"
#include "engine/foundation/coordinates/GalaxyBasis.h"
#include "engine/foundation/math/Scalar.h"
#include "engine/foundation/text/Utf.h"
#include "engine/media/device/D3D9Device.h"
#include "engine/media/input/InputState.h"
#include "engine/media/meshes/Mesh.h"
#include "engine/media/meshes/MeshSystem.h"
#include "engine/services/Settings.h"
#include "engine/services/StringSystem.h"
#include "engine/ui/brushes/BrushSystem.h"
#include "engine/ui/painter/WindowPainter.h"
#include "engine/ui/windows/MainWindow.h"
#include "engine/ui/windows/input/WindowInput.h"
#include "game/entity/Entity.h"
#include "game/entity/EntityDefName.h"
#include "game/entity/IChild.h"
#include "game/entity/IEmpireWindow.h"
#include "game/entity/IParent.h"
#include "game/entity/IPlayerOwned.h"
#include "game/entity/ISpatial.h"
#include "game/galaxy/Galaxy.h"
#include "game/galaxy/systems/PlayerSystem.h"
#include "game/hud/bottombar/BottomWindow.h"
#include "game/hud/empire/EmpireWindow.h"
#include "game/hud/empire/EmpireWindowRecords.h"
#include "game/hud/interface/UserInterface.h"
#include "game/hud/root/HUD.h"
#include "game/hud/selection/Selection.h"
#include "game/infocards/DetailedInfoCardWindow.h"
#include "game/planets/IPlanet.h"
#include "game/planets/asteroids/AsteroidBelt.h"
#include "game/planets/modules/PlanetModules.h"
#include "game/player/IPlayer.h"
#include "game/rules/LocalPlayer.h"
#include "game/session/Game.h"
#include "game/session/GameSaves.h"
#include "game/session/SavedGames.h"
#include "game/units/combat/IDamage.h"
#include "game/units/interface/IUserInterface.h"
#include "game/units/ships/IModuleConstructor.h"
#include "game/units/stars/IStar.h"
#include "game/units/stars/IStarDefinition.h"
#include "game/view/GalaxyView.h"
#include "game/view/GalaxyViewReloads.h"
#include "game/view/camera/GalaxyCamera.h"
#include "game/view/camera/GalaxyFrustrum.h"
#include "game/view/colors/HUDColor.h"
#include "game/view/overlays/OverlayInterface.h"
#include "game/view/overlays/WorldLines.h"
#include "game/view/overlays/WorldOverlayPass.h"
#include "game/view/scene/CameraInfo.h"
#include "game/view/scene/CameraSystem.h"
#include "game/view/scene/MainViewOverlayItemList.h"
#include "game/view/space/PostProcess.h"
#include "platform/devices/headless/graphics/HeadlessGraphicsDevice.h"
#include "tests/support/AllocationCounter.h"
#include "tests/support/ArchiveHelpers.h"
#include "tests/support/EngineTest.h"
#include "tests/support/GameStarts.h"
#include "tests/support/HeadlessDevices.h"
#include "tests/support/TestFiles.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Velk
{
namespace
{

/// An interface that drags a selection box and marks its own drawing in the frame: a red square where the interface
/// draws and a blue one where the HUD does. It notes how many draws the frame held when the cursor was asked about.
class MarkingInterface final : public GameUserInterface
{
public:
    static constexpr Rectangle box = {100, 100, 300, 200};

    explicit MarkingInterface(const HeadlessGraphicsDevice& graphics) : graphics(graphics) {}

    void Render() override { WindowPainter::Get().PaintRectangle({0, 0, 8, 8}, Color(NamedColor::Red)); }
    void RenderHud() override { WindowPainter::Get().PaintRectangle({0, 0, 8, 8}, Color(NamedColor::Blue)); }
    void OnCursorQuery(Point /*cursor*/) override { drawsAtCursorQuery = int(graphics.GetFrame().GetDraws().size()); }
    std::optional<Rectangle> GetBoxSelection() const override { return box; }

    int drawsAtCursorQuery = -1;

private:
    const HeadlessGraphicsDevice& graphics;
};

/// Holds the input that shows every entity's bars.
class AllBarsShown final : public OverlayInterface
{
public:
    bool IsInputHeld(OverlayInput input) const override { return input == OverlayInput::ShowAllBars; }
};

/// Holds one input of the overlays, and shows one entity in detail when given one.
class OverlayInputHeld final : public OverlayInterface
{
public:
    explicit OverlayInputHeld(OverlayInput held, Entity* subSelected = nullptr) : held(held), subSelected(subSelected)
    {}

    bool IsInputHeld(OverlayInput input) const override { return input == held; }
    Entity* GetSubSelectedEntity() const override { return subSelected; }

private:
    OverlayInput held;
    Entity* subSelected;
};

/// A game of two computer players on a small map, drawn by the galaxy view on the headless device.
class GalaxyViewTest : public EngineTest
{
protected:
    GalaxyViewTest()
    {
        // The game's own effect files, which the device reads as it starts.
        CopyData("data");
        devices.StartGraphics({640, 480});
        StringSystem::Get().Load();
        BrushSystem::Get().LoadBrushSets();
        Settings::Get().SetInt(SettingKey::CalculateCheckSumDetail, 3);
        Settings::Get().SetInt(SettingKey::CalculateCheckSumTickFrequency, 1);
        Core::Get().SetFunctor(&game);
        D3D9Device::Get().SetRenderCallback(&Core::Get());
    }

    ~GalaxyViewTest() override
    {
        D3D9Device::Get().SetRenderCallback(nullptr);
        Core::Get().SetFunctor(nullptr);
    }

    void StartGame() { ASSERT_TRUE(game.StartGame(MakeComputersOnCrossingStart(11))); }

    /// Ten computer players of the three races on the largest random map, each on a team of its own.
    void StartTenPlayerGame()
    {
        GameStart start{.seed = 5};
        start.galaxySetup.scenarioFileName = u"Random-Large";
        start.galaxySetup.scenarioFileLocation = GalaxyScenarioFileLocation::BuiltInLarge;
        constexpr const char16_t* races[] = {u"PlayerTech", u"PlayerPsi", u"PlayerPhase"};
        int index = 0;
        for (PlayerSetupSlot& slot : start.playerSetup.slots)
        {
            slot.status = PlayerSetupSlotStatus::AI;
            slot.actualRace = EntityDefName(races[index % 3]);
            slot.teamIndex = index++;
        }
        ASSERT_TRUE(game.StartGame(start));
    }

    /// The game and its view, which draws on the whole back buffer as the game program's does.
    void Initialize()
    {
        ASSERT_TRUE(game.Initialize());
        view.Initialize(game.GetGalaxy());
        view.SetViewport(D3D9Device::Get().GetBackBufferSize());
    }

    void Shutdown()
    {
        game.GetDrawing().SetScene(nullptr);
        view.Shutdown();
        game.Shutdown();
    }

    void RunFrame() { D3D9Device::Get().RenderFrame(); }

    /// Frames a twentieth of a second apart, with no tick between them.
    void DrawFrames(int count)
    {
        for (int frame = 0; frame < count; ++frame)
        {
            AdvanceTime(0.05);
            RunFrame();
        }
    }

    static float GetFileBoundingRadius(StringView path)
    {
        for (const MeshRef& mesh : MeshSystem::Get().GetMeshes())
            if (mesh && mesh->GetPath() == path)
                return mesh->GetBoundingRadius();
        return 0.0f;
    }

    int CountMeshDraws() const
    {
        const auto draws = devices.graphics.GetFrame().GetDraws();
        return int(std::ranges::count(draws, RecordedDraw::Kind::Mesh, &RecordedDraw::kind));
    }

    /// The ends of the lines of the frame, in space or on the screen, of one of the colours at any alpha.
    int CountLineEndsOfColors(std::span<const Color> colors) const
    {
        constexpr std::uint32_t colorWithoutAlpha = 0x00ffffff;
        const auto isOfColors = [&](std::uint32_t packed) {
            return std::ranges::any_of(
                colors, [&](const Color& color) { return ((color.ToPacked() ^ packed) & colorWithoutAlpha) == 0; });
        };
        const RecordedFrame& frame = devices.graphics.GetFrame();
        int ends = 0;
        for (const RecordedDraw& draw : frame.GetDraws())
        {
            if (draw.primitiveKind != PrimitiveKind::Lines || draw.kind == RecordedDraw::Kind::Mesh)
                continue;
            if (draw.kind == RecordedDraw::Kind::Vertices3D)
                ends += int(std::ranges::count_if(frame.GetVertices3D(draw), isOfColors, &Vertex3D::color));
            else
                ends += int(std::ranges::count_if(frame.GetVertices2D(draw), isOfColors, &Vertex2D::color));
        }
        return ends;
    }

    /// The HUD over the view, every bar shown and the local home selected, so that the action grid has a page.
    void ShowHud()
    {
        HUD& hud = HUD::Get();
        hud.CreateChildWindows(game.GetGalaxy(), game.GetCommands(), game.GetGameEvents());
        view.SetIconPieces(&hud.GetIconPieces());
        view.SetOverlayInterface(&allBars);
        MainWindow::Get().AddChild(hud);
        LocalPlayer::Get().SetIndex(0);
        game.GetGalaxy().GetPlayerSystem().SetActivePlayerIndex(0);
        Selection::Get().SelectOnly(game.GetGalaxy().GetPlayerSystem().FindPlayer(0)->GetIPlayer()->GetHomePlanet());
        hud.OnSelectionChanged();
    }

    void HideHud()
    {
        MainWindow::Get().RemoveChild(HUD::Get());
        view.SetIconPieces(nullptr);
        view.SetOverlayInterface(nullptr);
        HUD::Get().DestroyChildWindows();
        Selection::Get().SelectOnly(nullptr);
    }

    /// The cursor rests on each slot in use of the action grid in turn, then on each icon of the empire window's
    /// rows, and each time the frame is drawn.
    int HoverEverySlot()
    {
        const UserInputGrid& grid = HUD::Get().GetWindow<BottomWindow>()->GetGridWindow().GetGrid();
        int hovered = 0;
        for (int index = 0; index < UserInputGrid::slotCount; ++index)
        {
            const UserInputGrid::SlotInfo& slot = grid.GetSlot(index);
            if (!UserInputGrid::IsInUse(UserInputGrid::GetSlotPosition(index)) || slot.IsEmpty())
                continue;
            hovered += Hover(slot.area.GetCenter());
        }
        const EmpireWindow& empire = *HUD::Get().GetWindow<EmpireWindow>();
        for (Entity* root : empire.GetRoots())
        {
            EmpireWindowInfo& record = GetRecord(*root, 0);
            hoveredRows += Hover(GetIconArea(record).GetCenter());
            const int childRecord = root->GetIEmpireWindow()->GetChildRecordIndex();
            for (Entity* child : record.childRows)
                hoveredRows += Hover(GetIconArea(GetRecord(*child, childRecord)).GetCenter());
        }
        return hovered;
    }

    int Hover(Point point)
    {
        MainWindow::Get().DispatchInput(WindowInput::CursorQuery(point));
        RunFrame();
        return 1;
    }

    /// The cursor rests on each icon that the view gives an entity, and the frame picks what lies under it and shows
    /// its card, as the user's hovering does; how many cards it showed.
    int HoverEveryIcon()
    {
        std::vector<Point> centers;
        CameraSystem& cameras = CameraSystem::Get();
        cameras.UpdateScene(&game.GetGalaxy(), 0.0f);
        const MainViewOverlayItemList& icons = cameras.GetCameraInfo().GetOverlayItems();
        for (int index = 0; index < icons.GetItemCount(); ++index)
            if (icons.GetItem(index).entity)
                centers.push_back(icons.GetItem(index).screenArea.GetCenter());
        cameras.ClearSceneLists();
        Settings::Get().SetBool(SettingKey::ShowInfoCards, true);
        InputState& input = InputState::Get();
        input.SetCursorInWindow(true);
        const DetailedInfoCardWindow& card = *DetailedInfoCardWindow::Find();
        int shown = 0;
        for (const Point center : centers)
        {
            input.SetCursorPosition(center);
            RunFrame();
            shown += card.IsVisible() && card.GetSubject().GetKind() != InfoCardSubjectKind::None;
        }
        input.SetCursorInWindow(false);
        return shown;
    }

    HeadlessDevices devices;
    Game game;
    GalaxyView view{game};
    AllBarsShown allBars;
    int hoveredRows = 0;
};

TEST_F(GalaxyViewTest, AGameSumsAlikeEveryTickWhetherTheViewDrawsItOrNot)
{
    Initialize();
    std::vector<std::uint32_t> sums[2];
    int meshDraws = 0;
    for (const bool isDrawn : {false, true})
    {
        SCOPED_TRACE(isDrawn ? "drawn" : "undrawn");
        game.GetDrawing().SetScene(isDrawn ? &view : nullptr);
        StartGame();
        view.LookAtHome(0);
        for (int frame = 0; frame < 300; ++frame)
        {
            game.Update();
            RunFrame();
            meshDraws = std::max(meshDraws, CountMeshDraws());
            sums[isDrawn].push_back(game.GetSyncMonitor().GetCheckSum());
        }
        game.EndGame(false);
    }
    EXPECT_GT(meshDraws, 0) << "the view drew the home";
    EXPECT_NE(sums[0].front(), sums[0].back()) << "the computers play";
    EXPECT_EQ(sums[0], sums[1]);
    Shutdown();
}

// The room for asteroids and the camera are each peer's own; neither may reach the sums, also once a game is loaded.
TEST_F(GalaxyViewTest, PeersWithOtherAsteroidRoomsAndCamerasSumAlikeAlsoAfterASaveAndALoad)
{
    struct Peer
    {
        int asteroidRoom;
        bool looksAtHome;
    };
    constexpr Peer peers[] = {{AsteroidPool::drawnCapacity, true}, {3, false}};
    constexpr int framesBeforeSave = 150;
    constexpr int framesAfterSave = 150;
    std::vector<std::uint32_t> untilSave[2];
    std::vector<std::uint32_t> afterLoad[2];
    std::vector<std::uint32_t> unbroken;
    int drawnAsteroids[2] = {};
    for (int index = 0; index < 2; ++index)
    {
        const Peer& peer = peers[index];
        SCOPED_TRACE(index == 0 ? "room for every asteroid, close to a home" : "room for 3, over the whole galaxy");
        Settings::Get().SetInt(SettingKey::MaxAsteroidCount, peer.asteroidRoom);
        Initialize();
        game.GetDrawing().SetScene(&view);
        const auto runAndSum = [&](int frames, std::vector<std::uint32_t>& sums) {
            ASSERT_TRUE(peer.looksAtHome ? view.LookAtHome(0) : view.LookAtWholeGalaxy());
            for (int frame = 0; frame < frames; ++frame)
            {
                game.Update();
                RunFrame();
                sums.push_back(game.GetSyncMonitor().GetCheckSum());
            }
        };

        StartTenPlayerGame();
        runAndSum(framesBeforeSave, untilSave[index]);
        if (index == 0)
        {
            ASSERT_TRUE(game.GetSaves().SaveGame(SavedGameKind::SaveSinglePlayer, u"Kept", false));
            runAndSum(framesAfterSave, unbroken);
        }
        game.EndGame(false);

        // Each peer loads the first one's save.
        ASSERT_TRUE(game.StartGame({.savedGameKind = SavedGameKind::SaveSinglePlayer, .savedGameName = u"Kept"}));
        EXPECT_LE(AsteroidPool::Get().GetStoredCount(), peer.asteroidRoom);
        drawnAsteroids[index] = AsteroidPool::Get().GetDrawnCount();
        runAndSum(framesAfterSave, afterLoad[index]);
        game.EndGame(false);
        Shutdown();
    }
    EXPECT_GT(drawnAsteroids[0], 3) << "the galaxy has belts";
    EXPECT_EQ(drawnAsteroids[0], drawnAsteroids[1]) << "each peer places the same asteroids after the load";
    EXPECT_EQ(untilSave[0], untilSave[1]);
    EXPECT_EQ(afterLoad[0], unbroken);
    EXPECT_EQ(afterLoad[1], unbroken);
}

TEST_F(GalaxyViewTest, APeerWhoseHudHoversEverySlotIconAndEmpireWindowRowEachTickSumsAsOneWithNoHud)
{
    Initialize();
    std::vector<std::uint32_t> sums[2];
    int hovered = 0;
    int hoveredIcons = 0;
    for (const bool hasHud : {false, true})
    {
        SCOPED_TRACE(hasHud ? "with the HUD" : "without");
        game.GetDrawing().SetScene(hasHud ? &view : nullptr);
        if (hasHud)
            UserInterface::Get().Start(game, view);
        StartGame();
        if (hasHud)
        {
            ShowHud();
            view.LookAtHome(0);
        }
        for (int frame = 0; frame < 200; ++frame)
        {
            game.Update();
            if (hasHud)
            {
                hovered += HoverEverySlot();
                hoveredIcons += HoverEveryIcon();
            }
            sums[hasHud].push_back(game.GetSyncMonitor().GetCheckSum());
        }
        if (hasHud)
            HideHud();
        game.EndGame(false);
        if (hasHud)
            UserInterface::Get().Stop();
    }
    EXPECT_GT(hovered, 0) << "the home planet's page has slots";
    EXPECT_GT(hoveredRows, 0) << "the empire window lists the home";
    EXPECT_GT(hoveredIcons, 200) << "the cards of the home and its ships";
    EXPECT_EQ(sums[0], sums[1]);
    Shutdown();
}

TEST_F(GalaxyViewTest, ASteadyFrameAllocatesNothing)
{
    Initialize();
    game.GetDrawing().SetScene(&view);
    StartGame();
    for (const bool isHome : {true, false})
    {
        SCOPED_TRACE(isHome ? "close to a home" : "over the whole galaxy");
        ASSERT_TRUE(isHome ? view.LookAtHome(0) : view.LookAtWholeGalaxy());
        DrawFrames(30);
        const AllocationCounter allocations;
        DrawFrames(10);
        EXPECT_EQ(allocations.GetCount(), 0);
    }
    game.EndGame(false);
    Shutdown();
}

// The computers send their first ships out within seconds. An order lights its unit's lines for three seconds; after
// that they show while the input that shows them is held.
TEST_F(GalaxyViewTest, TheLocalPlayersQueuedMovesAreDrawnAsLinesInTheirTravelColours)
{
    Initialize();
    game.GetDrawing().SetScene(&view);
    const OverlayInputHeld travelLines(OverlayInput::ShowTravelLines);
    view.SetOverlayInterface(&travelLines);
    StartGame();
    LocalPlayer::Get().SetIndex(0);
    game.GetGalaxy().GetPlayerSystem().SetActivePlayerIndex(0);
    ASSERT_TRUE(view.LookAtHome(0));

    const HUDColor& colors = HUDColor::Get();
    const Color travelColors[] = {colors.travelLineBaseColors[TravelLineKind::Moving],
                                  colors.travelLineBaseColors[TravelLineKind::Hyperspacing]};
    for (int tick = 0; tick < 1000 && CountLineEndsOfColors(travelColors) == 0; ++tick)
    {
        game.Update();
        RunFrame();
    }
    ASSERT_GT(CountLineEndsOfColors(travelColors), 0) << "no travel line within a thousand ticks";

    AdvanceTime(4.0);
    RunFrame();
    EXPECT_GT(CountLineEndsOfColors(travelColors), 0) << "held input";
    view.SetOverlayInterface(nullptr);
    RunFrame();
    EXPECT_EQ(CountLineEndsOfColors(travelColors), 0) << "unselected, unhovered and its order's light gone";
    game.EndGame(false);
    Shutdown();
}

// A frigate shows its weapons' range only while it is the one shown in detail, and then twice: once as a mesh in the
// view and once as that entity. It starts at its home, away from the near plane.
TEST_F(GalaxyViewTest, WhileTheirInputIsHeldTheLocalPlayersArmedShipsShowTheirRangeAsRings)
{
    Initialize();
    game.GetDrawing().SetScene(&view);
    StartGame();
    LocalPlayer::Get().SetIndex(0);
    game.GetGalaxy().GetPlayerSystem().SetActivePlayerIndex(0);
    ASSERT_TRUE(view.LookAtHome(0));
    const EntityList& frigates = game.GetGalaxy().GetEntities(EntityType::Frigate);
    const auto own = std::ranges::find_if(
        frigates, [](Entity* frigate) { return frigate->GetIPlayerOwned()->GetPlayerIndex() == 0; });
    ASSERT_NE(own, frigates.end());

    const Color rangeColor[] = {HUDColor::Get().attackRangeColor};
    const OverlayInputHeld unfocused(OverlayInput::ShowWeaponRanges);
    const OverlayInputHeld focused(OverlayInput::ShowWeaponRanges, *own);
    const OverlayInputHeld released(OverlayInput::ShowTravelLines, *own);
    const struct
    {
        const OverlayInterface* ui;
        int rings;
    } cases[] = {{&unfocused, 0}, {&focused, 2}, {&released, 0}};
    for (const auto& [ui, rings] : cases)
    {
        view.SetOverlayInterface(ui);
        RunFrame();
        EXPECT_EQ(CountLineEndsOfColors(rangeColor), rings * 2 * WorldLines::ringPoints) << rings;
    }
    view.SetOverlayInterface(nullptr);
    game.EndGame(false);
    Shutdown();
}

TEST_F(GalaxyViewTest, AFrameOfATenPlayerGameDrawsTheSkyThenTheMeshesInTheirOrderAndOnlyThoseInTheView)
{
    Initialize();
    game.GetDrawing().SetScene(&view);
    StartTenPlayerGame();
    ASSERT_NE(game.GetGalaxy().GetPlayerSystem().GetNormalPlayer(9), nullptr);
    for (int tick = 0; tick < 1500; ++tick)
        game.Update();
    const EntityList& frigates = game.GetGalaxy().GetEntities(EntityType::Frigate);
    ASSERT_FALSE(frigates.IsEmpty());

    // The sky, the mesh renderer's steps, then the planets near the eye with what stands on them; effects of no step
    // (particles and the like) may come between.
    constexpr std::string_view steps[] = {"VQ_Skybox.fx", "VQ_StarCorona.fx",   "VQ_Star.fx",
                                          "VQ_Ship.fx",   "VQ_Asteroid.fx",     "VQ_PlanetCorona.fx",
                                          "VQ_Planet.fx", "VQ_ShipBuilding.fx", "VQ_ShipPhasedOut.fx",
                                          "VQ_Shield.fx", "planet rings",       "near planets"};
    const auto findStep = [&](const RecordedDraw& draw) {
        const std::string effect = ToUtf8(draw.GetEffectName());
        if (draw.kind != RecordedDraw::Kind::Mesh)
        {
            // Of the camera-facing quads, the coronas, glows and rings are steps of their own.
            if (draw.GetTextureName() == u"PlanetRings")
                return std::end(steps) - 2;
            return effect.ends_with("Corona.fx") ? std::ranges::find(steps, effect) : std::end(steps);
        }
        const std::string mesh = ToUtf8(draw.mesh->name);
        if (mesh.find("Elevator") != std::string::npos || mesh.find("BeltAsteroid") != std::string::npos)
            return std::end(steps) - 1;
        return std::ranges::find(steps, effect);
    };
    const auto lookAtFrigate = [&] {
        CameraSystem::Get().GetController().SetZoomFocusEntity(frigates.Front(), false, true, 3000.0f);
        return true;
    };
    Entity* star = game.GetGalaxy().GetEntities(EntityType::Star).Front();
    const GalaxyCamera& camera = CameraSystem::Get().GetCamera();
    std::vector<std::string_view> everyStep;
    for (const std::string_view aim : {"close to a home", "close to a frigate", "across a star"})
    {
        SCOPED_TRACE(aim);
        ASSERT_TRUE(aim == "close to a home"      ? view.LookAtHome(0)
                    : aim == "close to a frigate" ? lookAtFrigate()
                                                  : view.LookAcross(*star));
        DrawFrames(5);

        const RecordedFrame& frame = devices.graphics.GetFrame();
        std::vector<std::string_view> drawnSteps;
        int outsideView = 0;
        for (const RecordedDraw& draw : frame.GetDraws())
        {
            const auto step = findStep(draw);
            if (step == std::end(steps))
                continue;
            if (drawnSteps.empty() || drawnSteps.back() != *step)
                drawnSteps.push_back(*step);
            if (step == std::begin(steps) || draw.kind != RecordedDraw::Kind::Mesh)
                continue;

            // The mesh's bounding sphere, from its vertices or its file's radius where that is larger, moved by its
            // world transform relative to the eye.
            const Matrix44& world = frame.GetValues(draw).matrices[EffectParameter::World];
            float scale = 0.0f;
            for (int row = 0; row < 3; ++row)
                scale = std::max(scale, Vector3{world[row][0], world[row][1], world[row][2]}.GetLength());
            float radius = GetFileBoundingRadius(draw.mesh->name);
            for (const MeshVertex& vertex : draw.mesh->geometry.vertices)
                radius = std::max(radius, vertex.position.GetLength());
            const GalaxyPosition centre = camera.GetPosition().Add({world[3][0], world[3][1], world[3][2]});
            const bool isOutside = camera.GetFrustum().ClassifySphere(centre, radius * scale) == FrustumSide::Outside;
            if (isOutside)
                ADD_FAILURE() << ToUtf8(draw.mesh->name) << " of radius " << radius * scale << " lies outside the view";
            outsideView += isOutside;
        }
        const auto rank = [&](std::string_view step) { return std::ranges::find(steps, step) - std::begin(steps); };
        EXPECT_TRUE(std::ranges::is_sorted(drawnSteps, {}, rank)) << testing::PrintToString(drawnSteps);
        EXPECT_EQ(outsideView, 0);
        everyStep.insert(everyStep.end(), drawnSteps.begin(), drawnSteps.end());
    }
    EXPECT_THAT(everyStep, testing::IsSupersetOf({"VQ_Skybox.fx", "VQ_StarCorona.fx", "VQ_Star.fx", "VQ_Ship.fx",
                                                  "VQ_PlanetCorona.fx", "VQ_Planet.fx", "near planets"}));

    game.EndGame(false);
    Shutdown();
}

// The frame as the game draws it with the bloom on: the cursor is asked about before anything is drawn; the scene is
// drawn with its sky first, then the bloom source, its passes and the composition onto the back buffer; over it the
// selection box, the main view's overlays, the interface and last the HUD, each flushed in its own section.
TEST_F(GalaxyViewTest, AFrameOfATenPlayerGameGoesFromTheCursorThroughTheSceneAndItsBloomToTheInterface)
{
    Settings::Get().SetBool(SettingKey::IsPostProcessSceneEnabled, true);
    Initialize();
    MarkingInterface ui(devices.graphics);
    FrameDrawing& drawing = game.GetDrawing();
    drawing.SetScene(&view);
    drawing.SetPostProcess(&PostProcess::Get());
    drawing.SetUserInterface(&ui);
    StartTenPlayerGame();
    for (int tick = 0; tick < 300; ++tick)
        game.Update();
    ASSERT_TRUE(view.LookAtHome(0));
    DrawFrames(5);
    ASSERT_TRUE(PostProcess::Get().IsActive());

    constexpr std::string_view steps[] = {"sky",         "scene",         "bloom sky", "bloom source", "bloom passes",
                                          "composition", "selection box", "overlays",  "interface",    "HUD"};
    const RecordedFrame& frame = devices.graphics.GetFrame();
    const auto classify = [&](const RecordedDraw& draw) -> std::string_view {
        const std::string effect = ToUtf8(draw.GetEffectName());
        const std::string target = draw.target.texture ? ToUtf8(draw.target.texture->name) : "";
        if (target == "Bloom:Scene")
            return effect == "VQ_Skybox.fx" ? "sky" : "scene";
        if (target == "Bloom:SceneSrc")
            return effect == "VQ_SkyboxBloom.fx" ? "bloom sky" : "bloom source";
        if (effect == "PostProcessBloom.fx")
            return "bloom passes";
        if (!target.empty())
            return "another target";
        if (effect == "PostProcessFinal.fx")
            return "composition";
        if (effect == "VQ_BandBox.fx")
            return "selection box";
        const std::uint32_t color =
            draw.kind == RecordedDraw::Kind::Vertices2D ? frame.GetVertices2D(draw).front().color : 0;
        if (color == Color(NamedColor::Red).ToPacked())
            return "interface";
        if (color == Color(NamedColor::Blue).ToPacked())
            return "HUD";
        return "overlays";
    };
    std::vector<std::string_view> drawnSteps;
    for (const RecordedDraw& draw : frame.GetDraws())
    {
        const std::string_view step = classify(draw);
        if (drawnSteps.empty() || drawnSteps.back() != step)
            drawnSteps.push_back(step);
    }
    const auto rank = [&](std::string_view step) { return std::ranges::find(steps, step) - std::begin(steps); };
    EXPECT_TRUE(std::ranges::is_sorted(drawnSteps, {}, rank)) << testing::PrintToString(drawnSteps);
    EXPECT_THAT(drawnSteps, testing::IsSupersetOf(steps));
    EXPECT_EQ(ui.drawsAtCursorQuery, 0);

    game.EndGame(false);
    drawing.SetUserInterface(nullptr);
    drawing.SetPostProcess(nullptr);
    Shutdown();
}

TEST_F(GalaxyViewTest,
       AcrossTheirStarsPlaneAHomeIsSeenFromItsWellLitFromBehindTheEyeOrToItsNeighbourAndAUnitFromThirtyRadii)
{
    Initialize();
    game.GetDrawing().SetScene(&view);
    StartGame();
    for (int tick = 0; tick < 10; ++tick)
        game.Update();
    Entity* home = game.GetGalaxy().GetPlayerSystem().GetNormalPlayer(0)->GetIPlayer()->GetHomePlanet();
    ASSERT_NE(home, nullptr);
    ASSERT_TRUE(view.LookAcross(*home));
    DrawFrames(5);

    const CameraController& controller = CameraSystem::Get().GetController();
    const GalaxyCamera& camera = CameraSystem::Get().GetCamera();
    ASSERT_EQ(controller.GetZoomFocus().zoomTarget, home);
    const GalaxyPosition& homePosition = home->GetISpatial()->GetBasis().position;
    Point homePoint;
    ASSERT_TRUE(camera.ProjectPositionToScreen(homePosition, homePoint));
    EXPECT_EQ(homePoint, (Point{320, 240}));
    EXPECT_NEAR(controller.GetPitch(), 15.0f * radiansPerDegree, 1e-4f);

    // Along the plane, the eye looks 140 degrees away from the way to the star.
    Entity* star = home->GetIChild()->GetStar();
    ASSERT_NE(star, nullptr);
    const Vector3& up = controller.GetTargetBasis().rotation.up;
    const auto alongPlane = [&](Vector3 vector) {
        return (vector - up * Vector3::DotProduct(vector, up)).GetDirection();
    };
    const Vector3 toStar =
        alongPlane(GalaxyPosition::GetVectorTo(homePosition, star->GetISpatial()->GetBasis().position));
    const Vector3 looking = alongPlane(camera.GetRotation().forward);
    EXPECT_NEAR(Vector3::DotProduct(toStar, looking), std::cos(140.0f * radiansPerDegree), 1e-4f);

    const auto draws = devices.graphics.GetFrame().GetDraws();
    EXPECT_TRUE(std::ranges::any_of(draws, [](const RecordedDraw& draw) {
        return draw.GetTextureName() == WorldOverlayPass::gravityWellTextureName;
    })) << "the well is drawn";

    // Over a home the eye looks 28 degrees to one side of the nearest planet that its player has explored, which every
    // planet is to a game that nobody plays, and 16 degrees down.
    ASSERT_TRUE(view.LookAcrossHome(0));
    DrawFrames(1);
    Entity* neighbour = nullptr;
    for (Entity* planet : star->GetIParent()->GetPlanets())
    {
        const auto distance = [&](Entity* other) {
            return GalaxyPosition::GetVectorTo(homePosition, other->GetISpatial()->GetBasis().position).GetLength();
        };
        if (planet != home && (!neighbour || distance(planet) < distance(neighbour)))
            neighbour = planet;
    }
    ASSERT_NE(neighbour, nullptr);
    const Vector3 toNeighbour =
        alongPlane(GalaxyPosition::GetVectorTo(homePosition, neighbour->GetISpatial()->GetBasis().position));
    EXPECT_NEAR(Vector3::DotProduct(toNeighbour, alongPlane(camera.GetRotation().forward)),
                std::cos(28.0f * radiansPerDegree), 1e-4f);
    EXPECT_NEAR(controller.GetPitch(), 16.0f * radiansPerDegree, 1e-4f);
    EXPECT_EQ(controller.GetZoomFocus().zoomTarget, home);

    ASSERT_TRUE(view.LookAcross(*home, 20000.0f));
    EXPECT_EQ(controller.GetDistanceToTarget(), 20000.0f);

    // A unit is seen from thirty of its radii.
    const EntityList& frigates = game.GetGalaxy().GetEntities(EntityType::Frigate);
    ASSERT_FALSE(frigates.IsEmpty());
    Entity& frigate = *frigates.Front();
    ASSERT_TRUE(view.LookAcross(frigate));
    EXPECT_FLOAT_EQ(controller.GetDistanceToTarget(), 30.0f * frigate.GetISpatial()->GetRadius());
    EXPECT_EQ(controller.GetZoomFocus().zoomTarget, &frigate);

    // In its planet's gravity well it has the planet behind it, 24 degrees to one side along the plane.
    DrawFrames(5);
    Entity* wellPlanet = frigate.GetIChild()->GetPlanet();
    ASSERT_NE(wellPlanet, nullptr);
    const Vector3 toPlanet = alongPlane(GalaxyPosition::GetVectorTo(frigate.GetISpatial()->GetBasis().position,
                                                                    wellPlanet->GetISpatial()->GetBasis().position));
    EXPECT_NEAR(Vector3::DotProduct(toPlanet, alongPlane(camera.GetRotation().forward)),
                std::cos(24.0f * radiansPerDegree), 1e-3f);
    EXPECT_NEAR(controller.GetPitch(), 15.0f * radiansPerDegree, 1e-4f);

    game.EndGame(false);
    Shutdown();
}

// Beyond ten reaches of its system a star is drawn from afar: the three glow textures of its sky and its icon in the
// colour of its corona, centred where it lies and, like the icons, as large on the screen from any distance.
TEST_F(GalaxyViewTest, AStarTooFarForItsMeshIsAGlowCentredOnItOfTheSameSizeOnTheScreenFromAnyDistance)
{
    Initialize();
    game.GetDrawing().SetScene(&view);
    StartGame();
    for (int tick = 0; tick < 10; ++tick)
        game.Update();
    Entity* star = game.GetGalaxy().GetEntities(EntityType::Star).Front();
    const GalaxyCamera& camera = CameraSystem::Get().GetCamera();

    struct FarView
    {
        std::vector<std::string> cloudTextures;
        int icons = 0;
        Vector3 iconDirection;
        float iconAngle = 0.0f; ///< Radians across the icon, seen from the eye.
        std::uint32_t iconColor = 0;
    };
    // The draws of the star's far view: those of the glow textures and the icon's quad in the star's direction.
    const auto lookFrom = [&](float distance) {
        EXPECT_TRUE(view.LookAcross(*star, distance));
        DrawFrames(5);
        const Vector3 toStar =
            GalaxyPosition::GetVectorTo(camera.GetPosition(), star->GetISpatial()->GetBasis().position).GetDirection();
        const RecordedFrame& frame = devices.graphics.GetFrame();
        FarView far;
        for (const RecordedDraw& draw : frame.GetDraws())
        {
            if (draw.kind != RecordedDraw::Kind::Vertices3D)
                continue;
            const std::string texture = ToUtf8(draw.GetTextureName());
            const std::span<const Vertex3D> vertices = frame.GetVertices3D(draw);
            if (vertices.empty())
                continue;
            Vector3 centre;
            for (const Vertex3D& vertex : vertices)
                centre = centre + vertex.position * (1.0f / float(vertices.size()));
            if (Vector3::DotProduct(centre.GetDirection(), toStar) < 0.999f)
                continue;
            if (texture.starts_with("FarStarCloud-"))
                far.cloudTextures.push_back(texture);
            if (texture != "ParticleGlow" || vertices.size() != 4)
                continue;
            ++far.icons;
            far.iconDirection = centre.GetDirection();
            float width = 0.0f;
            for (const Vertex3D& vertex : vertices)
                width = std::max(width, (vertex.position - centre).GetLength() * 2.0f);
            far.iconAngle = width / centre.GetLength();
            far.iconColor = vertices[0].color;
        }
        return far;
    };

    const FarView near = lookFrom(200000.0f);
    EXPECT_TRUE(near.cloudTextures.empty());
    EXPECT_EQ(near.icons, 0);

    const FarView far = lookFrom(20000000.0f);
    const std::string sky = "FarStarCloud-" + ToUtf8(star->GetIStar()->GetSkyboxMeshNameForProperties()).substr(15);
    EXPECT_THAT(far.cloudTextures, testing::ElementsAre(sky + "-0", sky + "-1", sky + "-2"));
    ASSERT_EQ(far.icons, 1);
    const Vector3 toStar =
        GalaxyPosition::GetVectorTo(camera.GetPosition(), star->GetISpatial()->GetBasis().position).GetDirection();
    EXPECT_GT(Vector3::DotProduct(far.iconDirection, toStar), 0.999999f);
    // "starIconWidth" 1.6 in a pseudo camera space of scale 0.012: the diagonal of a square of that side.
    EXPECT_NEAR(far.iconAngle, 1.6f * 0.012f * std::sqrt(2.0f), 1e-5f);
    EXPECT_EQ(far.iconColor, star->GetIStar()->GetStarDefinition().coronaStartColor.ToPacked());

    const FarView farther = lookFrom(40000000.0f);
    EXPECT_EQ(farther.icons, 1);
    EXPECT_NEAR(farther.iconAngle, far.iconAngle, 1e-5f);

    game.EndGame(false);
    Shutdown();
}

// The game sizes the particles' pools as it starts, so that what the effects start runs and is drawn: a frigate
// destroyed before the camera bursts into the glowing particles of its explosion.
TEST_F(GalaxyViewTest, AFrigateDestroyedBeforeTheCameraExplodesInParticlesThatTheFrameDraws)
{
    Initialize();
    game.GetDrawing().SetScene(&view);
    StartGame();
    for (int tick = 0; tick < 300; ++tick)
        game.Update();
    const EntityList& frigates = game.GetGalaxy().GetEntities(EntityType::Frigate);
    ASSERT_FALSE(frigates.IsEmpty());
    Entity& frigate = *frigates.Front();
    ASSERT_TRUE(view.LookAcross(frigate));
    const auto countGlows = [&] {
        game.Update();
        RunFrame();
        const RecordedFrame& frame = devices.graphics.GetFrame();
        std::size_t vertices = 0;
        for (const RecordedDraw& draw : frame.GetDraws())
            if (draw.kind == RecordedDraw::Kind::Vertices3D && draw.GetTextureName() == u"ParticleGlow")
                vertices += frame.GetVertices3D(draw).size();
        return vertices;
    };
    for (int frame = 0; frame < 5; ++frame)
        countGlows();
    const auto glowsBefore = countGlows();

    // The explosion's flash starts with the first step of its particles, within five ticks.
    frigate.GetIDamage()->Kill();
    const EffectSystem& effects = view.GetEffects().GetEffectSystem();
    auto glowsAfter = glowsBefore;
    for (int frame = 0; frame < 5; ++frame)
        glowsAfter = std::max(glowsAfter, countGlows());
    EXPECT_GT(glowsAfter, glowsBefore);
    EXPECT_EQ(effects.GetAttachedList(EffectListKind::AttachedExplosion).GetCount(), 1);

    game.EndGame(false);
    Shutdown();
}

TEST_F(GalaxyViewTest, AStartStopsTheCameraTransitionAndAChangedCameraSettingIsReadAgain)
{
    Initialize();
    StartGame();
    ASSERT_TRUE(view.LookAtHome(0));
    CameraController& controller = CameraSystem::Get().GetController();
    Entity* home = controller.GetZoomFocus().zoomTarget;
    ASSERT_NE(home, nullptr);
    controller.EnterFrontEnd();
    controller.SetZoomFocusEntity(home, true, true, 3000.0f);
    ASSERT_TRUE(controller.IsTransitionActive());

    view.Shutdown();
    view.Initialize(game.GetGalaxy());
    EXPECT_FALSE(controller.IsTransitionActive());

    const std::filesystem::path path = GetUserFolder() / "Setting/camera.setting";
    WriteWholeFile(path, Replace(ReadWholeFile(path), "maxDistanceMult 5", "maxDistanceMult 7"));
    EXPECT_EQ(controller.GetConstants().maxDistanceMult, 5.0f);
    GalaxyViewReloads(view).ReloadCameraConstants();
    EXPECT_EQ(controller.GetConstants().maxDistanceMult, 7.0f);

    game.EndGame(false);
    Shutdown();
}

TEST_F(GalaxyViewTest, ANewGameOpensOnTheLocalPlayersHomeFromAboveAndTheViewThenFollowsNothing)
{
    ASSERT_TRUE(game.Initialize());
    view.Initialize(game.GetGalaxy());
    view.SetViewport({640, 480});
    game.GetDrawing().SetScene(&view);
    GameStart start = MakeComputersOnCrossingStart(11);
    start.playerSetup.slots[0].status = PlayerSetupSlotStatus::Human;
    ASSERT_TRUE(game.StartGame(start));

    // The first planet that the player owns is its home. It starts with no ship that builds modules, so the camera
    // looks at its first module.
    Entity* player = game.GetGalaxy().GetPlayerSystem().GetActivePlayer();
    ASSERT_NE(player, nullptr);
    Entity* home = player->GetIPlayer()->GetHomePlanet();
    ASSERT_EQ(player->GetIPlayer()->GetOwnedPlanets().Front(), home);
    for (Entity* child : home->GetIParent()->GetChildren())
        ASSERT_FALSE(IsModuleConstructor(*child));
    const EntityList& modules = home->GetIPlanet()->GetModules().GetAllModules();
    ASSERT_FALSE(modules.IsEmpty());
    Entity* firstModule = modules.Front();

    const CameraController& controller = CameraSystem::Get().GetController();
    EXPECT_EQ(controller.GetZoomFocus().zoomTarget, nullptr) << "the player may strafe away";
    EXPECT_EQ(controller.GetZoomFocus().orbitBody, home);
    EXPECT_EQ(controller.GetTargetBasis().position, firstModule->GetISpatial()->GetBasis().position);
    EXPECT_FLOAT_EQ(controller.GetDistanceToTarget(), firstModule->GetIUserInterface()->GetMinZoomDistance() * 25.0f);
    EXPECT_FLOAT_EQ(controller.GetPitch(), pi / 3.0f);
    EXPECT_TRUE(CameraSystem::Get().GetCameraInfo().GetOverlayItems().fadeInNewIcons);

    game.EndGame(false);
    game.GetDrawing().SetScene(nullptr);
    view.Shutdown();
    game.Shutdown();
}

} // namespace
} // namespace Velk
