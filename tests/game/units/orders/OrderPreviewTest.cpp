/*
 * Checks what the player is shown of an order before and while it is carried out: the legs a ship
 * would fly, the kind of line drawn to the target and the debug text. The fixture builds a small
 * chain of planets with a ship at its first one. Preview then asks for the predicted legs of an
 * order that is never queued and turns each into a short string, so a whole route can be compared
 * at a glance. Explored state, the ship's parent body and its current legs are what the tests
 * vary.
 */
#include "engine/foundation/coordinates/GalaxyBasis.h"
#include "engine/foundation/text/Utf.h"
#include "engine/media/fonts/DebugTextRender.h"
#include "game/entity/Entity.h"
#include "game/entity/IParent.h"
#include "game/entity/ISpatial.h"
#include "game/galaxy/Galaxy.h"
#include "game/galaxy/systems/PlayerSystem.h"
#include "game/planets/IOrbitBody.h"
#include "game/planets/connections/IPlanetConnection.h"
#include "game/units/movement/IMove.h"
#include "game/units/orders/IOrder.h"
#include "game/units/orders/OrderPreview.h"
#include "tests/support/ShipsTest.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

namespace Velk
{
namespace
{

/// Three planets of three stars in a row, joined by phase lanes; the local player is player 0.
class OrderPreviewTest : public ShipsTest
{
protected:
    // Players come first, because each body's knowledge is set up from the list of players that
    // exists when it is made. The planets stand at x 100000, 700000 and 1300000, each 100000 from
    // its star.
    OrderPreviewTest()
    {
        AddPlayers();
        SetViewer(0);
        GetGalaxy().GetPlayerSystem().SetActivePlayerIndex(0);
        for (int index = 0; index < 3; ++index)
        {
            Entity& star = CreateBody("StarYellow", nullptr, {600000.0f * float(index), 0.0f, 0.0f});
            planets.push_back(&CreateBody("PlanetTerran", &star, {600000.0f * float(index) + 100000.0f, 0.0f, 0.0f}));
        }
        for (int index = 0; index < 2; ++index)
        {
            Entity& lane = Create("PlanetConnection");
            // Lanes join neighbours only, P0 to P1 and P1 to P2, so a trip from P0 to P2 has to
            // pass P1.
            lane.GetIPlanetConnection()->Setup(*planets[index], *planets[index + 1], 1.0f,
                                               PlanetConnectionType::PhaseLane);
            // A lane is entered at both of its ends.
            planets[index]->GetIOrbitBody()->AddConnection(lane);
            planets[index + 1]->GetIOrbitBody()->AddConnection(lane);
        }
        ship = &CreateShip(frigateName, 0, PositionOf(*planets[0]));
        // Standing at the planet's position is not enough: being its child is what places the ship
        // in that gravity well.
        planets[0]->GetIParent()->AddChild(*ship);
    }

    // Makes a star when the parent is null and otherwise a child of that parent. The body is
    // explored by all players, so a test has to take that knowledge away to see its effect.
    Entity& CreateBody(std::string_view name, Entity* parent, const Vector3& position)
    {
        Entity& body = Create(name);
        body.GetISpatialModification()->GetModifiableBasis().position = GalaxyPosition().Add(position);
        if (parent)
            parent->GetIParent()->AddChild(body);
        AllPlayerOrbitBodyInfo& knowledge = body.GetIOrbitBody()->GetAllPlayerInfo();
        // Init creates the entries per player that the loop then looks up, so it has to run first.
        knowledge.Init(GetGalaxy().GetPlayerSystem().GetAllPlayers());
        for (int index = 0; index < knowledge.GetCount(); ++index)
            knowledge.Find(index)->isExplored = true;
        return body;
    }

    static Vector3 PositionOf(Entity& entity)
    {
        // Measured from the default galaxy position, the same origin that CreateBody adds its
        // vector to.
        return GalaxyPosition::GetVectorToAbsolute(GalaxyPosition(), entity.GetISpatial()->GetBasis().position);
    }

    // Builds a lone segment that belongs to no queue. Fields other than these three keep their
    // defaults.
    IOrder::OrderSegment Order(OrderType type, Entity* target) const
    {
        IOrder::OrderSegment order;
        order.owner = ship;
        order.order = type;
        order.target = target;
        return order;
    }

    /// Each leg as its mode and the bodies it goes from and to.
    std::vector<std::string> Preview(Entity* target)
    {
        DynamicVector<IMove::MoveSegment> legs;
        // The prediction starts from the ship's present position and writes into the local list,
        // not into the ship's own legs.
        IOrder::PredictOrderMoveSegments(target, Order(OrderType::MoveTolerance, target), legs, ship,
                                         ship->GetISpatial()->GetBasis().position);
        std::vector<std::string> described;
        // Exit and jump legs keep their destination in hyperspaceTarget, other legs in target. A
        // plain move has no source, so a move to the first planet reads "m_goToPosition ->P0",
        // where the dash stands for null.
        for (const IMove::MoveSegment& leg : legs)
            described.push_back(
                std::string(leg.GetMethodName()) + " " + NameOf(leg.hyperspaceSource) + ">" +
                NameOf(leg.exitGravityWell || leg.hyperspaceToPosition ? leg.hyperspaceTarget : leg.target));
        return described;
    }

