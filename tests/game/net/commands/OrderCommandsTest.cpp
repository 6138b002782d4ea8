/*
 * Runs the ship orders of a player as commands against a live galaxy and reads the result from the
 * ships' order queues and formations. The fixture makes a home planet and installs combat rules
 * under which players are at war; the tests put ships beside a planet, tick once, fill a command
 * with entity ids and run it as player 0. Tests that need a second planet first call
 * MakeAwayPlanet, which moves the home planet, so it must come before ships are placed.
 */
#include "engine/foundation/coordinates/GalaxyBasis.h"
#include "game/entity/Entity.h"
#include "game/entity/IParent.h"
#include "game/entity/ISpatial.h"
#include "game/galaxy/systems/PlayerSystem.h"
#include "game/net/commands/orders/SetCapitalShipsAttackTargetCommand.h"
#include "game/net/commands/orders/SetCapitalShipsMoveToTargetCommand.h"
#include "game/net/commands/orders/SetCapitalShipsStopCommand.h"
#include "game/net/commands/orders/SetShipsRetreatCommand.h"
#include "game/planets/IOrbitBody.h"
#include "game/planets/connections/IPlanetConnection.h"
#include "game/player/IPlayer.h"
#include "game/player/PlayerOrbitBodyInfo.h"
#include "game/units/combat/CombatPlayers.h"
#include "game/units/fleets/IFormationMember.h"
#include "game/units/orders/IOrder.h"
#include "game/units/weapons/IWeaponOwner.h"
#include "tests/game/net/commands/CommandsTest.h"

#include <gmock/gmock.h>

namespace Velk
{
namespace
{

/// Every player fights every other and sees all.
class WarringPlayers final : public CombatPlayers
{
public:
    bool HasPlayer(int playerIndex) const override { return playerIndex >= 0; }
    bool IsEnemyEntity(int playerIndex, Entity& entity) const override
    {
        // An owner index of -1 means that nobody owns the entity, and such an entity is no one's
        // enemy. To player 0 a ship of player 1 is hostile, while a ship of player 0 is not.
        const int owner = GetOwnerPlayerIndex(&entity);
        return owner != -1 && owner != playerIndex;
    }
    bool IsEntityDetected(int, Entity&) const override { return true; }
};

class OrderCommandsTest : public CommandsTest
{
protected:
    OrderCommandsTest()
    {
        // The galaxy is handed a pointer to a member of this fixture, so the destructor has to
        // take it back.
        GetGalaxy().SetCombatPlayers(&players);
        home = &Create("PlanetTerran");
    }

    // Members of this class are destroyed before its base class, so a galaxy that outlives them
    // must not keep pointing at the combat rules.
    ~OrderCommandsTest() override { GetGalaxy().SetCombatPlayers(nullptr); }

    // Puts a ship x to the side of the planet's centre and 8000 along z, makes it a child of that
    // planet and sets up its weapons. Tests keep ships apart by giving them different x values.
    Entity& ShipAt(Entity& planet, float x, int owner = 0)
    {
        const GalaxyPosition& center = planet.GetISpatial()->GetBasis().position;
        Entity& ship = CreateShip(frigateName, owner, {x, 0.0f, 8000.0f});
        // CreateShip was given a position that ignores the planet. This one counts from the
        // planet's centre, which matters for a planet away from the origin: with x at 400, a ship
        // at the away planet stands 400 beside that planet and not beside the origin.
        ship.GetISpatialModification()->GetModifiableBasis().position = center.Add({x, 0.0f, 8000.0f});
        planet.GetIParent()->AddChild(ship);
        ship.GetIWeaponOwner()->SetupWeapons(true);
        return ship;
    }

    // The position counts from the galaxy's origin, not from the parent. A null parent leaves the
    // body without one, as for the stars.
    Entity& PlaceBody(std::string_view name, Entity* parent, const Vector3& position)
    {
        Entity& body = Create(name);
        body.GetISpatialModification()->GetModifiableBasis().position = GalaxyPosition().Add(position);
        if (parent)
            parent->GetIParent()->AddChild(body);
        ExploreForEveryone(body);
        return body;
    }

