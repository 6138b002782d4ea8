/*
 * Checks what one slow step of a planet's AI makes the units around it do. Pirate ships that
 * belong to no mission attack colony frigates or bomb the planet, while the ships and weapon
 * modules of its owner engage an enemy siege frigate. Each test places its units, runs the step
 * and reads their front orders. Where ships defend, the sensors are updated first and the owner's
 * strength is then set by hand, both before the step.
 */
#include "engine/foundation/coordinates/GalaxyBasis.h"
#include "game/ai/player/PlayerAI.h"
#include "game/entity/Entity.h"
#include "game/entity/ISpatial.h"
#include "game/galaxy/Galaxy.h"
#include "game/galaxy/systems/SensorSystem.h"
#include "game/planets/IPlanet.h"
#include "game/planets/modules/IPlanetModule.h"
#include "game/player/IPlayer.h"
#include "game/player/PlayerOrbitBodyInfo.h"
#include "game/units/combat/IAttacker.h"
#include "game/units/missions/IMission.h"
#include "game/units/orders/IOrder.h"
#include "game/units/weapons/IWeaponOwner.h"
#include "tests/support/ComputerPlayersTest.h"

#include <gmock/gmock.h>

#include <vector>

namespace Velk
{
namespace
{

constexpr std::string_view siegeFrigateName = "FrigateTechSiege";
constexpr std::string_view colonyFrigateName = "FrigateTechColony";
constexpr std::string_view pirateName = "FrigatePirateLight";
constexpr std::string_view pirateSiegeName = "FrigatePirateSiege";

/// One planet, unowned until a test gives it away; player 1 is everyone's enemy.
class PlanetAITest : public ComputerPlayersTest
{
protected:
    PlanetAITest() { planet = &CreatePlanet(CreateStar({}), {100000.0f, 0.0f, 0.0f}); }

    void RunPlanetAI() { planet->GetIPlanet()->GetAI().UpdateSlow(); }

    static const IOrder::OrderSegment* FrontOrder(Entity& unit) { return unit.GetIOrder()->GetFrontOrder(); }

    static bool IsAttacking(Entity& unit, OrderType order, Entity& target)
    {
        // A unit without orders has a null front order and simply counts as not attacking.
        const IOrder::OrderSegment* front = FrontOrder(unit);
        return front && front->order == order && front->target == &target;
    }

    /// Player 0's strength at the planet as its sensors last saw it: that of the listed ships.
    void SetOwnDps(Entity& defended, const std::vector<Entity*>& ships)
    {
        float total = 0.0f;
        for (Entity* ship : ships)
            total += ship->GetIWeaponOwner()->GetTotalDamagePerSecond();
        // The whole sum goes under one attack type; the entries of the other types stay as they
        // were.
        GetKnowledge(defended, 0).lastDetectedFleetInfoOfOwnedEntities.dps[AttackType::AntiLight] = total;
    }

