/*
 * Plays a scripted game through the real user interface and checks what simulated mouse and key
 * input selects, frames, outlines and shows as the cursor. The fixture starts the interface and
 * the game and runs a few frames, because the tests aim with screen positions that drawing leaves
 * in the render visibility of the entities. A test feeds such a position to the input helpers,
 * lets frames run, and reads the outcome from the selection, the interface, the cursor or the
 * recorded drawing. These are singletons or belong to the game, so a test clears the selection or
 * the recorded lines before a step whose result could otherwise be left over from an earlier one.
 */
#include "engine/foundation/text/Utf.h"
#include "engine/media/fonts/DebugTextRender.h"
#include "game/entity/Entity.h"
#include "game/entity/IMesh.h"
#include "game/entity/IPlayerOwned.h"
#include "game/entity/IRender.h"
#include "game/entity/ISpatial.h"
#include "game/entitytypes/bodies/Planet.h"
#include "game/entitytypes/bodies/PlanetDef.h"
#include "game/galaxy/systems/PlayerSystem.h"
#include "game/hud/icons/HUDIconDef.h"
#include "game/hud/interface/UserInterface.h"
#include "game/hud/root/HUD.h"
#include "game/hud/selection/SelectionRank.h"
#include "game/planets/modules/IPlanetModule.h"
#include "game/player/IPlayer.h"
#include "game/rules/DebugSwitches.h"
#include "game/rules/LocalPlayer.h"
#include "game/session/devtools/DebugOverlay.h"
#include "game/session/devtools/GameDebugMenu.h"
#include "game/view/GalaxyView.h"
#include "game/view/camera/GalaxyCamera.h"
#include "game/view/scene/CameraSystem.h"
#include "platform/devices/graphics/images/Bitmap.h"
#include "tests/support/ScriptedGame.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

namespace Velk
{
namespace
{

/// A seeded game on "Crossing" played through the game's own user interface, the camera over the local home.
class UserInterfaceTest : public ScriptedGame
{
protected:
    // The camera is set over player 0's home before the three frames run, so that the screen
    // positions the helpers read come from that view.
    UserInterfaceTest()
    {
        UserInterface::Get().Start(GetGame(), GetView());
        StartGame(3);
        EXPECT_TRUE(GetView().LookAtHome(0));
        RunFrames(3);
    }
    // Pairs with Start in the constructor: the interface is a singleton and was given this
    // fixture's game and view, which do not outlive the fixture.
    ~UserInterfaceTest() override { UserInterface::Get().Stop(); }

    /// The local player's entities drawn on screen in the last frame, with where they were drawn.
    std::vector<std::pair<Entity*, Point>> FindOwnOnScreen(bool combatShips)
    {
        std::vector<std::pair<Entity*, Point>> found;
        const CameraInfo& camera = CameraSystem::Get().GetCameraInfo();
        // The result keeps the order of the galaxy's list, so front() in the tests is the first
        // match there and not the one nearest to anything.
        for (Entity* entity : GetGalaxy().GetSpatialEntities())
        {
            const IPlayerOwned* owned = entity->GetIPlayerOwned();
            const IRender* render = entity->GetIRender();
            // The null checks come first because the later terms use the owner. The last term
            // compares two booleans: true keeps combat ships, false keeps everything else the
            // player owns, planets among them.
            if (!owned || !render || owned->GetPlayerIndex() != 0 || IsCombatShip(*entity) != combatShips)
                continue;
            const RenderVisibility& visibility = render->GetVisibility(camera.GetIndex());
            // The visibility is a record that stays from the frame it was written in. Without the
            // comparison of frame numbers an entity that was on screen earlier would be returned
            // with an outdated position. Entities without a user interface part are left out as
            // well.
            if (visibility.screenFrame == camera.GetFrame() && visibility.onScreen && entity->GetIUserInterface())
                found.emplace_back(entity, Point{visibility.screenX, visibility.screenY});
        }
        return found;
    }

