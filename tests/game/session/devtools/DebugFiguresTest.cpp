/*
 * Checks the debug overlay by drawing it over a small scene and reading back the recorded lines
 * and texts. A test places entities, selects some, turns on a switch and calls Draw, then compares
 * the geometry with values taken from the entities themselves. Each Draw replaces what the
 * previous one recorded, while switches, selection and hidden entities stay as set until a test
 * changes them. Several tests repeat a draw with an entity hidden, because figures may refer only
 * to what was drawn. Others verify that drawing leaves the simulation's checksum and random stream
 * alone.
 */
#include "engine/core/debug/DebugMenu.h"
#include "engine/foundation/coordinates/GalaxyBasis.h"
#include "engine/foundation/coordinates/GalaxyPositionOffset.h"
#include "engine/foundation/math/RandomStreams.h"
#include "engine/media/fonts/DebugTextRender.h"
#include "engine/media/primitives/Prim3D.h"
#include "engine/services/StringSystem.h"
#include "engine/ui/brushes/BrushSystem.h"
#include "game/ai/missions/Mission_AttackPlanet.h"
#include "game/entity/EntityDefName.h"
#include "game/entity/EntityPool.h"
#include "game/entity/GalaxyViewCamera.h"
#include "game/entity/IName.h"
#include "game/entity/IParent.h"
#include "game/entity/IPlayerOwned.h"
#include "game/entity/ISpatial.h"
#include "game/entitytypes/EntityClasses.h"
#include "game/galaxy/Galaxy.h"
#include "game/galaxy/systems/PlayerSystem.h"
#include "game/planets/IOrbitBody.h"
#include "game/planets/IOrbitBodyDefinition.h"
#include "game/planets/connections/IPlanetConnection.h"
#include "game/player/PlayerOrbitBodyInfo.h"
#include "game/rules/DebugSwitches.h"
#include "game/session/Game.h"
#include "game/session/devtools/DebugOverlay.h"
#include "game/session/devtools/GameDebugMenu.h"
#include "game/units/combat/IAttacker.h"
#include "game/units/fleets/IFleet.h"
#include "game/units/fleets/IFormation.h"
#include "game/units/missions/IMission.h"
#include "game/units/movement/ICollidable.h"
#include "game/units/movement/IRigidBody.h"
#include "game/units/movement/IShipPhysics.h"
#include "game/units/projectiles/IEntryVehicle.h"
#include "game/units/squads/ISquadOwner.h"
#include "tests/game/session/devtools/DebugOverlayFixture.h"
#include "tests/support/DrawingTest.h"
#include "tests/support/PlayersTest.h"

#include <gmock/gmock.h>

#include <set>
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
using testing::SizeIs;

// One recorded segment, rebuilt from two consecutive vertices, with the colour of the first.
struct Line
{
    Vector3 from;
    Vector3 to;
    std::uint32_t color = 0;

    float GetLength() const { return (to - from).GetLength(); }
};

// Gives a named colour the packed form that recorded vertices carry, so the two can be compared
// exactly.
std::uint32_t Packed(NamedColor color)
{
    return Color(color).ToPacked();
}

/// The figures of the entity parts over a galaxy of the game's own classes.
class DebugFiguresTest : public DebugOverlayFixture
{
protected:
    DebugFiguresTest() : DebugOverlayFixture([] { RegisterEntityClasses(EntityPool::Get()); }) {}

    // Places the entity at an offset from the default galaxy position and resets its rotation, so
    // that expected coordinates can be written as plain numbers. The flush completes the adding of
    // the entity before a test uses it. The null check is an EXPECT because a fatal ASSERT can't
    // be used in a function that returns a value.
    Entity& Create(std::u16string_view name, const Vector3& at)
    {
        Galaxy& galaxy = game.GetGalaxy();
        Entity* entity = galaxy.CreateEntity(EntityDefName(name));
        EXPECT_NE(entity, nullptr);
        if (ISpatialModification* spatial = entity->GetISpatialModification())
        {
            GalaxyBasis& basis = spatial->GetModifiableBasis();
            basis.position = GalaxyPosition().Add(at);
            basis.rotation = Matrix33();
        }
        galaxy.FlushAddedEntities();
        return *entity;
    }

