/*
 * Puts ships in the space of a full-health planet and follows bombing from a single salvo to the
 * loss of the planet's owner. Tests either drive the bombing component by hand, recording the
 * salvo time and then dropping the bombs, or hand orders to the ship and watch its targets. The
 * planet is looked up by ID at each use, so the same helper serves before and after a save is
 * loaded. Time passes in ticks of a hundredth of a second, and a full bombing cycle takes six
 * seconds.
 */
#include "engine/foundation/coordinates/GalaxyBasis.h"
#include "game/entity/Entity.h"
#include "game/entity/IParent.h"
#include "game/entity/ISpatial.h"
#include "game/entitytypes/ships/Frigate.h"
#include "game/galaxy/Galaxy.h"
#include "game/galaxy/tutorial/GalaxyTutorial.h"
#include "game/planets/IPlanet.h"
#include "game/rules/DebugSwitches.h"
#include "game/rules/GameClock.h"
#include "game/units/combat/IAttacker.h"
#include "game/units/combat/IBombPlanet.h"
#include "game/units/combat/IDamage.h"
#include "game/units/orders/IOrder.h"
#include "tests/support/ShipsTest.h"

#include <gtest/gtest.h>

namespace Velk
{
namespace
{

constexpr std::string_view bomber = "CapitalShipTechBattleship";
constexpr std::string_view siegeFrigate = "FrigateTechSiege";

/// Player 2's planet at the origin, whose infrastructure holds 1400 and which 50 live on.
class PlanetBombingTest : public ShipsTest
{
protected:
    PlanetBombingTest()
    {
        AddPlayers();
        Entity& planet = CreateShip("PlanetTerran", 2, {});
        // The ID is kept instead of a pointer because the planet may be replaced by a loaded one
        // during a test.
        planetID = planet.GetID();
        planet.GetIPlanet()->SetHealth(planet.GetIPlanet()->GetMaxHealth());
        planet.GetIPlanet()->GetResources().SetPopulation(50.0f);
    }

    // The lookup result is dereferenced unchecked, so this may be called only while the planet is
    // in the galaxy.
    Entity& Planet() { return *GetGalaxy().FindEntityById(planetID); }

    /// In the planet's space.
    Entity& CreateBomber(std::string_view name, int ownerIndex, const Vector3& position)
    {
        Entity& ship = CreateShip(name, ownerIndex, position);
        // The ship is created first and then made a child of the planet, which places it in that
        // planet's gravity well.
        Planet().GetIParent()->AddChild(ship);
        return ship;
    }

    /// What the bombing routine does: a salvo each time the cycle is complete.
    void BombUntilHealthIsGone(Entity& ship, int maxTicks)
    {
        IBombPlanet& bombing = *ship.GetIBombPlanet();
        bombing.SetBombingTarget(&Planet());
        RunUntil(
            [&] {
                if (bombing.GetBombingCycleProgress() >= 1.0f)
                {
                    // Recording the time restarts the cycle. Without it the progress would stay
                    // complete and a salvo would fall on each tick.
                    bombing.SetLastTimeBombed(float(GameClock::Get().GetGameTime()));
                    bombing.BombPlanet();
                }
                // The exact comparison with zero works because health stops there: nine salvos
                // take 1440 from 1400, and the remainder does not go below zero.
                return Planet().GetIPlanet()->GetHealth() == 0.0f;
            },
            maxTicks);
    }

