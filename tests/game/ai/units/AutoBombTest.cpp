/*
 * Places ships at a planet of player 2, calls the slow update of each ship's order AI by hand and
 * reads which order it chose. The planet comes from the fixture's constructor, and each ship is
 * made a child of it, which is what being at the planet means here. No game time runs between the
 * steps, so an order changes when a test calls an update.
 */
#include "game/entity/Entity.h"
#include "game/entity/IParent.h"
#include "game/planets/IPlanet.h"
#include "game/units/combat/IAttacker.h"
#include "game/units/orders/IOrder.h"
#include "tests/support/SquadsTest.h"

#include <gtest/gtest.h>

namespace Velk
{
namespace
{

// A unit with nothing better to fight bombs the enemy planet that it is at.

class AutoBombTest : public SquadsTest
{
protected:
    AutoBombTest()
    {
        enemyPlanet = &CreateShip("PlanetTerran", 2, {});
        // The planet starts at full health, whatever a newly created one has.
        enemyPlanet->GetIPlanet()->SetHealth(enemyPlanet->GetIPlanet()->GetMaxHealth());
    }

    Entity& CreateAtEnemyPlanet(std::string_view name, int ownerIndex)
    {
        Entity& ship = CreateShip(name, ownerIndex, {3000.0f, 0.0f, 0.0f});
        // The position alone does not put the ship at the planet; the parent does.
        enemyPlanet->GetIParent()->AddChild(ship);
        return ship;
    }

    Entity* enemyPlanet = nullptr;
};

TEST_F(AutoBombTest, AnIdleBomberBombsTheEnemyPlanetItIsAtUnlessItHasAShipToFight)
{
    // Asked before any enemy ship has been created, so the planet is the one thing here to attack.
    Entity& battleship = CreateAtEnemyPlanet(capitalShipName, 1);
    battleship.GetIOrder()->GetOrderAI().UpdateSlow();
    const IOrder::OrderSegment* front = battleship.GetIOrder()->GetFrontOrder();
    ASSERT_TRUE(front);
    EXPECT_EQ(front->order, OrderType::BombAuto);
    EXPECT_EQ(front->target, enemyPlanet);

    Entity& fighting = CreateAtEnemyPlanet(capitalShipName, 1);
    Entity& enemy = CreateAtEnemyPlanet(frigateName, 2);
    // Names the target outright, so the outcome does not hang on the ship finding the enemy for
    // itself.
    fighting.GetIAttacker()->SetUserTarget(&enemy);
    fighting.GetIOrder()->GetOrderAI().UpdateSlow();
    EXPECT_NE(fighting.GetIOrder()->GetCurrentOrderType(), OrderType::BombAuto) << "a ship that fights comes first";

    Entity& light = CreateAtEnemyPlanet(frigateName, 1);
    light.GetIOrder()->GetOrderAI().UpdateSlow();
    EXPECT_NE(light.GetIOrder()->GetCurrentOrderType(), OrderType::BombAuto) << "a light frigate does not bomb";
}

TEST_F(AutoBombTest, OnlyAUnitWhoseAutomaticAttackIsOnBombsOfItsOwnAccordAndTurningItOffEndsTheBombing)
{
    Entity& siege = CreateAtEnemyPlanet("FrigateTechSiege", 1);
    IAttacker& attacker = *siege.GetIAttacker();
    IOrder& orders = *siege.GetIOrder();
    ASSERT_FALSE(attacker.IsAutoAttackEnabled()) << "a siege frigate starts with it off";
    orders.GetOrderAI().UpdateSlow();
    EXPECT_EQ(orders.GetCurrentOrderType(), OrderType::None);

    // The same ship in the same place now bombs, so the switch alone makes the difference.
    attacker.SetAutoAttackEnabled(true);
    orders.GetOrderAI().UpdateSlow();
    ASSERT_EQ(orders.GetCurrentOrderType(), OrderType::BombAuto);
    ASSERT_EQ(orders.GetFrontOrder()->target, enemyPlanet);

    // One step ends the routine, the next completes its order.
    attacker.SetAutoAttackEnabled(false);
    orders.UpdateFast(0.0f);
    orders.UpdateFast(0.0f);
    EXPECT_EQ(orders.GetCurrentOrderType(), OrderType::None) << "the bombing routine ends its automatic order";
}

} // namespace
} // namespace Velk