    /// Ships find their way only to the bodies that their player has explored.
    void ExploreForEveryone(Entity& body)
    {
        AllPlayerOrbitBodyInfo& knowledge = body.GetIOrbitBody()->GetAllPlayerInfo();
        // The records must exist for the galaxy's players before the loop can mark them as
        // explored.
        knowledge.Init(GetGalaxy().GetPlayerSystem().GetAllPlayers());
        for (int index = 0; index < knowledge.GetCount(); ++index)
            knowledge.Find(index)->isExplored = true;
    }

    /// A planet of another star, joined to the home planet by a lane, as the home planet is moved to a star of its own.
    Entity& MakeAwayPlanet()
    {
        Entity& homeStar = PlaceBody("StarYellow", nullptr, {});
        Entity& awayStar = PlaceBody("StarYellow", nullptr, {600000.0f, 0.0f, 0.0f});
        homeStar.GetIParent()->AddChild(*home);
        // Both planets end up 100000 from their own star: home at 100000 with its star at 0, away
        // at 500000 with its star at 600000.
        home->GetISpatialModification()->GetModifiableBasis().position = GalaxyPosition().Add({100000.0f, 0.0f, 0.0f});
        Entity& away = PlaceBody("PlanetTerran", &awayStar, {500000.0f, 0.0f, 0.0f});
        Entity& lane = Create("PlanetConnection");
        lane.GetIPlanetConnection()->Setup(*home, away, 1.0f, PlanetConnectionType::PhaseLane);
        // The lane is entered at both ends, here and below for the away planet, so that it belongs
        // to the connections of either planet.
        home->GetIOrbitBody()->AddConnection(lane);
        // The constructor made the home planet without PlaceBody, so nobody has explored it yet;
        // the away planet was marked when it was placed.
        ExploreForEveryone(*home);
        away.GetIOrbitBody()->AddConnection(lane);
        return away;
    }

    static int CountOrders(Entity& ship) { return ship.GetIOrder()->GetOrderSegments().GetCount(); }