    int planetID = -1;
};

TEST_F(PlanetBombingTest, ABattleshipBombsAPlanetFromOrbitOneSalvoInSixSecondsUntilItsHealthIsGone)
{
    Entity& ship = CreateBomber(bomber, 1, {3000.0f, 0.0f, 0.0f});
    IBombPlanet& bombing = *ship.GetIBombPlanet();
    bombing.SetupBombEffectPoints();
    EXPECT_FLOAT_EQ(bombing.GetBombDamage(), 160.0f);
    EXPECT_FLOAT_EQ(bombing.GetPopulationKilled(), 6.0f);
    // The count is the result of SetupBombEffectPoints above, which has to run before it is read.
    EXPECT_EQ(bombing.GetBombEffectPointCount(), 2) << "the mesh's two points named Bomb";

    // Nine salvos of 160 take the 1400; the first at once, the last 48 s after it.
    bombing.SetLastTimeBombed(-6.0f);
    // The last salvo was set six seconds before time zero, so the first cycle is already complete.
    // 5000 ticks are 50 s, which leaves two seconds to spare after the ninth salvo at 48 s.
    BombUntilHealthIsGone(ship, 5000);
    EXPECT_EQ(Planet().GetIPlanet()->GetHealth(), 0.0f);
    EXPECT_NEAR(GameClock::Get().GetGameTime(), 48.0, 0.1);
    EXPECT_EQ(Planet().GetIPlanet()->GetResources().GetPopulation(), 0.0f) << "50 less nine times 6 stops at 0";
    EXPECT_EQ(Planet().GetIPlanet()->GetLastBomberPlayerIndex(), 1);
    // The ship still counts as in combat between salvos, though it has no shot under way.
    EXPECT_TRUE(ship.GetIAttacker()->IsInCombat()) << "waiting for the next salvo";
    const GalaxyTutorialEventRecord& told = GetGalaxy().GetTutorial().GetEvents();
    EXPECT_TRUE(told.eventFlags[GalaxyTutorialEventKind::PlanetBombed]);
    EXPECT_EQ(told.eventParameter, 1) << "the bomber's owner";

    // Its next pass gives the planet up.
    RunTicks(100);
    // Health at zero does not change the owner by itself; the planet's own update does, and an
    // owner index of -1 means that no player holds it.
    EXPECT_EQ(Planet().GetIPlayerOwned()->GetPlayerIndex(), -1);
}

TEST_F(PlanetBombingTest, TheCycleRunsOverTheBombingPeriodFromTheLastSalvo)
{
    Entity& ship = CreateBomber(bomber, 1, {3000.0f, 0.0f, 0.0f});
    DebugSwitches::Get().autoAttackDisabled = true; // Its order AI would bomb the planet of its own accord.
    IBombPlanet& bombing = *ship.GetIBombPlanet();
    EXPECT_FALSE(bombing.IsWaitingForNextSalvo()) << "no target";
    bombing.SetBombingTarget(&Planet());
    // 300 ticks are 3 s, half of the six-second cycle.
    RunTicks(300);
    EXPECT_NEAR(bombing.GetBombingCycleProgress(), 0.5f, 1e-5f);
    EXPECT_TRUE(bombing.IsWaitingForNextSalvo());
    RunTicks(400);
    // After 7 s the plain ratio would be about 1.17, but progress is capped at exactly 1. The ship
    // then no longer waits, since the next salvo is due.
    EXPECT_EQ(bombing.GetBombingCycleProgress(), 1.0f);
    EXPECT_FALSE(bombing.IsWaitingForNextSalvo());
}

TEST_F(PlanetBombingTest, AFrigateBombsAtItsOwnLevelAndACapitalShipAtLevelZero)
{
    // The cast is unchecked, so the siege frigate's definition must keep producing a Frigate.
    auto& frigate = static_cast<Frigate&>(CreateBomber(siegeFrigate, 1, {}));
    struct Case
    {
        int level;
        float damage;
        float population;
    };
    // Damage grows by 20 and population killed by 1 per level up to level 2. Level 5 lies above
    // the table and gives the values of level 2, while level -1 stands for no weapon level and
    // gives zero for both.
    for (const Case& c : {Case{0, 110.0f, 4.0f}, Case{1, 130.0f, 5.0f}, Case{2, 150.0f, 6.0f}, Case{5, 150.0f, 6.0f},
                          Case{-1, 0.0f, 0.0f}})
    {
        frigate.SetWeaponLevel(c.level);
        EXPECT_FLOAT_EQ(frigate.GetBombDamage(), c.damage) << c.level;
        EXPECT_FLOAT_EQ(frigate.GetPopulationKilled(), c.population) << c.level;
    }
    EXPECT_EQ(CreateBomber(bomber, 1, {}).GetIBombPlanet()->GetBombingLevel(), 0);
    // Being able to bomb is not enough here: the battleship bombs but is no frigate, and the light
    // frigate is a frigate but does not bomb.
    EXPECT_TRUE(IsEntityBombingFrigate(&frigate));
    EXPECT_FALSE(IsEntityBombingFrigate(&CreateBomber(bomber, 1, {})));
    EXPECT_FALSE(IsEntityBombingFrigate(&CreateBomber("FrigateTechLight", 1, {})));
}

TEST_F(PlanetBombingTest, OnlyAShipThatCanBombMayBombAnEnemyPlanetWithinItsRange)
{
    Entity& near = CreateBomber(bomber, 1, {4000.0f, 0.0f, 0.0f});
    Entity& far = CreateBomber(bomber, 1, {90000.0f, 0.0f, 0.0f});
    // Player 2 also owns the planet, so this ship differs from the near one in its owner alone.
    Entity& own = CreateBomber(bomber, 2, {4000.0f, 0.0f, 0.0f});
    Entity& carrier = CreateBomber("CapitalShipTechCarrier", 1, {4000.0f, 0.0f, 0.0f});
    Entity& unowned = CreateBomber(bomber, -1, {4000.0f, 0.0f, 0.0f});
    Entity& neutralPlanet = CreateShip("PlanetTerran", -1, {0.0f, 0.0f, 4000.0f});
    // Range counts from where each stands, without the reach of automatic attacks.
    for (Entity* ship : {&near, &far})
        ship->GetIAttacker()->SetAutoAttackRange(AutoAttackRange::None);

    EXPECT_TRUE(CanEntityBombPlanet(&near, &Planet(), false, true));
    EXPECT_FALSE(CanEntityBombPlanet(&far, &Planet(), false, true));
    // The last argument turns the range check on. The same far ship is refused with it and allowed
    // without it, so distance was the sole reason for the refusal. The cases below leave the check
    // off, to make each refusal come from the rule it tests.
    EXPECT_TRUE(CanEntityBombPlanet(&far, &Planet(), false, false));
    EXPECT_FALSE(CanEntityBombPlanet(&own, &Planet(), false, false));
    EXPECT_FALSE(CanEntityBombPlanet(&carrier, &Planet(), false, false));
    EXPECT_FALSE(CanEntityBombPlanet(&unowned, &Planet(), false, false));
    // A planet without an owner is no enemy, even to a ship that could bomb player 2's.
    EXPECT_FALSE(CanEntityBombPlanet(&near, &neutralPlanet, false, false));
    EXPECT_FALSE(CanEntityBombPlanet(&near, &near, false, false)) << "no planet";
    EXPECT_FALSE(CanEntityBombPlanet(nullptr, &Planet(), false, false));

    // A bomber without an owner has no one to bomb for.
    unowned.GetIBombPlanet()->SetBombingTarget(&Planet());
    unowned.GetIBombPlanet()->BombPlanet();
    // Setting the target is accepted, but the salvo does nothing: health stays at the full 1400.
    EXPECT_FLOAT_EQ(Planet().GetIPlanet()->GetHealth(), 1400.0f);
}

// A bomber that kept its planet after its bomb order was cut off would count as bombing it, so that nobody orders it
// to bomb that planet again, and it would stay idle beside it while the planet heals.
TEST_F(PlanetBombingTest, AnOrderThatStopsTakesItsBombingAndAttackTargetsWithIt)
{
    Entity& ship = CreateBomber(bomber, 1, {3000.0f, 0.0f, 0.0f});
    Entity& enemyShip = CreateBomber(siegeFrigate, 2, {0.0f, 0.0f, 3000.0f});
    for (Entity* whole : {&ship, &enemyShip})
        whole->GetIDamage()->SetHullAndShieldPoints(whole->GetIDamage()->GetMaxHullPoints(), 0.0f);
    IOrder& order = *ship.GetIOrder();
    IAttacker& attacker = *ship.GetIAttacker();

    order.PushBombOrder(&Planet(), IOrder::replace);
    // Pushing the order sets the bombing target immediately, with no tick in between.
    ASSERT_EQ(ship.GetIBombPlanet()->GetBombingTarget(), &Planet());
    attacker.SetUserTarget(&enemyShip);
    attacker.SetAITarget(&enemyShip);
    // The move goes to the very ship that was the attack target, so the null targets below show
    // that stopping the old order cleared them whatever the new order is about.
    order.PushMoveToleranceOrder(&enemyShip, 1000.0f, IOrder::replace);
    EXPECT_EQ(ship.GetIBombPlanet()->GetBombingTarget(), nullptr) << "the bomb order stopped";
    EXPECT_EQ(attacker.GetUserTarget(), nullptr);
    EXPECT_EQ(attacker.GetAITarget(), nullptr);

    order.PushBombOrder(&Planet(), IOrder::replace);
    EXPECT_EQ(ship.GetIBombPlanet()->GetBombingTarget(), &Planet());
    // Clearing the orders has to stop the running one just as replacing it does.
    order.ClearOrders(false);
    EXPECT_EQ(ship.GetIBombPlanet()->GetBombingTarget(), nullptr);
}

TEST_F(PlanetBombingTest, APlanetThatLeavesIsNoLongerAnyonesTargetAndTheSaveRuleHoldsMidBombing)
{
    Entity& ship = CreateBomber(bomber, 1, {3000.0f, 0.0f, 0.0f});
    // The ID is taken now because the reference to the ship must not be relied on once the save
    // has been loaded.
    const int shipID = ship.GetID();
    ship.GetIBombPlanet()->SetupBombEffectPoints();
    ship.GetIBombPlanet()->SetBombingTarget(&Planet());
    ship.GetIBombPlanet()->BombPlanet();
    // 120 ticks are 1.2 s, so the save falls inside a six-second cycle, with the target set and a
    // salvo just dropped.
    RunTicks(120);
    ExpectSaveRuleHolds(ArchiveType::Text, 100);

    Entity& loaded = *GetGalaxy().FindEntityById(shipID);
    EXPECT_EQ(loaded.GetIBombPlanet()->GetBombingTarget(), &Planet());
    // The loaded ship has its two points although the test does not call SetupBombEffectPoints on
    // it again.
    EXPECT_EQ(loaded.GetIBombPlanet()->GetBombEffectPointCount(), 2);
    // The target is checked after one tick, by which time the bomber must have let go of the
    // removed planet. Planet() must not be called from here on.
    GetGalaxy().RemoveEntity(Planet());
    RunTicks(1);
    EXPECT_EQ(loaded.GetIBombPlanet()->GetBombingTarget(), nullptr);
}

} // namespace
} // namespace Velk