    Entity& CreateShip(const Vector3& at) { return Create(u"CapitalShipTechCarrier", at); }

    /// The velocity as the next pass of the dynamics would find it, without moving the ship.
    static void SetVelocity(Entity& ship, const Vector3& velocity)
    {
        IRigidBody& body = *ship.GetIRigidBody();
        body.SetLinearVelocity(velocity);
        body.Integrate(0.0f);
    }

    // Replaces the previous selection instead of adding to it; the order is kept, which matters
    // where the first drawn ship decides.
    void Select(std::initializer_list<Entity*> entities) { selection.entities = entities; }

    // Reads the vertices of each 3D draw in pairs: 6 vertices make 3 lines, and an odd one at the
    // end is dropped. Lines keep the order of drawing, and tests rely on it when they pick them by
    // index.
    std::vector<Line> GetLines() const
    {
        std::vector<Line> lines;
        for (const RecordedDraw& draw : GetFrame().GetDraws())
        {
            if (draw.kind != RecordedDraw::Kind::Vertices3D)
                continue;
            const std::span<const Vertex3D> vertices = GetFrame().GetVertices3D(draw);
            for (std::size_t index = 0; index + 1 < vertices.size(); index += 2)
                lines.push_back({vertices[index].position, vertices[index + 1].position, vertices[index].color});
        }
        return lines;
    }

    // Separates the parts of a figure that draws in several colours; the match is exact and the
    // order of drawing is kept.
    std::vector<Line> GetLines(std::uint32_t color) const
    {
        std::vector<Line> lines;
        for (const Line& line : GetLines())
            if (line.color == color)
                lines.push_back(line);
        return lines;
    }

    /// The galaxy's entities one beside the other, each with what a figure shows: a carrier led by a battleship in a
    /// formation and a fleet, both at a planet, the carrier moving to a destination with the battleship as its target.
    void BuildScene()
    {
        planet = &Create(u"PlanetTerran", {0.0f, 0.0f, 5000.0f});
        carrier = &CreateShip({0.0f, 0.0f, 500.0f});
        battleship = &Create(u"CapitalShipTechBattleship", {200.0f, 0.0f, 500.0f});
        for (Entity* ship : {carrier, battleship})
            planet->GetIParent()->AddChild(*ship);
        EntityList ships;
        ships.PushBack(battleship);
        ships.PushBack(carrier);
        ASSERT_NE(CreateFormation(ships, battleship), nullptr);
        ASSERT_NE(CreateFleet(ships, battleship), nullptr);
        // The destination lies 1000 ahead of the carrier along z, and the velocity set next points
        // the same way.
        carrier->GetIShipPhysics()->MoveToPosition(GalaxyPosition().Add({0.0f, 0.0f, 1500.0f}));
        SetVelocity(*carrier, {0.0f, 0.0f, 20.0f});
        carrier->GetIAttacker()->SetUserTarget(battleship);
        // Bounds are updated last, once places and velocity are set; taken earlier they would
        // describe an earlier state. The bounding box and collision bubble figures are checked
        // against them.
        for (Entity* entity : {planet, carrier, battleship})
            entity->GetICollidable()->UpdateBounds();
    }

    // Only the position within the sector, which is what drawn vertices are compared with.
    Vector3 PositionOf(Entity& entity) const { return entity.GetISpatial()->GetBasis().position.sectorPosition; }

    // These three stay null until BuildScene has run; tests that make their own entities don't use
    // them.
    Entity* planet = nullptr;
    Entity* carrier = nullptr;
    Entity* battleship = nullptr;
};

/// Each figure's switch, and which entity of the scene has the feature that it draws.
struct FigureCase
{
    const char* name;
    // A pointer to member lets one loop turn any switch on and off through switches.*isOn.
    bool DebugSwitches::*isOn;
    // Picks the entity to select: the planet when true, otherwise the carrier.
    bool isOfPlanet = false;
};

