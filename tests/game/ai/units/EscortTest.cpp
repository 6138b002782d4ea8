/*
 * Checks which orders a ship gives itself and how its attack and bombing orders then steer and
 * fire. The fixture hands the galaxy a rule under which all players are enemies, and puts armed
 * frigates at one planet, on a line along x. UpdateSlow of the order AI picks an automatic order;
 * pushing an order or calling UpdateFast runs its routine, whose result shows in the front segment
 * of the move or in the time of the last shot. The tests call these steps themselves, and
 * RunTicks(1) lets new units settle first where that matters.
 */
#include "engine/foundation/coordinates/GalaxyBasis.h"
#include "game/entity/Entity.h"
#include "game/entity/IParent.h"
#include "game/entity/IPlayerOwned.h"
#include "game/entity/ISpatial.h"
#include "game/player/IPlayer.h"
#include "game/rules/GameClock.h"
#include "game/units/combat/CombatPlayers.h"
#include "game/units/combat/IAttacker.h"
#include "game/units/combat/IBombPlanet.h"
#include "game/units/combat/IDamage.h"
#include "game/units/combat/records/DamageInfo.h"
#include "game/units/movement/IMove.h"
#include "game/units/movement/IRigidBody.h"
#include "game/units/orders/IOrder.h"
#include "game/units/weapons/IWeapon.h"
#include "game/units/weapons/IWeaponOwner.h"
#include "game/units/weapons/IWeaponOwnerDefinition.h"
#include "tests/support/ShipsTest.h"

#include <cmath>
#include <string_view>

namespace Velk
{
namespace
{

// What a unit's own decisions make of the units around it.

/// Every player fights every other and sees all.
class WarringPlayers final : public CombatPlayers
{
public:
    bool HasPlayer(int playerIndex) const override { return playerIndex >= 0; }
    bool IsEnemyEntity(int playerIndex, Entity& entity) const override
    {
        // An owner of -1 means nobody, and such an entity is no one's enemy. For player 0, an
        // entity of player 1 is an enemy, while one of player 0 or of no player is not.
        const int owner = GetOwnerPlayerIndex(&entity);
        return owner != -1 && owner != playerIndex;
    }
    bool IsEntityDetected(int, Entity&) const override { return true; }
};

class EscortTest : public ShipsTest
{
protected:
    EscortTest()
    {
        AddPlayers();
        GetGalaxy().SetCombatPlayers(&players);
        planet = &Create("PlanetTerran");
    }

    // The galaxy holds a bare pointer to a member of this fixture. That member is destroyed right
    // after this body, before the base class is torn down, so the pointer has to be taken back
    // here.
    ~EscortTest() override { GetGalaxy().SetCombatPlayers(nullptr); }

    Entity& CreateAtPlanet(int ownerIndex, float x)
    {
        // All ships share y and z, so the distance between two of them is simply the difference of
        // their x.
        Entity& ship = CreateShip(frigateName, ownerIndex, {x, 0.0f, 8000.0f});
        planet->GetIParent()->AddChild(ship);
        ship.GetIDamage()->SetHullAndShieldPoints(620.0f, 340.0f);
        // Comes before the ship is used, since the attack tests read its weapon range and fire its
        // weapons.
        ship.GetIWeaponOwner()->SetupWeapons(true);
        return ship;
    }

