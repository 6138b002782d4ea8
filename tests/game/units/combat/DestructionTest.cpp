#include "engine/foundation/coordinates/GalaxyBasis.h"
#include "game/entity/Entity.h"
#include "game/entity/IParent.h"
#include "game/entity/ISpatial.h"
#include "game/galaxy/Galaxy.h"
#include "game/rules/GameClock.h"
#include "game/units/combat/IDamage.h"
#include "game/units/movement/IRigidBody.h"
#include "game/units/movement/IShipPhysics.h"
#include "game/units/ships/ICapitalShip.h"
#include "tests/support/ShipsTest.h"
#include "tests/support/TestCombatants.h"

#include <gtest/gtest.h>

#include <array>
#include <string_view>
#include <vector>

namespace Velk
{
namespace
{

/// The game's own ships and modules, destroyed among players whose anger the test hears.
class DestructionTest : public ShipsTest
{
protected:
    DestructionTest()
    {
        AddPlayers();
        GetGalaxy().SetCombatPlayers(&players);
        planet = &Create("PlanetTerran");
    }

    ~DestructionTest() override
    {
        GetGalaxy().Clear();
        GetGalaxy().SetCombatPlayers(nullptr);
    }

    Entity& CreateVictim(std::string_view definitionName, int ownerIndex)
    {
        if (definitionName.starts_with("PlanetModule"))
            return CreateModule(definitionName, *planet, ownerIndex);
        Entity& ship = CreateShip(definitionName, -1, {});
        if (ICapitalShip* capitalShip = ship.GetICapitalShip())
            capitalShip->OnBuilt(ownerIndex);
        else
            SetOwner(ship, ownerIndex);
        GetGalaxy().FlushAddedEntities();
        return ship;
    }

    /// One hit that leaves the victim no hull.
    static void Destroy(Entity& victim, Entity& dealer)
    {
        IDamage& damage = *victim.GetIDamage();
        damage.SetHullAndShieldPoints(1.0f, 0.0f);
        DamageHit hit;
        hit.dealer = &dealer;
        hit.info.enums.attackType = AttackType::AntiHeavy;
        hit.info.enums.affectType = DamageAffectType::OnlyHull;
        hit.info.enums.applyType = DamageApplyType::BackLoaded;
        hit.info.enums.damageType = DamageType::Energy;
        hit.info.amount = 1000.0f;
        hit.skipChanceToHit = true;
        damage.ApplyDamage(hit);
        GameClock::Get().AdvanceTick();
        damage.FastUpdate();
    }

    TestPlayers players;
    Entity* planet = nullptr;
};

TEST_F(DestructionTest, TheVictimsPlayerIsAngeredByTheKillAsByTheHitThatMadeIt)
{
    // Each case: what is destroyed, by whom, and the anger of the victim's player that the hit raises, by kind: the
    // destruction's first, then the attack's.
    struct Case
    {
        std::string_view victim;
        int victimOwner;
        int dealerOwner;
        std::vector<int> kinds;
    };
    const Case cases[] = {
        {"CapitalShipTechBattleship", 2, 1, {6, 2}},
        {"FrigateTechLight", 2, 1, {5, 1}},
        {"FrigateTechScout", 2, 1, {1}}, // a scout's loss angers no one
        {"PlanetModuleTechWeaponDefense", 2, 1, {4, 0}},
        {"FrigateTechLight", 1, 1, {}},  // never toward itself
        {"FrigateTechLight", -1, 1, {}}, // no one's to anger
        {"FrigateTechLight", 2, -1, {}}, // no one to be angry at
    };
    for (const Case& destruction : cases)
    {
        players.anger.clear();
        players.notified.clear();
        Entity& dealer = CreateShip(frigateName, destruction.dealerOwner, {});
        Entity& victim = CreateVictim(destruction.victim, destruction.victimOwner);
        Destroy(victim, dealer);
        ASSERT_TRUE(IsEntityDead(victim)) << destruction.victim;

        std::vector<std::array<int, 3>> expected;
        for (int kind : destruction.kinds)
            expected.push_back({destruction.victimOwner, destruction.dealerOwner, kind});
        EXPECT_EQ(players.anger, expected) << destruction.victim << " of " << destruction.victimOwner;
        // The quests hear of every destruction by a player's unit.
        EXPECT_EQ(players.notified.size(), destruction.dealerOwner == -1 ? 0u : 1u) << destruction.victim;
    }
}

TEST_F(DestructionTest, TheWreckOfACapitalShipSinksBelowItsGravityWellEvenFromRest)
{
    Entity& ship = CreateShip(capitalShipName, 1, {});
    planet->GetIParent()->AddChild(ship);
    GetGalaxy().FlushAddedEntities();
    ship.GetIDamage()->Kill();

    // Stilled after its tumble, as a spin drawn as zero would leave it.
    IRigidBody& body = *ship.GetIRigidBody();
    GalaxyBasis& basis = ship.GetISpatialModification()->GetModifiableBasis();
    constexpr float dt = 0.1f;
    body.SetLinearVelocity({});
    body.SetAngularVelocity({});
    body.Integrate(dt);
    ASSERT_TRUE(body.IsAtRest(basis, body.GetMass()));

    ship.GetIShipPhysics()->Update(dt, basis);
    const Vector3& up = planet->GetISpatial()->GetBasis().rotation.up;
    EXPECT_LT(Vector3::DotProduct(body.GetLinearVelocity(), up), 0.0f);
}

} // namespace
} // namespace Velk