// Two tests walk this table: the one that follows and the one on leaving the simulation unchanged.
// A new row must therefore draw at least one 3D line for its entity in the built scene.
const FigureCase figureCases[] = {
    {"BoundingBox", &DebugSwitches::showBoundingBox},
    {"FarOrbitSphere", &DebugSwitches::showFarOrbitSphere, true},
    {"FormationConnections", &DebugSwitches::showFormationConnections},
    {"FleetConnections", &DebugSwitches::showFleetConnections},
    {"PhysicsDestination", &DebugSwitches::showPhysicsDestination},
    {"PhysicsOther", &DebugSwitches::showPhysicsOther},
    {"TargetLines", &DebugSwitches::showTargetLines},
    {"PreAutoAttackPositions", &DebugSwitches::showPreAutoAttackPositions},
    {"CollisionBubbles", &DebugSwitches::showCollisionBubbles, true},
    {"HangarPoints", &DebugSwitches::showHangarPoints},
};

TEST_F(DebugFiguresTest, EachFigureDrawsOnlyWhileItsSwitchIsOnForAnEntityWithItsFeature)
{
    BuildScene();
    // A lane has none of the features.
    Entity& featureless = Create(u"PlanetConnection", {});

    for (const FigureCase& figure : figureCases)
    {
        SCOPED_TRACE(figure.name);
        // Three draws for each figure: its owner with the switch off, the owner with it on, and
        // the lane with it on. The first shows that no other switch is responsible for the lines
        // of the second.
        Entity* owner = figure.isOfPlanet ? planet : carrier;
        Select({owner});
        Draw();
        EXPECT_THAT(GetLines(), IsEmpty()) << "switch off";

        switches.*figure.isOn = true;
        Draw();
        EXPECT_THAT(GetLines(), Not(IsEmpty()));

        Select({&featureless});
        Draw();
        EXPECT_THAT(GetLines(), IsEmpty()) << "without the feature";
        // Left on, this figure would still draw for the next one and fail its check with the
        // switch off.
        switches.*figure.isOn = false;
    }
}

TEST_F(DebugFiguresTest, TheFarOrbitSphereHasTheRadiusOfTheBodysMoveArea)
{
    BuildScene();
    Select({planet});
    switches.showFarOrbitSphere = true;
    Draw();

    const float radius = planet->GetIOrbitBody()->GetDefinition().moveAreaRadius;
    // A radius of 0 would make the comparison below meaningless, with both the distance and the
    // tolerance at 0.
    ASSERT_GT(radius, 0.0f);
    const std::vector<Line> lines = GetLines();
    // The sphere is drawn as three circles. Each segment's start must lie at the radius from the
    // planet's centre, with a tolerance that grows with the radius: 0.1 for a radius of 10000.
    ASSERT_THAT(lines, SizeIs(3 * Prim3D::circleSegments));
    for (const Line& line : lines)
        EXPECT_NEAR((line.from - PositionOf(*planet)).GetLength(), radius, radius * 1e-5f);
}

TEST_F(DebugFiguresTest, FormationAndFleetLinesJoinAMemberToItsLeaderWhenBothWereDrawn)
{
    BuildScene();
    const std::uint32_t color = Color::FromNamedColor(NamedColor(62)).ToPacked();
    for (bool DebugSwitches::*isOn : {&DebugSwitches::showFormationConnections, &DebugSwitches::showFleetConnections})
    {
        switches.*isOn = true;
        Select({carrier, battleship});
        // The pass before this one ended with the battleship hidden, which would suppress the line
        // here.
        view.hidden.clear();
        Draw();
        // The leader draws no line to itself.
        const std::vector<Line> lines = GetLines();
        // Two ships are selected but one line is expected, running from the member to its leader.
        ASSERT_THAT(lines, SizeIs(1));
        EXPECT_EQ(lines[0].color, color);
        EXPECT_EQ(lines[0].from, PositionOf(*carrier));
        EXPECT_EQ(lines[0].to, PositionOf(*battleship));

        // The leader stays selected and is only left undrawn, so the missing line shows that being
        // selected isn't enough.
        view.hidden = {battleship};
        Draw();
        EXPECT_THAT(GetLines(), IsEmpty());
        switches.*isOn = false;
    }
}