    WarringPlayers players;
    Entity* home = nullptr;
};

TEST_F(OrderCommandsTest, AMoveToOneOfTheMoversMovesTheOthersInOneFormation)
{
    Entity& target = ShipAt(*home, 0.0f);
    Entity& first = ShipAt(*home, 500.0f);
    Entity& second = ShipAt(*home, 1000.0f);
    RunTicks(1);

    SetCapitalShipsMoveToTargetCommand move;
    // The target stands between the other two in the list, so the command has to pass over it and
    // still reach the ship after it.
    for (const Entity* ship : {&first, &target, &second})
        move.GetMovers().PushBack(ship->GetID());
    move.SetTarget(target.GetID());
    RunAsGranted(move, 0);

    EXPECT_EQ(CountOrders(target), 0);
    for (Entity* ship : {&first, &second})
    {
        // An assertion, because the next lines follow the pointer to the front order.
        ASSERT_EQ(CountOrders(*ship), 1);
        EXPECT_EQ(ship->GetIOrder()->GetFrontOrder()->order, OrderType::MoveTolerance);
        EXPECT_EQ(ship->GetIOrder()->GetFrontOrder()->target, &target);
    }
    // Two ships without a formation would also compare equal, so the first pointer must be shown
    // to be set.
    ASSERT_TRUE(first.GetIFormationMember()->GetFormation());
    EXPECT_EQ(first.GetIFormationMember()->GetFormation(), second.GetIFormationMember()->GetFormation());
}

TEST_F(OrderCommandsTest, ShipsAtTwoPlanetsFormOneFormationAtEach)
{
    Entity& away = MakeAwayPlanet();
    // Ships 0 and 1 are at the home planet, ships 2 and 3 at the away planet. The target is a
    // fifth ship that is not among the movers.
    Entity* ships[] = {&ShipAt(*home, 0.0f), &ShipAt(*home, 400.0f), &ShipAt(away, 0.0f), &ShipAt(away, 400.0f)};
    Entity& target = ShipAt(*home, 3000.0f);
    RunTicks(1);

    SetCapitalShipsMoveToTargetCommand move;
    for (const Entity* ship : ships)
        move.GetMovers().PushBack(ship->GetID());
    move.SetTarget(target.GetID());
    RunAsGranted(move, 0);

    Entity* homeFormation = ships[0]->GetIFormationMember()->GetFormation();
    Entity* awayFormation = ships[2]->GetIFormationMember()->GetFormation();
    ASSERT_TRUE(homeFormation);
    ASSERT_TRUE(awayFormation);
    EXPECT_NE(homeFormation, awayFormation);
    EXPECT_EQ(ships[1]->GetIFormationMember()->GetFormation(), homeFormation);
    EXPECT_EQ(ships[3]->GetIFormationMember()->GetFormation(), awayFormation);
}

TEST_F(OrderCommandsTest, AQueuedAttackAppendsAndAnAttackerWithoutATargetKeepsItsOrders)
{
    Entity& attacker = ShipAt(*home, 0.0f);
    Entity& enemy = ShipAt(*home, 2000.0f, 1);
    Entity& friendly = ShipAt(*home, 4000.0f);
    RunTicks(1);
    // Gives the ship an order to lose; with an empty queue, a kept order could not be told from a
    // dropped one.
    attacker.GetIOrder()->PushMoveToleranceOrder(&friendly, 100.0f, IOrder::replace);

    SetCapitalShipsAttackTargetCommand attack;
    attack.GetShips().PushBack(attacker.GetID());
    attack.GetTargets().PushBack(friendly.GetID());
    // Asks for old orders to be dropped, yet they may go only if an attack takes their place, and
    // the friendly ship gives none.
    attack.SetStopAllOrders(true);
    RunAsGranted(attack, 0);
    ASSERT_EQ(CountOrders(attacker), 1) << "no friend is a target, so the move stays";
    EXPECT_EQ(attacker.GetIOrder()->GetFrontOrder()->order, OrderType::MoveTolerance);

    // The list now holds the friend first and the enemy second, so the attack has to skip the
    // friend to find its target.
    attack.GetTargets().PushBack(enemy.GetID());
    attack.SetStopAllOrders(false);
    RunAsGranted(attack, 0);
    // The move that was kept and the appended attack make two; a replaced queue would hold one.
    ASSERT_EQ(CountOrders(attacker), 2);
    EXPECT_EQ(attacker.GetIOrder()->GetOrderSegments().Back().order, OrderType::Attack);
    EXPECT_EQ(attacker.GetIOrder()->GetOrderSegments().Back().target, &enemy);
}

TEST_F(OrderCommandsTest, AStopDropsTheShipsOrdersAndTakesItOutOfItsFormation)
{
    Entity& target = ShipAt(*home, 0.0f);
    Entity& first = ShipAt(*home, 500.0f);
    Entity& second = ShipAt(*home, 1000.0f);
    Entity& third = ShipAt(*home, 1500.0f);
    RunTicks(1);
    SetCapitalShipsMoveToTargetCommand move;
    for (const Entity* ship : {&first, &second, &third})
        move.GetMovers().PushBack(ship->GetID());
    move.SetTarget(target.GetID());
    RunAsGranted(move, 0);
    Entity* formation = first.GetIFormationMember()->GetFormation();
    ASSERT_TRUE(formation);

    // Three ships share the formation and the stop names one, so two remain to show that the
    // formation outlives the loss of a member.
    SetCapitalShipsStopCommand stop;
    stop.GetEntities().PushBack(first.GetID());
    RunAsGranted(stop, 0);
    EXPECT_EQ(CountOrders(first), 0);
    EXPECT_EQ(first.GetIFormationMember()->GetFormation(), nullptr);
    EXPECT_EQ(CountOrders(second), 1) << "a ship that the stop does not name keeps its order";
    EXPECT_EQ(second.GetIFormationMember()->GetFormation(), formation);
}

TEST_F(OrderCommandsTest, ARetreatSendsAShipToTheNeighbouringPlanetOnceAndLeavesAShipThatRetreats)
{
    Entity& away = MakeAwayPlanet();
    Entity& ship = ShipAt(*home, 0.0f);
    RunTicks(1);

    SetShipsRetreatCommand retreat;
    retreat.GetEntities().PushBack(ship.GetID());
    RunAsGranted(retreat, 0);
    ASSERT_EQ(CountOrders(ship), 1);
    EXPECT_EQ(ship.GetIOrder()->GetFrontOrder()->order, OrderType::Retreat);
    // The command names no destination: the away planet is chosen because the lane joins it to the
    // planet where the ship is.
    EXPECT_EQ(ship.GetIOrder()->GetFrontOrder()->target, &away);

    // The same command runs again while the first retreat is still in the queue.
    RunAsGranted(retreat, 0);
    EXPECT_EQ(CountOrders(ship), 1) << "a ship that retreats is given no second retreat";
}

} // namespace
} // namespace Velk