    Entity* planet = nullptr;
};

TEST_F(PlanetAITest, AFactionsFreeShipsAttackTheColonyFrigatesAtAnUnownedPlanetByIdentifier)
{
    Entity& first = CreateShipAt(colonyFrigateName, *planet, 0);
    Entity& second = CreateShipAt(colonyFrigateName, *planet, 2);
    Entity& pirateA = CreateShipAt(pirateName, *planet, pirateIndex);
    Entity& pirateB = CreateShipAt(pirateName, *planet, pirateIndex);
    Entity& busy = CreateShipAt(pirateName, *planet, pirateIndex);
    Entity* raid = GetAI(pirateIndex).GetMissionManagement().CreateExploreMission();
    // Only its mission sets this pirate apart from the two before it, which are of the same type
    // and at the same planet.
    AssignShipToMission(busy, *raid->GetIMission());

    RunPlanetAI();
    for (Entity* pirate : {&pirateA, &pirateB})
    {
        // The pirate's identifier, taken modulo the two frigates, picks its target: 8 would give
        // the first and 9 the second. The expected target is worked out the same way, because the
        // test does not fix the identifiers.
        Entity& expected = pirate->GetID() % 2 == 0 ? first : second;
        EXPECT_TRUE(IsAttacking(*pirate, OrderType::Attack, expected)) << "pirate " << pirate->GetID();
    }
    EXPECT_EQ(FrontOrder(busy), nullptr) << "a ship of a mission is left to it";
    EXPECT_EQ(FrontOrder(first), nullptr) << "the colonisers' own player is no faction";
}

TEST_F(PlanetAITest, AFactionsSiegeFrigatesBombAPlanetThatAnotherPlayerHolds)
{
    Entity& siege = CreateShipAt(pirateSiegeName, *planet, pirateIndex);
    Entity& light = CreateShipAt(pirateName, *planet, pirateIndex);
    RunPlanetAI();
    EXPECT_EQ(FrontOrder(siege), nullptr) << "nothing to bomb, nor to attack, at an unowned planet";

    SetPlanetOwner(*planet, 0);
    RunPlanetAI();
    EXPECT_TRUE(IsAttacking(siege, OrderType::Bomb, *planet));
    EXPECT_EQ(FrontOrder(light), nullptr) << "only siege frigates bomb";

    // Without this the bomb order of the last step could still be at the front, and the final
    // check could not tell an old order from a new one.
    siege.GetIOrder()->ClearOrdersAndLeaveFormation();
    SetPlanetOwner(*planet, pirateIndex);
    RunPlanetAI();
    EXPECT_EQ(FrontOrder(siege), nullptr) << "its own planet";
}

TEST_F(PlanetAITest, ShipsAreCalledToTheDefenceUntilTheyMatchTheShareOfHealthLost)
{
    struct Case
    {
        float health; ///< Of the maximum.
        int engaged;
    };
    float height = 0.0f;
    // The share of health lost is 0, 0.5 and 1, which asks for the strength of 0, 1.5 and 3 of the
    // three equal ships. Whole ships are called until that is matched, so 1.5 becomes 2, and one
    // ship is called even at full health.
    for (const Case& test : {Case{1.0f, 1}, Case{0.5f, 2}, Case{0.0f, 3}})
    {
        SCOPED_TRACE(test.health);
        // Each case gets a planet of its own, 100000 above the last, so that the ships of an
        // earlier case are not at hand.
        height += 100000.0f;
        Entity& defended = CreatePlanet(*GetGalaxy().GetEntities(EntityType::Star).Front(), {0.0f, height, 0.0f}, 0);
        IPlanet& part = *defended.GetIPlanet();
        part.SetHealth(float(double(part.GetMaxHealth()) * test.health));
        Entity& bomber = CreateShipAt(siegeFrigateName, defended, 1);
        std::vector<Entity*> defenders;
        for (int count = 0; count < 3; ++count)
            defenders.push_back(&CreateShipAt(frigateName, defended, 0));
        GetGalaxy().GetSensorSystem().Update();
        // Set after the sensor update, so that this sum is the one in place when the AI runs.
        SetOwnDps(defended, defenders);

        part.GetAI().UpdateSlow();
        int engaged = 0;
        for (Entity* defender : defenders)
            engaged += IsAttacking(*defender, OrderType::AttackAuto, bomber) ? 1 : 0;
        EXPECT_EQ(engaged, test.engaged) << "of three equal ships";
        EXPECT_TRUE(IsAttacking(*defenders.front(), OrderType::AttackAuto, bomber)) << "in list order";
    }
}

TEST_F(PlanetAITest, ADefenderBusyWithAUserOrderStaysOutAndOneWithAnAutomaticOrderGivesWay)
{
    SetPlanetOwner(*planet, 0);
    planet->GetIPlanet()->SetHealth(0.0f); // Every ship that can is called.
    Entity& bomber = CreateShipAt(siegeFrigateName, *planet, 1);
    Entity& moving = CreateShipAt(frigateName, *planet, 0);
    Entity& automatic = CreateShipAt(frigateName, *planet, 0);
    Entity& idle = CreateShipAt(frigateName, *planet, 0);
    moving.GetIOrder()->PushMoveArbitraryOrder(planet, {1000.0f, 0.0f, 0.0f}, IOrder::replaceAndLeaveFormation);
    // Both moves have the same target, offset and way of being pushed; they differ only in who
    // gave them, the user or the AI.
    automatic.GetIOrder()->PushAutoMoveArbitraryOrder(planet, {1000.0f, 0.0f, 0.0f}, IOrder::replaceAndLeaveFormation);
    GetGalaxy().GetSensorSystem().Update();
    SetOwnDps(*planet, {&moving, &automatic, &idle});

    RunPlanetAI();
    EXPECT_EQ(moving.GetIOrder()->GetCurrentOrderType(), OrderType::MoveArbitrary) << "a user order stands";
    EXPECT_TRUE(IsAttacking(automatic, OrderType::AttackAuto, bomber));
    EXPECT_TRUE(IsAttacking(idle, OrderType::AttackAuto, bomber));
}

TEST_F(PlanetAITest, AWeaponDefenceEngagesTheBombersOnlyOnceItIsBuilt)
{
    SetPlanetOwner(*planet, 0);
    Entity& bomber = CreateShipAt(siegeFrigateName, *planet, 1);
    Entity& defence = CreateModule("PlanetModuleTechWeaponDefense", *planet, 0);
    defence.GetIPlanetModule()->SetPlanet(planet, nullptr);
    defence.GetIWeaponOwner()->SetupWeapons(true);
    GetGalaxy().FlushAddedEntities();
    const GalaxyPosition& post = defence.GetISpatial()->GetBasis().position;
    // The bomber is put 500 from the module. The two assertions below confirm that the module has
    // weapons and the bomber is in range, so that only the unfinished construction can explain why
    // it does not attack at first.
    bomber.GetISpatialModification()->GetModifiableBasis().position = post.Add({500.0f, 0.0f, 0.0f});
    GetGalaxy().GetSensorSystem().Update();
    ASSERT_GT(IWeaponOwner::GetWeaponCount(defence), 0);
    ASSERT_TRUE(defence.GetIAttacker()->IsTargetWithinRange(defence.GetIAttacker()->GetWeaponRange(), bomber));

    RunPlanetAI();
    EXPECT_EQ(FrontOrder(defence), nullptr) << "under construction";

    // Nothing else changes between the two steps, so the attack must come from the finished
    // construction.
    defence.GetIPlanetModule()->FinishConstructionInstantly(nullptr);
    RunPlanetAI();
    EXPECT_TRUE(IsAttacking(defence, OrderType::AttackAuto, bomber));
}

} // namespace
} // namespace Velk