TEST_F(DebugFiguresTest, TheDestinationFigureLeadsToTheDestinationOrAlongTheFacing)
{
    BuildScene();
    Select({carrier});
    switches.showPhysicsDestination = true;
    IShipPhysics& physics = *carrier->GetIShipPhysics();
    Draw();

    // A line to the destination and the arrival circle around it.
    const Vector3 destination(0.0f, 0.0f, 1500.0f);
    std::vector<Line> lines = GetLines();
    // The first line is the path and the others are the circle, which is why the loop below starts
    // at index 1.
    ASSERT_THAT(lines, SizeIs(1 + Prim3D::circleSegments));
    EXPECT_EQ(lines[0].from, PositionOf(*carrier));
    EXPECT_EQ(lines[0].to, destination);
    for (std::size_t index = 1; index < lines.size(); ++index)
        EXPECT_NEAR((lines[index].from - destination).GetLength(), physics.GetArrivalDistance(), 1e-2f);

    // Facing: along the direction for the larger of the radius and 50, with no circle.
    physics.FaceDirection({1.0f, 0.0f, 0.0f}, 0.1f);
    Draw();
    lines = GetLines();
    ASSERT_THAT(lines, SizeIs(1));
    EXPECT_NEAR(lines[0].GetLength(), std::max(carrier->GetISpatial()->GetRadius(), 50.0f), 1e-2f);
    // The ship was told to face along +x, so the tip must lie further along x than the start.
    EXPECT_GT(lines[0].to.x, lines[0].from.x);

    physics.ClearDestination();
    Draw();
    EXPECT_THAT(GetLines(), IsEmpty());
}

TEST_F(DebugFiguresTest, TheSteeringFigureShowsTheVelocityFromTheShip)
{
    BuildScene();
    Select({carrier});
    switches.showPhysicsOther = true;
    Draw();

    // Picked by colour so that only the velocity is counted, whatever else the steering figure
    // draws. Its end is the ship's position plus the velocity, one second of travel: from z = 500
    // to z = 520.
    const std::vector<Line> velocity = GetLines(Packed(NamedColor::Green));
    ASSERT_THAT(velocity, SizeIs(1));
    EXPECT_EQ(velocity[0].from, PositionOf(*carrier));
    EXPECT_EQ(velocity[0].to, PositionOf(*carrier) + Vector3(0.0f, 0.0f, 20.0f));

    view.hidden = {carrier};
    Draw();
    EXPECT_THAT(GetLines(), IsEmpty());
}

TEST_F(DebugFiguresTest, TheTargetLineTakesItsColourFromThePresentationStreamAlone)
{
    BuildScene();
    Select({carrier});
    switches.showTargetLines = true;
    // Both states are noted before drawing. A colour drawn from the simulation stream would make
    // the course of the game depend on whether the debug overlay is shown, so only the
    // presentation stream may advance.
    const RandomStreams& streams = RandomStreams::Get();
    const int simulationState = streams.simulation.GetState();
    const int presentationState = streams.presentation.GetState();
    Draw();

    const std::vector<Line> lines = GetLines();
    ASSERT_THAT(lines, SizeIs(1));
    EXPECT_EQ(lines[0].from, PositionOf(*carrier));
    EXPECT_EQ(lines[0].to, PositionOf(*battleship));
    // The colour is random, but its top byte must stay 0xFF: 0xFF336699 shifted right by 24 gives
    // 0xFF.
    EXPECT_EQ(lines[0].color >> 24, 0xFFU);
    EXPECT_EQ(streams.simulation.GetState(), simulationState);
    EXPECT_NE(streams.presentation.GetState(), presentationState);
}

