/*
 * Checks which target an ability picks when it casts by itself, and when it holds back. Each test
 * on autocasting takes an ability from its caster by slot, changes what stands around the caster
 * or what the caster is doing, and asks the ability again. A search answers in two parts, a result
 * code and a target written through a reference, so the tests look at both. The fixture builds a
 * fresh planet, support frigate and raider for each test. The last test leaves the abilities aside
 * and collects the ships of a trade port through a filter.
 */
#include "engine/foundation/coordinates/GalaxyBasis.h"
#include "game/abilities/IAbility.h"
#include "game/abilities/IAbilityContainer.h"
#include "game/abilities/targeting/TargetCollections.h"
#include "game/abilities/targeting/records/TargetFilter.h"
#include "game/entity/Entity.h"
#include "game/entity/IParent.h"
#include "game/entity/ISpatial.h"
#include "game/planets/modules/IPlanetModule.h"
#include "game/player/IPlayer.h"
#include "game/units/cargo/ITradePort.h"
#include "game/units/combat/IAttacker.h"
#include "game/units/combat/IBombPlanet.h"
#include "game/units/movement/IMove.h"
#include "game/units/orders/IOrder.h"
#include "game/units/ships/IFrigate.h"
#include "tests/support/ShipsTest.h"

#include <gtest/gtest.h>

#include <string_view>

namespace Velk
{
namespace
{

/// Frigates of the game's data at a planet, where player 0's support frigate stands at the origin with its repair,
/// overcharge and reinforcement abilities; player 0's raider, elsewhere, has its plunder.
class FrigateAutoCastTest : public ShipsTest
{
protected:
    // The planet has to come before the first call of Frigate(), which goes through the planet
    // pointer to reach the parent that the new ship joins. Until then the pointer is null.
    FrigateAutoCastTest()
    {
        AddPlayers();
        planet = &CreateShip("PlanetTerran", -1, {});
        support = &Frigate("FrigatePsiSupport", 0, 0.0f);
        support->GetIFrigate()->SetupNewFrigate(0, 0);
        support->GetIAttacker()->SetAutoAttackRange(AutoAttackRange::None); // its ranges are what they say
        raider = &CreateShip("FrigatePsiRaider", 0, {});
        raider->GetIFrigate()->SetupNewFrigate(0, 0);
        // Flushed once for the planet and both frigates. The first test adds more frigates without
        // another flush and still expects the search to find one of them.
        GetGalaxy().FlushAddedEntities();
    }

    /// Placed along the x axis, at the planet.
    Entity& Frigate(std::string_view name, int owner, float x)
    {
        // The ship becomes a child of the planet's parent, so it is a sibling of the planet and
        // not its child. The raider is made without this step.
        Entity& frigate = CreateShip(name, owner, {x, 0.0f, 0.0f});
        planet->GetIParent()->AddChild(frigate);
        return frigate;
    }

    // The part found is dereferenced at once, so the slot must hold an ability. Slots count from
    // 0: on the support frigate overcharge is 1 and reinforcement is 2, on the raider plunder is
    // 0.
    static IAbility& AbilityOf(Entity& owner, int slot) { return *owner.GetIAbilityContainer()->FindAbilityPart(slot); }