    // Gives P and the index for a planet, a question mark for some other entity and a dash for
    // null, so that an unexpected body shows up in a failed comparison.
    std::string NameOf(const Entity* entity) const
    {
        for (std::size_t index = 0; index < planets.size(); ++index)
            if (planets[index] == entity)
                return "P" + std::to_string(index);
        return entity ? "?" : "-";
    }

    std::vector<Entity*> planets;
    Entity* ship = nullptr;
};

// Each hop is two legs, one out of the well and one through hyperspace, so two hops give four.
// With P1 unexplored the jump to P1 is still shown, but the two legs beyond it are not.
TEST_F(OrderPreviewTest, ARouteJumpsHopByHopUpToTheFirstUnexploredBody)
{
    const std::vector<std::string> wholeRoute = Preview(planets[2]);
    EXPECT_THAT(wholeRoute, testing::ElementsAre("m_exitGravityWell P0>P1", "m_hyperspaceToPosition P0>P1",
                                                 "m_exitGravityWell P1>P2", "m_hyperspaceToPosition P1>P2"));

    // The local player has not explored the middle planet: the preview stops there, whatever the route beyond.
    planets[1]->GetIOrbitBody()->GetAllPlayerInfo().Find(0)->isExplored = false;
    EXPECT_THAT(Preview(planets[2]), testing::ElementsAre("m_exitGravityWell P0>P1", "m_hyperspaceToPosition P0>P1"));

    // Inside its own gravity well the unit goes straight to the target.
    EXPECT_THAT(Preview(planets[0]), testing::ElementsAre("m_goToPosition ->P0"));
}

// Without a parent the ship is in no well, so there is no exit leg to predict. The preview takes
// over the jump already queued on the ship, which here ends at the target, and nothing follows it.
TEST_F(OrderPreviewTest, AShipBetweenGravityWellsFirstEndsTheLegItIsOn)
{
    planets[0]->GetIParent()->RemoveChild(*ship);
    ship->GetIMove()->AddHyperspaceSegment(planets[0], planets[1], false, false);
    EXPECT_THAT(Preview(planets[1]), testing::ElementsAre("m_hyperspaceToPosition P0>P1"));
}

// The preview is run for its side effects alone. The check sum covers the galaxy, and the count
// shows that the predicted legs did not end up in the ship's own list.
TEST_F(OrderPreviewTest, ThePreviewChangesNothing)
{
    const std::uint32_t before = GetGalaxy().GetCheckSum(true);
    Preview(planets[2]);
    EXPECT_EQ(GetGalaxy().GetCheckSum(true), before);
    EXPECT_EQ(ship->GetIMove()->GetSegments().GetCount(), 0);
}

// Where the target is decides before what the order does: an attack on the enemy at P0 is drawn as
// an attack, but the same order against the enemy at P1 as a line leaving the well. A bombing
// order counts as an attack, and no order draws nothing even with a target.
TEST_F(OrderPreviewTest, AnOrderIsDrawnAsAMoveAJumpOrAnAttack)
{
    Entity& enemyHere = CreateShip(frigateName, 1, PositionOf(*planets[0]) + Vector3(5000.0f, 0.0f, 0.0f));
    planets[0]->GetIParent()->AddChild(enemyHere);
    Entity& enemyAway = CreateShip(frigateName, 1, PositionOf(*planets[1]));
    planets[1]->GetIParent()->AddChild(enemyAway);

    struct Case
    {
        OrderType order;
        Entity* target;
        OrderLineKind kind;
    };
    for (const Case& lineCase : {Case{OrderType::None, planets[1], OrderLineKind::None},
                                 Case{OrderType::MoveTolerance, planets[0], OrderLineKind::InGravityWell},
                                 Case{OrderType::MoveTolerance, planets[1], OrderLineKind::LeavesGravityWell},
                                 Case{OrderType::Attack, &enemyHere, OrderLineKind::Attack},
                                 Case{OrderType::BombAuto, planets[0], OrderLineKind::Attack},
                                 Case{OrderType::Attack, &enemyAway, OrderLineKind::LeavesGravityWell}})
        EXPECT_EQ(Order(lineCase.order, lineCase.target).GetLineKind(lineCase.target, ship), lineCase.kind)
            << EnumName(lineCase.order);
}

TEST_F(OrderPreviewTest, TheDebugTextNamesTheOrdersTheMissionAndTheAttackRange)
{
    ship->GetIOrder()->PushMoveToleranceOrder(planets[1], 1000.0f, IOrder::replace);
    ship->GetIOrder()->PushAttackOrder(planets[1], IOrder::keepQueue);
    DebugTextRender text;
    // Called through the interface, so the text is the ship's full version: the queued orders from
    // front to back, then its mission and attack range.
    ship->GetIOrder()->GetDebugText(text);
    std::vector<std::string> lines;
    for (const DebugTextRender::StringInfo& line : text.GetLines())
        lines.push_back(ToUtf8(line.text));
    EXPECT_THAT(lines,
                testing::ElementsAre("Order: MOVETOLERANCE", "Order: ATTACK",
                                     "ID: -1 Mission Type: None Mission Target:None", "AutoAttackRange: GravityWell"));
}

} // namespace
} // namespace Velk