TEST_F(DebugFiguresTest, TheAutoAttackAreaMarksWhereTheAutomaticActionBeganWithAFiniteDistance)
{
    // A ship of no fleet, whose own range counts.
    Entity& ship = CreateShip({0.0f, 0.0f, 500.0f});
    Select({&ship});
    switches.showPreAutoAttackPositions = true;
    IAttacker& attacker = *ship.GetIAttacker();
    const std::uint32_t yellow = Packed(NamedColor::Yellow);

    attacker.SetAutoAttackRange(AutoAttackRange::LocalArea);
    Draw();
    std::vector<Line> lines = GetLines();
    // Three lines mark the spot and the circle follows, so lines[3] is the circle's first segment.
    // Its start must lie at the auto attack distance from the ship.
    ASSERT_THAT(lines, SizeIs(3 + Prim3D::circleSegments));
    for (const Line& line : lines)
        EXPECT_EQ(line.color, yellow);
    // Without an anchor the action began where the ship is.
    EXPECT_EQ(lines[0].from, PositionOf(ship));
    EXPECT_NEAR((lines[3].from - PositionOf(ship)).GetLength(), attacker.GetAutoAttackDistance(), 1e-1f);

    // The whole gravity well has no circle.
    attacker.SetAutoAttackRange(AutoAttackRange::GravityWell);
    Draw();
    EXPECT_THAT(GetLines(), SizeIs(3));
}

TEST_F(DebugFiguresTest, TheBoundingBoxShowsTheBoxItsExtentsAndAMoversPath)
{
    BuildScene();
    Select({carrier});
    switches.showBoundingBox = true;
    Draw();

    const OrientedBox& box = carrier->GetICollidable()->GetBox();
    // A box has 12 edges, and the mover's stretched box further down has the same number.
    EXPECT_THAT(GetLines(Packed(NamedColor::White)), SizeIs(12));
    const std::vector<Line> extents = GetLines(Packed(NamedColor::Cyan));
    ASSERT_THAT(extents, SizeIs(3));
    for (int axis = 0; axis < 3; ++axis)
        EXPECT_NEAR(extents[axis].GetLength(), 2.0f * box.halfExtents[axis], 1e-2f);
    // The carrier moves: its stretched box, and the capsule's two rings and four sides.
    EXPECT_THAT(GetLines(Packed(NamedColor::Yellow)), SizeIs(12));
    EXPECT_THAT(GetLines(Packed(NamedColor::Green)), SizeIs(2 * Prim3D::circleSegments + 4));
}

TEST_F(DebugFiguresTest, ThePointOfApproachIsWhereTheStraightPathsComeClosest)
{
    BuildScene();
    // Closing at 20 a second over 100 along x: 5 seconds, when both are at x = 50, 40 apart.
    Entity& first = CreateShip({0.0f, 0.0f, 500.0f});
    Entity& second = CreateShip({100.0f, 40.0f, 500.0f});
    SetVelocity(first, {10.0f, 0.0f, 0.0f});
    SetVelocity(second, {-10.0f, 0.0f, 0.0f});
    // Only these two are selected, which keeps the carrier and the battleship of the scene out of
    // the pairing.
    Select({&first, &second});
    switches.showPointOfApproach = true;
    Draw();

    const std::vector<Line> approach = GetLines(Packed(NamedColor::Red));
    // In order: the path of the first ship, the path of the second and the gap between their ends.
    // After 5 seconds the first is at 0 + 10 * 5 = 50 and the second at 100 - 10 * 5 = 50, still
    // 40 apart along y.
    ASSERT_THAT(approach, SizeIs(3));
    EXPECT_EQ(approach[0].to, Vector3(50.0f, 0.0f, 500.0f));
    EXPECT_EQ(approach[1].to, Vector3(50.0f, 40.0f, 500.0f));
    EXPECT_FLOAT_EQ(approach[2].GetLength(), 40.0f);

    // Only against entities that were drawn.
    view.hidden = {&second};
    Draw();
    EXPECT_THAT(GetLines(), IsEmpty());
}