    const EntityList& Selected() { return Selection::Get().GetSelectedEntities(); }

    /// The areas of the brushes of the name drawn since the last call, as the developers' list of brushes shows them.
    std::vector<std::string> TakeDrawnBrushAreas(std::string_view brushName)
    {
        // The tests that use this turn on showBrushesRendered first, and then let the frames run
        // whose brushes they want to see.
        DebugTextRender& rendered = GetGame().GetDrawing().GetDebugOverlayText().brushesRenderedLines;
        std::vector<std::string> areas;
        // The parenthesis closes the name, so "Bandbox" does not match a brush whose name merely
        // begins with it. The search is not tied to the start of the line, so a longer name that
        // ends the same way would match.
        const std::string prefix = std::string(brushName) + "(";
        for (const DebugTextRender::StringInfo& line : rendered.GetLines())
            if (const std::string text = ToUtf8(line.text); text.find(prefix) != std::string::npos)
            {
                // Keeps the part from " Area[" up to " Tex[", with its leading space, as in "
                // Area[40,40,200,150]". A matching line must contain " Area[", for substr throws
                // when the start is not found.
                const std::size_t area = text.find(" Area[");
                areas.push_back(text.substr(area, text.find(" Tex[") - area));
            }
        // Drops the lines of all brushes, not just the named one, so asking for two names needs a
        // frame between the calls.
        rendered.Clear();
        return areas;
    }
};

// The home lies in the box too, so this checks that ships win over a planet, not merely that a box
// selects what it encloses.
TEST_F(UserInterfaceTest, ABoxOverTheHomeAndItsShipsSelectsTheShips)
{
    const auto ships = FindOwnOnScreen(true);
    ASSERT_FALSE(ships.empty());
    Entity* home = nullptr;
    Point homePoint;
    // If several planets of the player are on screen, the last one found is kept.
    for (const auto& [entity, point] : FindOwnOnScreen(false))
        if (entity->GetIPlanet())
            std::tie(home, homePoint) = std::pair{entity, point};
    ASSERT_NE(home, nullptr);

    // Starting from the home's point keeps the home inside the box even when all the ships lie to
    // one side of it.
    Point topLeft = homePoint;
    Point bottomRight = homePoint;
    for (const auto& [ship, point] : ships)
    {
        // Grows the box to the outermost points. With the home at (300, 200) and ships at (250,
        // 260) and (340, 180) it becomes (250, 180) to (340, 260), and the margin of 20 makes the
        // drag run from (230, 160) to (360, 280).
        topLeft = {std::min(topLeft.x, point.x), std::min(topLeft.y, point.y)};
        bottomRight = {std::max(bottomRight.x, point.x), std::max(bottomRight.y, point.y)};
    }
    // A drag over frames, and one whose press and release fall between the same two frames.
    for (const bool isWithinFrame : {false, true})
    {
        // Each pass starts with just the home selected, so the box has to replace a selection, and
        // the second pass cannot succeed on the ships left selected by the first.
        Selection::Get().SelectOnly(home);
        RunFrame();
        if (isWithinFrame)
            DragWithinFrame(topLeft - Point{20, 20}, bottomRight + Point{20, 20});
        else
            Drag(topLeft - Point{20, 20}, bottomRight + Point{20, 20});

        // The count together with the check of each ship below shows that the selection is exactly
        // the ships, with nothing added.
        ASSERT_EQ(Selected().GetCount(), int(ships.size())) << "within a frame: " << isWithinFrame;
        for (const auto& [ship, point] : ships)
            EXPECT_TRUE(Selection::Get().IsSelected(*ship));
        EXPECT_FALSE(Selection::Get().IsSelected(*home));
    }
}

TEST_F(UserInterfaceTest, AClickThatFollowsAMoveWithinAFrameSelectsWhatItPointsAtNotWhatTheCursorLeft)
{
    const auto ships = FindOwnOnScreen(true);
    ASSERT_FALSE(ships.empty());
    // These names refer into the vector, which therefore has to live as long as they are used.
    const auto& [ship, shipPoint] = ships.front();
    Entity* home = nullptr;
    Point homePoint;
    for (const auto& [entity, point] : FindOwnOnScreen(false))
        if (entity->GetIPlanet())
            std::tie(home, homePoint) = std::pair{entity, point};
    ASSERT_NE(home, nullptr);
    Selection::Get().SelectOnly(nullptr);
    // An ordinary click comes first. If the ship cannot be picked at this point at all, the test
    // stops here instead of blaming the quick clicks.
    Click(shipPoint);
    ASSERT_TRUE(Selection::Get().IsSelected(*ship)) << "a click that waits for a frame";

    // As at a low frame rate: the hand rests on one, then moves to the other and clicks before the next frame.
    struct Case
    {
        const char* what;
        Point from;
        Point to;
        Entity* expected;
    };
    // Both directions are tried, so a pick that simply prefers ships to planets, or the reverse,
    // cannot pass.
    const Case cases[] = {{"from the home to the ship", homePoint, shipPoint, ship},
                          {"from the ship to the home", shipPoint, homePoint, home}};
    for (const Case& test : cases)
    {
        Selection::Get().SelectOnly(nullptr);
        MoveCursor(test.from);
        // The three events go straight to the scripted devices, so the single RunFrame below meets
        // the move, the press and the release together. Using the MoveCursor helper here would let
        // the interface catch up with the cursor before the click.
        devices.window.MoveCursor(test.to);
        devices.mouse.PressAt(MouseButton::Left, test.to);
        devices.mouse.ReleaseAt(MouseButton::Left, test.to);
        RunFrame();
        EXPECT_EQ(Selected().GetCount(), 1) << test.what;
        EXPECT_TRUE(Selection::Get().IsSelected(*test.expected)) << test.what;
    }
}

TEST_F(UserInterfaceTest, WhatABoxWouldSelectIsFramedAsUnderTheCursorWhileTheBoxIsDragged)
{
    const auto ships = FindOwnOnScreen(true);
    ASSERT_FALSE(ships.empty());
    // Unlike the box over the home, this one starts from the first ship, since only the ships have
    // to be inside.
    Point topLeft = ships.front().second;
    Point bottomRight = topLeft;
    for (const auto& [ship, point] : ships)
    {
        topLeft = {std::min(topLeft.x, point.x), std::min(topLeft.y, point.y)};
        bottomRight = {std::max(bottomRight.x, point.x), std::max(bottomRight.y, point.y)};
    }
    // The icons' frames are the HUD's, as the game program gives them to the view.
    HUDIconDef::Get().Register();
    GetView().SetIconPieces(&HUD::Get().GetIconPieces());
    DebugSwitches::Get().showBrushesRendered = true;
    const auto framedAsUnderCursor = [&] {
        // Lines from the frames that the cursor moves ran are thrown away, so the count is that of
        // one frame, with one area for each framed entity.
        GetGame().GetDrawing().GetDebugOverlayText().brushesRenderedLines.Clear();
        RunFrame();
        return TakeDrawnBrushAreas("MainViewIconFrameCursorOver").size();
    };
    // The drag starts at the lower right and goes up and left, so the box also has to work when
    // its second corner is the smaller one.
    MoveCursor(bottomRight + Point{20, 20});
    PressButton();
    MoveCursor(topLeft - Point{20, 20});
    EXPECT_EQ(framedAsUnderCursor(), ships.size()) << "every ship that the release would select";

    // The button is still held and the anchor stays 20 beyond the lower right ship point. With
    // that point at (340, 260) the box now spans (350, 270) to (360, 280), which holds no ship's
    // point.
    MoveCursor(bottomRight + Point{10, 10});
    EXPECT_EQ(framedAsUnderCursor(), 0U) << "a box round none of them frames none";
    ReleaseButton();
    // Takes back the pointer to the HUD's pieces. No ASSERT stands between setting and clearing
    // it, so this is reached even when an expectation fails.
    GetView().SetIconPieces(nullptr);
}

TEST_F(UserInterfaceTest, ABoxIsDrawnInTheRacesBrushOverWhatIsDraggedWhileTheButtonIsHeld)
{
    DebugSwitches::Get().showBrushesRendered = true;
    const auto drawnBoxes = [&] { return TakeDrawnBrushAreas("Bandbox"); };
    // Renders once more to get a bitmap. That render lists its brushes too, so they are taken and
    // discarded before the next check of the list.
    const auto paint = [&] {
        devices.graphics.BeginFrame();
        GetGame().Render(false);
        drawnBoxes();
        return devices.graphics.Paint();
    };
    MoveCursor({40, 40});
    PressButton();
    MoveCursor({240, 190});
    // The area is left, top, width and height: 240 - 40 = 200 and 190 - 40 = 150. A single element
    // also means that nothing was drawn for the press alone.
    EXPECT_THAT(drawnBoxes(), testing::ElementsAre(" Area[40,40,200,150]"));
    const Bitmap dragged = paint();
    ReleaseButton();
    RunFrame();
    EXPECT_THAT(drawnBoxes(), testing::IsEmpty());

    // The brush's frame stretches over the whole box: its four edges are drawn where the space was.
    const Bitmap released = paint();
    // The middles of the four sides. The right and bottom ones are the last pixels inside the box:
    // 40 + 200 - 1 = 239 and 40 + 150 - 1 = 189.
    for (const Point edge : {Point{140, 40}, Point{140, 189}, Point{40, 115}, Point{239, 115}})
        EXPECT_NE(dragged.At(edge.x, edge.y), released.At(edge.x, edge.y)) << edge.x << ", " << edge.y;
}

TEST_F(UserInterfaceTest, AClickOnTheMiddleOfTheHomesYardSelectsItWhenItIsDrawnLargeEnoughToBePickedByItsShape)
{
    Entity* yard = nullptr;
    for (Entity* entity : GetGalaxy().GetSpatialEntities())
    {
        const IPlayerOwned* owned = entity->GetIPlayerOwned();
        if (entity->GetIPlanetModule() && owned && owned->GetPlayerIndex() == 0)
            yard = entity;
    }
    ASSERT_NE(yard, nullptr);
    // Seen from above, as over the home at the start, from near enough to fill a good part of the screen.
    CameraSystem::Get().GetController().SetZoomFocusEntity(yard, false, true, yard->GetISpatial()->GetRadius() * 3.0f);
    RunFrames(3);
    const RenderVisibility& visibility = yard->GetIRender()->GetVisibility(CameraSystem::mainCameraIndex);
    // Stops the test if the yard is drawn too small, since the click would then succeed by the
    // other way of picking and show nothing about the shape.
    ASSERT_GT(visibility.iconRect.GetWidth(), 50) << "picked by its triangles rather than its bounding sphere";

    Click({visibility.screenX, visibility.screenY});
    EXPECT_TRUE(Selection::Get().IsSelected(*yard));
}

// Compares the same cursor position relative to the home with and without a mesh, so that the mesh
// is what makes the difference.
TEST_F(UserInterfaceTest, TheCursorBesideABodyWithoutMeshDataFindsItNearestByItsShapeOnly)
{
    Entity& home = *GetGalaxy().GetPlayerSystem().FindPlayer(0)->GetIPlayer()->GetHomePlanet();
    // Half a radius beyond the edge of the home's sphere, to the camera's right: the cursor's ray misses the sphere,
    // and of every drawn centre the home's lies nearest.
    const auto besideHome = [&home] {
        const GalaxyCamera& camera = CameraSystem::Get().GetCameraInfo().GetCamera();
        const IRender& render = *home.GetIRender();
        const GalaxyBasis& drawn = render.GetVisibility(CameraSystem::mainCameraIndex).basis;
        const Vector3 offset = camera.GetRotation().right * (render.GetRenderRadius() * 1.5f);
        Point screen;
        // The offset is added to the vector from the camera to the home, as the projection is
        // given a vector relative to the camera and not a galaxy position.
        EXPECT_TRUE(
            camera.ProjectToScreen(GalaxyPosition::GetVectorTo(camera.GetPosition(), drawn.position) + offset, screen));
        return screen;
    };
    MoveCursor(besideHome());
    ASSERT_EQ(UserInterface::Get().GetEntityNearestCursor(), &home) << "drawn by its mesh";

    // Changes the definition the home itself refers to, not a copy, which is why the const has to
    // be cast away.
    auto& definition = const_cast<PlanetDef&>(static_cast<Planet&>(home).GetPlanetDef());
    // Every look is changed, so it does not matter which of them the home uses.
    for (IPlanetDefinition::MeshInfo& look : definition.planet.meshInfos)
        look.meshName = u"";
    // Changing the definition does not by itself exchange the mesh in use; the home has to set its
    // mesh up again.
    home.GetIMesh()->SetupMesh();
    ASSERT_EQ(home.GetIMesh()->GetMesh(), nullptr);
    MoveCursor(besideHome());
    EXPECT_NE(UserInterface::Get().GetEntityNearestCursor(), &home) << "no mesh data to be picked on the screen by";
    EXPECT_EQ(UserInterface::Get().GetHoveredEntityOfPick(), nullptr);

    // Pointed at, it is still picked by its sphere, as the camera finds it.
    const RenderVisibility& visibility = home.GetIRender()->GetVisibility(CameraSystem::mainCameraIndex);
    Click({visibility.screenX, visibility.screenY});
    EXPECT_TRUE(Selection::Get().IsSelected(home));
}

TEST_F(UserInterfaceTest, AGroupMadeWithControlAndADigitIsRecalledByTheDigitAndFocusedTheSecondTime)
{
    const auto ships = FindOwnOnScreen(true);
    ASSERT_FALSE(ships.empty());
    Entity* ship = ships.front().first;
    Click(ships.front().second);
    ASSERT_TRUE(Selection::Get().IsSelected(*ship));

    TapKey(Key::Digit1, {Key::LeftControl});
    EXPECT_TRUE(UserInterface::Get().GetHotKeyGroups().GetGroup(1).Contains(ship));

    // Cleared so that the recall has to restore the ship, and cannot pass on the selection left
    // from the click.
    Selection::Get().SelectOnly(nullptr);
    TapKey(Key::Digit1);
    ASSERT_EQ(Selected().GetCount(), 1);
    EXPECT_TRUE(Selection::Get().IsSelected(*ship));
    // Measures from the camera's target, not from where it currently is, so no frames are needed
    // for the camera to travel.
    const auto distanceToShip = [ship] {
        return GalaxyPosition::GetVectorTo(CameraSystem::Get().GetController().GetTargetBasis().position,
                                           ship->GetISpatial()->GetBasis().position)
            .GetLength();
    };
    // Shows that the first tap only selected. Without this the check after the second tap would
    // also pass if the camera had been on the ship all along.
    EXPECT_GT(distanceToShip(), 1.0f);

    TapKey(Key::Digit1);
    EXPECT_LT(distanceToShip(), 1.0f);
}

TEST_F(UserInterfaceTest, TheCursorShowsTheModeAndTheModifierKey)
{
    MoveCursor({5, 5});
    EXPECT_EQ(Cursor::Get().GetState(), Cursor::RenderState::Normal);

    // Setting the mode does not touch the cursor here; the frame after it brings the cursor into
    // line.
    UserInterface::Get().SetMode(TargetingMode::Move);
    RunFrame();
    EXPECT_EQ(Cursor::Get().GetState(), Cursor::RenderState::Move);
    UserInterface::Get().SetMode(TargetingMode::SetRallyPoint);
    RunFrame();
    EXPECT_EQ(Cursor::Get().GetState(), Cursor::RenderState::SetRallyPoint);

    // Shift only covers the mode's cursor while it is held. The mode itself stays, as the release
    // shows.
    PressKey(Key::LeftShift);
    EXPECT_EQ(Cursor::Get().GetState(), Cursor::RenderState::Focus);
    ReleaseKey(Key::LeftShift);
    EXPECT_EQ(Cursor::Get().GetState(), Cursor::RenderState::SetRallyPoint);

    // A left click on empty space performs the mode and leaves it.
    Click({5, 5});
    EXPECT_EQ(UserInterface::Get().GetMode(), TargetingMode::NoTargeting);
    EXPECT_EQ(Cursor::Get().GetState(), Cursor::RenderState::Normal);
}

/// What the developers see of the picking: the triangle of the mesh that the cursor ray meets, outlined in red.
TEST_F(UserInterfaceTest, TheDevelopersPickingOutlinesTheTriangleUnderTheCursor)
{
    Entity* home = GetGalaxy().GetPlayerSystem().GetNormalPlayer(0)->GetIPlayer()->GetOwnedPlanets().Front();
    const RenderVisibility& visibility = home->GetIRender()->GetVisibility(CameraSystem::mainCameraIndex);
    ASSERT_GT(visibility.iconRect.GetWidth(), 50) << "drawn large enough to be picked by its shape";
    MoveCursor({visibility.screenX, visibility.screenY});

    // The outline's corners, as the sides' quads are drawn.
    const std::uint32_t red = Color(NamedColor::Red).ToPacked();
    const auto findRedCorners = [&] {
        const RecordedFrame& frame = devices.graphics.GetFrame();
        std::vector<Point> corners;
        for (const RecordedDraw& draw : frame.GetDraws())
        {
            if (draw.kind != RecordedDraw::Kind::Vertices2D)
                continue;
            for (const Vertex2D& vertex : frame.GetVertices2D(draw))
                if (vertex.color == red)
                    corners.push_back({int(vertex.x), int(vertex.y)});
        }
        return corners;
    };
    // With no red on the screen beforehand, red corners found later can only come from the
    // developers' outline.
    EXPECT_TRUE(findRedCorners().empty()) << "the frame's own picking shows nothing";

    // The developer overlay's page, as the developers' menu switches it on.
    GameDebugMenu menu(GetGame());
    DebugOverlay overlay(GetGame(), menu, {.view = &GetView().GetDebugView()});
    // The drawing gets a pointer to a local object, so it is cleared again before the overlay goes
    // out of scope. The recorded frame stays readable after that.
    GetGame().GetDrawing().SetDeveloperOverlay(&overlay);
    DebugSwitches::Get().showMeshPicking = true;
    RunFrame();
    DebugSwitches::Get().showMeshPicking = false;
    GetGame().GetDrawing().SetDeveloperOverlay(nullptr);
    EXPECT_EQ(UserInterface::Get().GetHoveredEntityOfPick(), home);
    const std::vector<Point> corners = findRedCorners();
    EXPECT_FALSE(corners.empty());
    // Negative amounts widen the rectangle by 2 pixels on each side, so a width of 100 becomes
    // 104. The outline's sides have a thickness and their corners are cut to whole pixels, so they
    // may lie slightly outside.
    const Rectangle drawn = visibility.iconRect.Shrink(-2, -2, -2, -2);
    for (const Point corner : corners)
        EXPECT_TRUE(drawn.Contains(corner)) << corner.x << ", " << corner.y << " lies on the home";
}

} // namespace
} // namespace Velk