    WarringPlayers players;
    Entity* planet = nullptr;
};

TEST_F(EscortTest, AnEscortJoinsTheFightOfItsShipWithinSevenThousandFiveHundred)
{
    // The limit is exclusive: 7499 brings the escort into the fight, 7500 does not.
    for (const float distance : {7499.0f, 7500.0f})
    {
        Entity& escort = CreateAtPlanet(0, 0.0f);
        Entity& escorted = CreateAtPlanet(0, distance);
        // Stands 1000 beyond the escorted ship, so 8499 from the escort in the first case. The
        // 7500 is thus measured to the escorted ship and not to the enemy.
        Entity& enemy = CreateAtPlanet(1, distance + 1000.0f);
        RunTicks(1);
        escort.GetIOrder()->PushMoveToleranceOrder(&escorted, 3000.0f, IOrder::replace);
        escorted.GetIAttacker()->SetUserTarget(&enemy);
        // One point of damage from nobody, along with the target set above, gives the escorted
        // ship the marks of a fight before the escort decides.
        escorted.GetIDamage()->ApplyDamageNow(nullptr, 1.0f, false, DamageInfo());

        escort.GetIOrder()->GetOrderAI().UpdateSlow();
        const IOrder::OrderSegment* front = escort.GetIOrder()->GetFrontOrder();
        ASSERT_TRUE(front);
        if (distance < 7500.0f)
        {
            EXPECT_EQ(front->order, OrderType::AttackAuto);
            EXPECT_EQ(front->target, &enemy);
            // The attack is put in front of the escort order and does not replace it.
            EXPECT_EQ(escort.GetIOrder()->GetOrderSegments().GetCount(), 2) << "the escort goes on afterwards";
        }
        else
            EXPECT_EQ(front->order, OrderType::MoveTolerance) << "at exactly 7500 it stays out of the fight";
    }
}

TEST_F(EscortTest, ABomberEscortingABomberJoinsItsBombingWhileItsSalvoComesRound)
{
    // The planet has to belong to an enemy before the bombing is ordered.
    planet->GetIPlayerOwned()->SetPlayerIndex(1);
    Entity& escorted = CreateShip(capitalShipName, 0, {0.0f, 0.0f, 8000.0f});
    planet->GetIParent()->AddChild(escorted);
    escorted.GetIDamage()->SetHullAndShieldPoints(620.0f, 340.0f);
    escorted.GetIWeaponOwner()->SetupWeapons(true);
    Entity& enemy = CreateAtPlanet(1, 2000.0f);
    RunTicks(1);
    escorted.GetIOrder()->PushBombOrder(planet, IOrder::replace);
    ASSERT_EQ(escorted.GetIBombPlanet()->GetBombingTarget(), planet);
    // With a bombing target and an enemy ship at once, the escorted ship offers its escort two
    // fights to join, and the cases below show which one is taken.
    escorted.GetIAttacker()->SetUserTarget(&enemy);
    escorted.GetIDamage()->ApplyDamageNow(nullptr, 1.0f, false, DamageInfo());

    // An armed bomber follows it; an armed frigate that cannot bomb follows it too.
    struct Case
    {
        std::string_view escortName;
        float lastTimeBombed; ///< Against the salvo interval of the escorted ship.
        OrderType expected;
    };
    const float now = float(GameClock::Get().GetGameTime());
    // Each later case changes one thing from the first. A salvo dropped just now makes the bomber
    // join the bombing; one long past sends it against the enemy ship; and a frigate goes for the
    // ship even right after a salvo.
    const Case cases[] = {
        {capitalShipName, now, OrderType::BombAuto},
        {capitalShipName, -1000.0f, OrderType::AttackAuto},
        {frigateName, now, OrderType::AttackAuto},
    };
    for (const Case& test : cases)
    {
        Entity& escort = CreateShip(test.escortName, 0, {500.0f, 0.0f, 8000.0f});
        planet->GetIParent()->AddChild(escort);
        escort.GetIDamage()->SetHullAndShieldPoints(620.0f, 340.0f);
        escort.GetIWeaponOwner()->SetupWeapons(true);
        escort.GetIOrder()->PushMoveToleranceOrder(&escorted, 3000.0f, IOrder::replace);
        // Set anew for each escort, before its decision, because all cases share the one escorted
        // ship.
        escorted.GetIBombPlanet()->SetLastTimeBombed(test.lastTimeBombed);

        escort.GetIOrder()->GetOrderAI().UpdateSlow();
        const IOrder::OrderSegment* front = escort.GetIOrder()->GetFrontOrder();
        ASSERT_TRUE(front) << test.escortName;
        EXPECT_EQ(front->order, test.expected) << test.escortName << " " << test.lastTimeBombed;
        EXPECT_EQ(front->target, test.expected == OrderType::BombAuto ? planet : &enemy);
        EXPECT_EQ(escort.GetIOrder()->GetOrderSegments().GetCount(), 2) << "the escort goes on afterwards";
    }
}

TEST_F(EscortTest, EachFastStepFiresTheWeaponsAtTheCurrentTarget)
{
    Entity& ship = CreateAtPlanet(0, 0.0f);
    Entity& enemy = CreateAtPlanet(1, 0.0f);
    // Moves the enemy to 1000 ahead of the ship along z, where the front bank is the one to fire.
    enemy.GetISpatialModification()->GetModifiableBasis().position = GalaxyPosition().Add({0.0f, 0.0f, 9000.0f});
    RunTicks(1);
    ship.GetIAttacker()->SetUserTarget(&enemy);
    IWeapon& weapon = *ship.GetIWeaponOwner()->GetWeapons()[0]->GetIWeapon();
    GameClock& clock = GameClock::Get();
    // Setting the target already fires, so the first shot bears the present time and the later one
    // can be told from it.
    const float firstSalvo = float(clock.GetGameTime());
    ASSERT_EQ(weapon.GetLastFireTime(WeaponBank::Front), firstSalvo) << "choosing the target fires";

    // Twice the cooldown later, with no pass between: only the fast step can fire again.
    clock.Reset(clock.GetTick(), clock.GetGameTime() + 2.0 * weapon.GetCooldownTime());
    ship.GetIOrder()->UpdateFast(0.0f);
    EXPECT_EQ(weapon.GetLastFireTime(WeaponBank::Front), float(clock.GetGameTime()));
}

TEST_F(EscortTest, AUserOrderIsNeverInterruptedByAnAutomaticAttack)
{
    Entity& ship = CreateAtPlanet(0, 0.0f);
    Entity& enemy = CreateAtPlanet(1, 1000.0f);
    ship.GetIAttacker()->SetUserTarget(&enemy);
    ship.GetIOrder()->PushMoveArbitraryOrder(planet, {0.0f, 0.0f, 9000.0f}, IOrder::replace);

    // The ship has a target in reach here, so nothing but the user's order keeps it from
    // attacking.
    ship.GetIOrder()->GetOrderAI().UpdateSlow();
    EXPECT_EQ(ship.GetIOrder()->GetCurrentOrderType(), OrderType::MoveArbitrary);

    ship.GetIOrder()->ClearOrders(true);
    // Set again, so that the second half does not depend on whether the target outlived the
    // clearing of the orders.
    ship.GetIAttacker()->SetUserTarget(&enemy);
    ship.GetIOrder()->GetOrderAI().UpdateSlow();
    EXPECT_EQ(ship.GetIOrder()->GetCurrentOrderType(), OrderType::AttackAuto) << "an idle ship attacks its target";
}

TEST_F(EscortTest, AnAttackApproachesToWeaponRangeOrHoldsWhereAnAutomaticOrderMayNotRange)
{
    Entity& ship = CreateAtPlanet(0, 0.0f);
    Entity& enemy = CreateAtPlanet(1, 12000.0f);
    RunTicks(1);
    const float range = ship.GetIAttacker()->GetWeaponRange();
    ASSERT_GT(range, 0.0f);
    // The enemy has to start out of range, or there would be no approach to look at.
    ASSERT_LT(range, 12000.0f);

    ship.GetIOrder()->PushAttackOrder(&enemy, IOrder::replace);
    const IMove::MoveSegment* approach = ship.GetIMove()->GetFrontSegment();
    ASSERT_TRUE(approach);
    EXPECT_TRUE(approach->goToPosition);
    EXPECT_EQ(approach->target, &enemy);
    // The ship goes a tenth deeper than its range, so that a small move of the target does not put
    // it out of reach at once. With a range of 5000 it stops at 4500.
    EXPECT_FLOAT_EQ(approach->tolerance, float(double(range) * 0.9)) << "a target that can move";

    // Told to hold, an automatic attack only turns the ship toward its target.
    ship.GetIOrder()->ClearOrders(true);
    ship.GetIAttacker()->SetAutoAttackRange(AutoAttackRange::None);
    ship.GetIOrder()->PushAutoAttackOrder(&enemy, IOrder::replace, false);
    // Pushing the order plans no move; the turn comes with the next fast step.
    EXPECT_FALSE(ship.GetIMove()->GetFrontSegment());
    ship.GetIOrder()->UpdateFast(0.0f);
    const IMove::MoveSegment* turn = ship.GetIMove()->GetFrontSegment();
    ASSERT_TRUE(turn);
    EXPECT_TRUE(turn->faceDirection);
    // The ship is at x 0 and the enemy at x 12000 with the same y and z, so the bearing is (1, 0,
    // 0).
    EXPECT_FLOAT_EQ(turn->direction.x, 1.0f);

    // An attack that may no longer be made ends its order.
    ship.GetIOrder()->ClearOrders(true);
    ship.GetIOrder()->PushAttackOrder(&enemy, IOrder::replace);
    enemy.GetIDamage()->Kill();
    // Two steps are needed: the first ends the routine and the second completes its order.
    ship.GetIOrder()->UpdateFast(0.0f);
    ship.GetIOrder()->UpdateFast(0.0f);
    EXPECT_EQ(ship.GetIOrder()->GetCurrentOrderType(), OrderType::None);
}

TEST_F(EscortTest, AnAttackPassesThroughAFleeingTargetAndApproachesItOnceItTurnsBack)
{
    Entity& ship = CreateAtPlanet(0, 0.0f);
    Entity& enemy = CreateAtPlanet(1, 12000.0f);
    RunTicks(1);
    const float range = ship.GetIAttacker()->GetWeaponRange();
    ASSERT_GT(range, 0.0f);
    IRigidBody& flight = *enemy.GetIRigidBody();
    flight.SetLinearVelocity({100.0f, 0.0f, 0.0f});
    // Takes up the velocity without moving the enemy, which stays at x 12000 for the check of the
    // offset.
    flight.Integrate(0.0f);

    // Flying off along +x: the ship aims half a weapon range short of it, on its own side, and on through it.
    ship.GetIOrder()->PushAttackOrder(&enemy, IOrder::replace);
    const IMove::MoveSegment* pass = ship.GetIMove()->GetFrontSegment();
    ASSERT_TRUE(pass);
    EXPECT_TRUE(pass->goThruPosition);
    EXPECT_EQ(pass->target, &enemy);
    // The offset counts from the enemy, and minus x is the ship's side. With a range of 5000 the
    // ship would aim at 12000 - 2500 = 9500.
    EXPECT_FLOAT_EQ(pass->offset.x, float(double(range) * -0.5));
    EXPECT_EQ(pass->offset.y, 0.0f);
    EXPECT_EQ(pass->offset.z, 0.0f);

    // Coming back, the pass gives way to a plain approach at the next step.
    flight.SetLinearVelocity({-100.0f, 0.0f, 0.0f});
    flight.Integrate(0.0f);
    ship.GetIOrder()->UpdateFast(0.0f);
    // Fetched again, since the step has replaced the segment that the earlier pointer was for.
    const IMove::MoveSegment* approach = ship.GetIMove()->GetFrontSegment();
    ASSERT_TRUE(approach);
    EXPECT_TRUE(approach->goToPosition);
    EXPECT_FLOAT_EQ(approach->tolerance, float(double(range) * 0.9));
}

TEST_F(EscortTest, AShipWhoseMainBankIsNotItsBowTurnsItsSideToAShipAndItsBowToAPlanet)
{
    Entity& ship = CreateAtPlanet(0, 0.0f);
    Entity& enemy = CreateAtPlanet(1, 100.0f);
    RunTicks(1);
    auto& weapons = const_cast<IWeaponOwnerDefinition&>(ship.GetIWeaponOwner()->GetWeaponOwnerDefinition());
    // Set before the attack is ordered, so that the routine finds it from its first plan on.
    weapons.mainBankIsNotFront = true;

    // In range at once: the approach ends where it starts, and the next step turns the ship a quarter turn about the
    // planet's up axis from the bearing (1, 0, 0).
    ship.GetIOrder()->PushAttackOrder(&enemy, IOrder::replace);
    ship.GetIOrder()->UpdateFast(0.0f);
    ship.GetIOrder()->UpdateFast(0.0f);
    const IMove::MoveSegment* turn = ship.GetIMove()->GetFrontSegment();
    ASSERT_TRUE(turn);
    ASSERT_TRUE(turn->faceDirection);
    EXPECT_NEAR(turn->direction.x, 0.0f, 1e-6f);
    EXPECT_NEAR(turn->direction.y, 0.0f, 1e-6f);
    // A quarter turn of (1, 0, 0) about the y axis gives (0, 0, 1) or (0, 0, -1), depending on the
    // side; either side will do.
    EXPECT_NEAR(std::abs(turn->direction.z), 1.0f, 1e-6f);
}

TEST_F(EscortTest, ABomberApproachesToItsRangeAndBombsWhenItsNoseIsOnThePlanetAndItsCycleIsDone)
{
    Entity& bomber = CreateShip("FrigateTechSiege", 0, {0.0f, 0.0f, 20000.0f});
    planet->GetIParent()->AddChild(bomber);
    bomber.GetIDamage()->SetHullAndShieldPoints(620.0f, 340.0f);
    RunTicks(1);
    planet->GetIPlayerOwned()->SetPlayerIndex(1);
    IBombPlanet& bombs = *bomber.GetIBombPlanet();
    bomber.GetIOrder()->PushBombOrder(planet, IOrder::replace);
    ASSERT_EQ(bombs.GetBombingTarget(), planet);
    const IMove::MoveSegment* approach = bomber.GetIMove()->GetFrontSegment();
    ASSERT_TRUE(approach);
    EXPECT_TRUE(approach->goToPosition);
    // The bombing range counts from the planet's surface, while the move's tolerance counts from
    // its centre, so the radius is added: a range of 3000 and a radius of 1000 give 4000.
    EXPECT_FLOAT_EQ(approach->tolerance, float(double(bombs.GetBombingRange()) + planet->GetISpatial()->GetRadius()));

    // In range, its approach over, turned away from the planet: it turns, and bombs only once it faces it.
    GalaxyBasis& basis = bomber.GetISpatialModification()->GetModifiableBasis();
    basis.position = GalaxyPosition().Add({0.0f, 0.0f, planet->GetISpatial()->GetRadius() + 10.0f});
    // Ends the approach by hand, since the ship was set down at its goal and did not fly there.
    bomber.GetIMove()->Stop();
    // Far enough back for the bombing cycle to be over, which leaves the ship's heading as the one
    // thing that holds back the bombs.
    bombs.SetLastTimeBombed(-1000.0f);
    bomber.GetIOrder()->UpdateFast(0.0f);
    ASSERT_TRUE(bomber.GetIMove()->GetFrontSegment());
    EXPECT_TRUE(bomber.GetIMove()->GetFrontSegment()->faceDirection);
    EXPECT_EQ(bombs.GetLastTimeBombed(), -1000.0f) << "its nose points away";
    // The ship is out along +z from the planet, so facing the planet means looking along -z.
    basis.rotation = Matrix33::FromForwardAndUp({0.0f, 0.0f, -1.0f}, {0.0f, 1.0f, 0.0f});
    bomber.GetIOrder()->UpdateFast(0.0f);
    EXPECT_EQ(bombs.GetLastTimeBombed(), float(GameClock::Get().GetGameTime()));
}

} // namespace
} // namespace Velk