TEST_F(DebugFiguresTest, CollisionBubblesRingEachMemberAndJoinItToTheFirst)
{
    BuildScene();
    Select({planet});
    switches.showCollisionBubbles = true;
    Draw();

    // The carrier and the battleship touch; the planet is far from both.
    DynamicVector<IOrbitBody::CollisionBubble> bubbles;
    // Collected from the planet again to learn the order of the members, since the join must run
    // from the front one to the other.
    planet->GetIOrbitBody()->CollectCollisionBubbles(bubbles);
    ASSERT_EQ(bubbles.GetCount(), 1);
    const EntityList& members = bubbles[0].entities;
    ASSERT_EQ(members.GetCount(), 2);
    const std::vector<Line> lines = GetLines();
    // One ring for each of the two members, then a single join, which is why it is found right
    // after the rings.
    ASSERT_THAT(lines, SizeIs(2 * Prim3D::circleSegments + 1));
    const Line& join = lines[2 * Prim3D::circleSegments];
    EXPECT_EQ(join.from, PositionOf(*members.Front()));
    EXPECT_EQ(join.to, PositionOf(*members.Back()));
}

TEST_F(DebugFiguresTest, HangarPointsAreAxesTenLong)
{
    BuildScene();
    Select({carrier});
    switches.showHangarPoints = true;
    Draw();

    const int points = carrier->GetISquadOwner()->GetHangarPoints().GetCount();
    // With no hangar points the checks below would pass without testing anything.
    ASSERT_GT(points, 0);
    const std::vector<Line> lines = GetLines();
    // Three axes for each point, so 4 points would give 12 lines.
    ASSERT_THAT(lines, SizeIs(3 * points));
    for (const Line& line : lines)
        EXPECT_NEAR(line.GetLength(), 10.0f, 1e-3f);
}

TEST_F(DebugFiguresTest, TheInternalsPageNamesTheNodeAndSplitsTheDamageLines)
{
    BuildScene();
    switches.showEntityInternals = true;
    Select({planet});
    Draw();
    std::vector<std::string> lines = GetVisibleLines();
    EXPECT_THAT(lines, Contains("NodeID: " + std::to_string(planet->GetIOrbitBody()->GetNodeId())));
    EXPECT_GE(planet->GetIOrbitBody()->GetNodeId(), 0);
    EXPECT_THAT(lines, Contains("ID: " + std::to_string(planet->GetID()) + " OutputPerConnection: 0.00, 0"));
    EXPECT_THAT(lines, Contains("AvgCulturePerc: 0.00"));

    Select({carrier});
    Draw();
    lines = GetVisibleLines();
    // StartsWith looks at the beginning of a line, so finding both labels shows that they stand on
    // lines of their own.
    EXPECT_THAT(lines, Contains(testing::StartsWith("HP:")));
    EXPECT_THAT(lines, Contains(testing::StartsWith("MaxShBonus:")));
    // A ship is no orbit body and so has no node to name.
    EXPECT_THAT(lines, Not(Contains(testing::StartsWith("NodeID"))));
}

TEST_F(DebugFiguresTest, ALanesTextShowsAtItsMiddleWhileBothEndsAreSelected)
{
    Entity& near = Create(u"PlanetTerran", {-100.0f, 0.0f, 5000.0f});
    Entity& far = Create(u"PlanetTerran", {100.0f, 60.0f, 5000.0f});
    Entity& lane = Create(u"PlanetConnection", {});
    lane.GetIPlanetConnection()->Setup(near, far, 200.0f, PlanetConnectionType::PhaseLane);
    // The lane is registered with both bodies, since Setup is given its ends but the planets keep
    // their own lists of connections.
    near.GetIOrbitBody()->AddConnection(lane);
    far.GetIOrbitBody()->AddConnection(lane);
    switches.showEntityInternals = true;
    // The planets are at (-100, 0) and (100, 60), so the lane's middle is (0, 30). On the screen
    // an entity at the origin is at (320, 240), which puts the text at (320, 270).
    const Point middle = {320, 240 + 30};

    Select({&near, &far});
    Draw();
    EXPECT_THAT(GetTexts(), Contains(DrawnText{"Type: PhaseLane", middle}));

    Select({&near});
    Draw();
    // Other texts may be drawn elsewhere, so only the lane's own spot has to be free of text.
    EXPECT_THAT(GetTexts(), Not(Contains(testing::Field(&DrawnText::topLeft, middle))));

    Select({&near, &far});
    view.hidden = {&lane};
    Draw();
    EXPECT_THAT(GetTexts(), Not(Contains(testing::Field(&DrawnText::topLeft, middle))));
}