    Entity* planet = nullptr;
    Entity* support = nullptr;
    Entity* raider = nullptr;
};

// Distances count from the support frigate at the origin. Its own player's ships at 500, 700 and
// 900 are passed over, so the search stays empty until the light frigate at 1500 joins them, the
// farthest of all.
TEST_F(FrigateAutoCastTest, OverchargeGoesToTheNearestFrigateOfAnotherRolePassingOverCargoShipsAndConstructors)
{
    IAbility& overcharge = AbilityOf(*support, 1);
    Frigate("FrigatePsiTradeShip", 0, 500.0f);
    Frigate("FrigatePsiConstructor", 0, 700.0f);
    Frigate("FrigatePsiSupport", 0, 900.0f); // of the caster's own role
    Entity* target = nullptr;
    EXPECT_EQ(overcharge.FindAutoCastTarget(target, false), AutoCastResult::NoCandidateMeetsCondition);
    EXPECT_EQ(target, nullptr);

    // The same type as the enemy's ship at 300, so between these two the owner alone decides,
    // against the shorter distance.
    Entity& light = Frigate("FrigatePsiLight", 0, 1500.0f);
    Frigate("FrigatePsiLight", 1, 300.0f); // an enemy's
    EXPECT_EQ(overcharge.FindAutoCastTarget(target, false), AutoCastResult::Ship);
    EXPECT_EQ(target, &light);
}

TEST_F(FrigateAutoCastTest, PlunderWaitsForABombingRunAndAChannelledBuffDisturbsNoBombingOfItsTarget)
{
    IAbility& plunder = AbilityOf(*raider, 0);
    IBombPlanet& bomber = *raider->GetIBombPlanet();
    Entity* target = nullptr;
    EXPECT_EQ(plunder.FindAutoCastTarget(target, false), AutoCastResult::NotBombing);
    // Setting the bombing target is enough for plunder; the raider gets no order here. The ability
    // then names its own caster as the target, not the planet that is bombed.
    bomber.SetBombingTarget(planet);
    EXPECT_EQ(plunder.FindAutoCastTarget(target, false), AutoCastResult::Self);
    EXPECT_EQ(target, raider);

    // Overcharge channels its buff, so it may not draw the support frigate away from an order that it follows, unless
    // the order bombs the very target.
    IAbility& overcharge = AbilityOf(*support, 1);
    Entity& other = Frigate("FrigatePsiLight", 0, 1500.0f);
    // Replaces what the frigate had to do, and the assertion below makes sure that bombing is the
    // current order. Without it the two answers on compatibility would say nothing about bombing.
    support->GetIOrder()->PushBombOrder(planet, IOrder::replace);
    ASSERT_EQ(support->GetIOrder()->GetCurrentOrderType(), OrderType::Bomb);
    support->GetIBombPlanet()->SetBombingTarget(planet);
    // The ability and the order are the same in both questions. The planet is what the order
    // bombs, so the cast may go ahead; the other frigate is not, so it may not.
    EXPECT_TRUE(overcharge.IsAutoCastCompatibleWithOrders(planet));
    EXPECT_FALSE(overcharge.IsAutoCastCompatibleWithOrders(&other));
}

// The far frigate is 15500 away. A tolerance of 500 leaves a leg of 15500 - 500 = 15000, which is
// just enough, and 501 leaves 14999, which is not.
TEST_F(FrigateAutoCastTest, ReinforcementCastsOnceTheMoveEndsAtLeast15000Away)
{
    IAbility& reinforce = AbilityOf(*support, 2);
    Entity& far = Frigate("FrigatePsiLight", 0, 15500.0f);
    EXPECT_EQ(reinforce.CheckAutoCastUseTime(AutoCastResult::Self), AutoCastResult::NotMovingFar); // not moving

    // The leg ends short of its target by the tolerance, on the near side.
    const struct
    {
        float tolerance;
        AutoCastResult result;
    } cases[] = {{500.0f, AutoCastResult::Self}, {501.0f, AutoCastResult::NotMovingFar}};
    for (const auto& [tolerance, result] : cases)
    {
        support->GetIMove()->AddGoToTargetSegment(&far,
                                                  {.acceptCloser = false, .tolerance = tolerance, .startNow = false});
        // The check is given the result that a search would have found. It hands that back when
        // the time is right, so Self comes out as Self, and answers NotMovingFar otherwise.
        EXPECT_EQ(reinforce.CheckAutoCastUseTime(AutoCastResult::Self), result) << tolerance;
    }
}

TEST_F(FrigateAutoCastTest, LinkedTargetsAreTheCargoShipsOfATradePortThatPassTheFilter)
{
    Entity& port = CreateModule("PlanetModuleTechTradePort", *planet, 0);
    port.GetIPlanetModule()->SetPlanet(planet, nullptr);
    port.GetIPlanetModule()->FinishConstructionInstantly(&GetPlayer(0).GetEntity());
    ITradePort* trade = port.GetITradePort();
    ASSERT_NE(trade, nullptr);
    trade->GetCargoShipController().SpawnCargoShip();
    trade->GetCargoShipController().SpawnCargoShip();
    // The two ships were spawned between ticks, so they are flushed by hand before the port's list
    // is read and counted.
    GetGalaxy().FlushAddedEntities();
    const EntityList& ships = trade->GetCargoShipController().GetCargoShips();
    ASSERT_EQ(ships.GetCount(), 2);

    TargetFilter filter;
    filter.ownerships.PushBack(TargetOwnershipType::Player);
    filter.objects.PushBack(TargetFilterObjectType::Frigate);
    EntityList linked;
    CollectLinkedTargets(filter, linked, &port);
    EXPECT_EQ(linked, ships);

    // Nothing but the ownership changes, from Player to Enemy, so the same two ships of player 0
    // now fail the filter.
    filter.ownerships.Front() = TargetOwnershipType::Enemy;
    // Emptied first, so that the check below speaks of the second call alone and not of the ships
    // that the first one found.
    linked.Clear();
    CollectLinkedTargets(filter, linked, &port);
    EXPECT_TRUE(linked.IsEmpty());
}

} // namespace
} // namespace Velk