TEST_F(DebugFiguresTest, EveryFigureLeavesTheSimulationAsItWas)
{
    BuildScene();
    Select({carrier, battleship, planet});
    for (const FigureCase& figure : figureCases)
        switches.*figure.isOn = true;
    // These switches are not in the table above, so they are turned on here to have all of them
    // drawn together.
    for (bool DebugSwitches::*isOn :
         {&DebugSwitches::showSpatialSphere, &DebugSwitches::showMovementState, &DebugSwitches::showPhysicsVelocity,
          &DebugSwitches::showOrders, &DebugSwitches::showWeaponState, &DebugSwitches::showWeaponRanges,
          &DebugSwitches::showMeshPoints, &DebugSwitches::showPointOfApproach, &DebugSwitches::showEntityIds,
          &DebugSwitches::showDistances, &DebugSwitches::showEntityInternals})
        switches.*isOn = true;
    const std::uint32_t checkSum = game.GetGalaxy().GetCheckSum(true);
    const int simulationState = RandomStreams::Get().simulation.GetState();
    // Drawn twice, so that anything one frame leaves behind for the next is covered as well.
    Draw();
    Draw();

    // Guards against a draw that shows nothing, which would leave the simulation alone for the
    // wrong reason.
    EXPECT_THAT(GetLines(), Not(IsEmpty()));
    EXPECT_EQ(game.GetGalaxy().GetCheckSum(true), checkSum);
    EXPECT_EQ(RandomStreams::Get().simulation.GetState(), simulationState);
}

TEST_F(DebugFiguresTest, EntryVehiclesOfTheFocusPlanetMarkTheCraftAndItsImpactPoint)
{
    BuildScene();
    Entity& vehicle = Create(u"EntryVehicleTechColonize", {0.0f, 0.0f, 3000.0f});
    // The impact point is given in the planet's local space. The planet is unrotated at z = 5000,
    // so an offset of -300 along z puts the impact at z = 4700.
    vehicle.GetIEntryVehicle()->Start(*planet, GalaxyPositionOffset(CoordinateSpace::Local, {0.0f, 0.0f, -300.0f}),
                                      *carrier);
    switches.showEntryVehiclePositions = true;
    const Vector3 impact = PositionOf(*planet) + Vector3(0.0f, 0.0f, -300.0f);

    // From the planet itself, and from a ship at it.
    for (Entity* focus : {planet, carrier})
    {
        Select({focus});
        Draw();
        const std::vector<Line> join = GetLines(Packed(NamedColor::Orange));
        ASSERT_THAT(join, SizeIs(1));
        EXPECT_EQ(join[0].from, PositionOf(vehicle));
        EXPECT_EQ(join[0].to, impact);
        // Three lines mark the craft, three mark the impact point and one joins them, 7 in all.
        EXPECT_THAT(GetLines(), SizeIs(2 * 3 + 1));
    }

    // Selecting the vehicle itself gives no focus planet, so its marks are not shown.
    Select({&vehicle});
    Draw();
    EXPECT_THAT(GetLines(), IsEmpty());
}

TEST_F(DebugFiguresTest, TheFleetComparisonOfTheFirstDrawnShipOfAnAttackIsCentredAboveItsTarget)
{
    BuildScene();
    Entity* mission = game.GetGalaxy().CreateEntity(EntityDefName(u"MissionAttackPlanet"));
    ASSERT_NE(mission, nullptr);
    game.GetGalaxy().FlushAddedEntities();
    mission->GetIMission()->SetTarget(planet);
    // Only the battleship joins the roster, so the carrier can be used as a drawn ship without a
    // mission.
    mission->GetIMission()->AddToRoster(*battleship);
    switches.showFleetComparison = true;
    // The block is raised by twice its height and centred on where the target was drawn.
    DebugTextRender block;
    // The cast relies on the entity having been created from the attack mission's definition. The
    // text is built here only for its size, which the expected corner depends on.
    static_cast<Mission_AttackPlanet*>(mission)->GetStrengthDebugText(block);
    const Size size = block.GetTextSize();
    const Vector3 at = PositionOf(*planet);
    // The planet is drawn at (320, 240). A block of 100 by 40 would have its corner at 320 - 50 =
    // 270 across and 240 - 80 = 160 down.
    const Point corner = {320 + int(at.x) - size.width / 2, 240 + int(at.y) - 2 * size.height};
    // Reads the texts of the latest draw at the time it is called, so it must be called after
    // Draw.
    const auto linesAtCorner = [&] {
        std::vector<std::string> lines;
        for (const DrawnText& text : GetTexts())
            if (text.topLeft == corner)
                lines.push_back(text.text);
        return lines;
    };

    // The carrier is in no mission: the battleship's comparison, an armour class a line.
    Select({carrier, battleship});
    Draw();
    const std::vector<std::string> lines = linesAtCorner();
    ASSERT_THAT(lines, Not(IsEmpty()));
    EXPECT_THAT(lines.front(), testing::StartsWith("Armor "));
    EXPECT_THAT(lines.front(), testing::HasSubstr(" HpD "));

    // Neither an undrawn ship nor an undrawn target shows it.
    for (Entity* hidden : {battleship, planet})
    {
        view.hidden = {hidden};
        Draw();
        EXPECT_THAT(GetTexts(), Not(Contains(testing::Field(&DrawnText::text, testing::StartsWith("Armor ")))));
    }
}

TEST_F(DebugFiguresTest, TheAttackablePlanetsNamedAreThoseOfTheNearestRingAroundTheFocusOwner)
{
    Galaxy& galaxy = game.GetGalaxy();
    // The players have to exist before any planet is made, because each planet's knowledge is set
    // up from the list of all players.
    AddPlayersToGalaxy(galaxy);
    const auto createPlanet = [&](const Vector3& at, int ownerIndex, StringView name) -> Entity& {
        Entity& created = Create(u"PlanetTerran", at);
        AllPlayerOrbitBodyInfo& knowledge = created.GetIOrbitBody()->GetAllPlayerInfo();
        // Init creates the entries for the players, so it must come before Find(0), whose result
        // is used without a check.
        knowledge.Init(galaxy.GetPlayerSystem().GetAllPlayers());
        knowledge.Find(0)->isExplored = true;
        created.GetIPlayerOwned()->SetPlayerIndex(ownerIndex);
        created.GetIName()->SetName(name);
        return created;
    };
    // Both planets get the lane, so it can be followed from either end.
    const auto link = [&](Entity& a, Entity& b) {
        Entity& lane = Create(u"PlanetConnection", {});
        lane.GetIPlanetConnection()->Setup(a, b, 1.0f, PlanetConnectionType::PhaseLane);
        a.GetIOrbitBody()->AddConnection(lane);
        b.GetIOrbitBody()->AddConnection(lane);
    };
    // Player 0's home, an unowned planet next to it and player 1's beyond that: two jumps out.
    Entity& home = createPlanet({0.0f, 0.0f, 5000.0f}, 0, u"Home");
    // Owner -1 means unowned. With nothing to attack one jump out, the search has to widen to the
    // second ring.
    Entity& middle = createPlanet({-300.0f, 0.0f, 5000.0f}, -1, u"Middle");
    Entity& beyond = createPlanet({200.0f, 100.0f, 5000.0f}, 1, u"Beyond");
    link(home, middle);
    link(middle, beyond);
    Select({&home});
    DebugMenu::Get().SetBool(DeveloperOption::ShowAdjacentAttackablePlanets, true);
    Draw();

    // ElementsAre allows no other text, so neither the player's own planet nor the unowned one may
    // be named.
    EXPECT_THAT(GetTexts(), ElementsAre(testing::Field(&DrawnText::text, "Beyond")));
}

} // namespace
} // namespace Velk
