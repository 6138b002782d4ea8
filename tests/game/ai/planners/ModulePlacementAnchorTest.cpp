/*
 * Checks the position from which the search for a module's place starts, for each kind of module
 * and several surroundings of one planet. The fixture gives player 0 a lone planet; tests then
 * place modules at chosen offsets or link neighbours, call ChooseModulePlacementAnchor and measure
 * the result from the planet or a module. Some tests also compare the shared simulation random
 * stream with a copy advanced by hand, so the number of draws is part of what is checked. Such a
 * copy must be taken after the modules are built and before the anchor is chosen.
 */
#include "engine/foundation/coordinates/GalaxyBasis.h"
#include "engine/foundation/math/RandomStream.h"
#include "engine/foundation/math/RandomStreams.h"
#include "game/ai/planners/ModulePlacementAnchor.h"
#include "game/entity/Entity.h"
#include "game/entity/EntitySystem.h"
#include "game/entity/ISpatial.h"
#include "game/galaxy/Galaxy.h"
#include "game/planets/IOrbitBody.h"
#include "game/planets/IPlanet.h"
#include "game/planets/modules/PlanetModules.h"
#include "game/rules/constants/GameplayConstantsSystem.h"
#include "game/units/combat/IAttacker.h"
#include "tests/support/ComputerPlayersTest.h"

#include <gtest/gtest.h>

// Where the search for a module's place starts, on player 0's Terran planet, whose axis is the galaxy's y axis.

namespace Velk
{
namespace
{

const EntityDefName weaponDefense{u"PlanetModuleTechWeaponDefense"};
const EntityDefName frigateFactory{u"PlanetModuleTechFrigateFactory"};
const EntityDefName capitalShipFactory{u"PlanetModuleTechCapitalShipFactory"};
const EntityDefName tradePort{u"PlanetModuleTechTradePort"};
const EntityDefName jumpBlocker{u"PlanetModuleTechJumpBlocker"};
const EntityDefName repairPlatform{u"PlanetModuleTechRepairPlatform"};

class ModulePlacementAnchorTest : public ComputerPlayersTest
{
protected:
    // The planet starts without linked neighbours or modules built by the fixture, so each test
    // adds just the influences it wants to see.
    ModulePlacementAnchorTest()
    {
        star = &CreateStar({});
        home = &CreatePlanet(*star, {100000.0f, 0.0f, 0.0f}, 0);
        home->GetIOrbitBody()->SetInitialRotation(home->GetISpatial()->GetBasis().rotation);
    }

    PlanetModules& Modules() { return home->GetIPlanet()->GetModules(); }

    /// Built, finished, and then moved `offset` from the planet.
    Entity& BuildAt(const EntityDefName& name, const Vector3& offset)
    {
        // The search for this position is handed the simulation stream and may advance it. The
        // place it finds only gets the module built and is overwritten below.
        GalaxyPosition position;
        EXPECT_TRUE(Modules().FindModulePosition(position, RandomStreams::Get().simulation, name));
        Entity* module = Modules().BuildModule(position, nullptr, name, true, false);
        EXPECT_NE(module, nullptr);
        GetGalaxy().FlushAddedEntities();
        module->GetISpatialModification()->GetModifiableBasis().position = Centre().Add(offset);
        return *module;
    }

    const GalaxyPosition& Centre() { return home->GetISpatial()->GetBasis().position; }

    // Points from the first position to the second, so swapping the arguments flips the signs that
    // the neighbour test checks.
    static Vector3 Between(const GalaxyPosition& from, const GalaxyPosition& to)
    {
        return GalaxyPosition::GetVectorToAbsolute(from, to);
    }

    // Read from the definition and not from a built module, so the range is known before any
    // weapon defense stands.
    static float WeaponRange()
    {
        return EntitySystem::Get().ResolveDefName(weaponDefense)->GetIAttacker()->GetWeaponRange();
    }

    float InnerRadius()
    {
        return float(double(home->GetISpatial()->GetRadius()) +
                     GameplayConstantsSystem::Get().planetData.nearPlacementDistOffset);
    }

    Entity* star = nullptr;
    Entity* home = nullptr;
};

TEST_F(ModulePlacementAnchorTest, AWeaponDefenseCoversTheModuleThatFewestDefensesGuard)
{
    const float range = WeaponRange();
    ASSERT_GT(range, 1000.0f);
    // The factory stands 300 above the planet's plane. An anchor shifted parallel to that plane
    // keeps this height, which is why the y difference below must be near 0.
    Entity& factory = BuildAt(frigateFactory, {0.0f, 300.0f, 6000.0f});
    const GalaxyPosition& factoryPlace = factory.GetISpatial()->GetBasis().position;

    // r is drawn though the factory was found before it; then three draws for the direction and one for the distance.
    RandomStream expectedStream = RandomStreams::Get().simulation;
    for (int draw = 0; draw < 5; ++draw)
        expectedStream.GetFloat();
    const Vector3 fromFactory = Between(factoryPlace, ChooseModulePlacementAnchor(*home, weaponDefense));
    EXPECT_EQ(RandomStreams::Get().simulation, expectedStream);
    // The distance lies between a quarter and one and a quarter of the range, with 0.1% slack for
    // rounding. For a range of 2000 that accepts 499.5 to 2502.5.
    EXPECT_GE(fromFactory.GetLength(), 0.25f * range * 0.999f);
    EXPECT_LE(fromFactory.GetLength(), 1.25f * range * 1.001f);
    EXPECT_NEAR(fromFactory.y, 0.0f, 1.0f) << "moved in the planet's plane";

    // Two weapon defenses beside the frigate factory guard it; the capital-ship factory, out of their reach, is next.
    BuildAt(weaponDefense, {100.0f, 300.0f, 6000.0f});
    BuildAt(weaponDefense, {-100.0f, 300.0f, 6000.0f});
    // Far enough that the two bounds below can only fit this module. With a range of 2000 it
    // stands at z = -12000, 18000 from the frigate factory's z of 6000, while the anchor may be at
    // most 2502.5 away from it.
    Entity& shipyard = BuildAt(capitalShipFactory, {0.0f, 0.0f, -6000.0f - 3.0f * range});
    const Vector3 fromShipyard =
        Between(shipyard.GetISpatial()->GetBasis().position, ChooseModulePlacementAnchor(*home, weaponDefense));
    EXPECT_GE(fromShipyard.GetLength(), 0.25f * range * 0.999f);
    EXPECT_LE(fromShipyard.GetLength(), 1.25f * range * 1.001f);
}

TEST_F(ModulePlacementAnchorTest, WithNothingToCoverAWeaponDefenseStandsHalfItsRangeBeyondTheInnerEdge)
{
    // One draw decides among the fallbacks, then the ring takes its angle from the next.
    RandomStream expectedStream = RandomStreams::Get().simulation;
    expectedStream.GetFloat();
    // This call takes its draw from the copy, which leaves the simulation stream untouched for the
    // real choice and brings the copy to the state expected after it.
    const GalaxyPosition expected = Modules().GetPositionOnModuleRing(expectedStream, 0.5f * WeaponRange());

    const GalaxyPosition anchor = ChooseModulePlacementAnchor(*home, weaponDefense);
    EXPECT_EQ(anchor, expected);
    EXPECT_EQ(RandomStreams::Get().simulation, expectedStream);
    // The ring radius caps the added distance. With a ring radius of 5000, a range of 3000 adds
    // 1500, but a range of 12000 adds 5000 and not 6000.
    const float expectedDistance = InnerRadius() + std::min(0.5f * WeaponRange(), Modules().GetModuleRingRadius());
    EXPECT_NEAR(Between(Centre(), anchor).GetLength(), expectedDistance, 1.0f);
}

TEST_F(ModulePlacementAnchorTest, NeighboursDrawJumpBlockersTowardThreatsAndTradePortsTowardFriends)
{
    // An own planet ahead along z and an enemy's behind, both above the planet's plane.
    Entity& friendly = CreatePlanet(*star, {100000.0f, 50000.0f, 100000.0f}, 0);
    // Seen from the home planet the neighbours lie at (0, 50000, 100000) and (0, 50000, -100000).
    // With the height dropped, the directions are +z and -z, so the anchors are expected at z =
    // ring and z = -ring with y near 0.
    Entity& hostile = CreatePlanet(*star, {100000.0f, 50000.0f, -100000.0f}, 1);
    Link(*home, friendly);
    Link(*home, hostile);
    const float ring = Modules().GetModuleRingRadius();

    const Vector3 port = Between(Centre(), ChooseModulePlacementAnchor(*home, tradePort));
    EXPECT_NEAR(port.x, 0.0f, 1.0f);
    EXPECT_NEAR(port.y, 0.0f, 1.0f);
    EXPECT_NEAR(port.z, ring, 1.0f);

    const Vector3 blocker = Between(Centre(), ChooseModulePlacementAnchor(*home, jumpBlocker));
    EXPECT_NEAR(blocker.y, 0.0f, 1.0f);
    EXPECT_NEAR(blocker.z, -ring, 1.0f);

    // Without an owner the planet faces no one: a trade port takes a ring point, neither of the two.
    SetPlanetOwner(*home, -1);
    const Vector3 unowned = Between(Centre(), ChooseModulePlacementAnchor(*home, tradePort));
    EXPECT_GE(unowned.GetLength(), InnerRadius() - 1.0f);
    EXPECT_LE(unowned.GetLength(), ring + 1.0f);
    EXPECT_FALSE(std::abs(unowned.z - ring) < 1.0f && std::abs(unowned.x) < 1.0f);
}

TEST_F(ModulePlacementAnchorTest, FactoriesClusterAndTheRestGatherByTheDefenses)
{
    Entity& shipyard = BuildAt(capitalShipFactory, {0.0f, 0.0f, 6000.0f});
    // Exact equality holds here because the anchor is the module's own position, without the
    // random shift that a weapon defense gets.
    EXPECT_EQ(ChooseModulePlacementAnchor(*home, frigateFactory), shipyard.GetISpatial()->GetBasis().position)
        << "beside the other kind of factory while there is none of its own";
    EXPECT_EQ(ChooseModulePlacementAnchor(*home, jumpBlocker), shipyard.GetISpatial()->GetBasis().position)
        << "without neighbours, at a module of any role";
    EXPECT_EQ(ChooseModulePlacementAnchor(*home, repairPlatform), shipyard.GetISpatial()->GetBasis().position);

    // Built only now, since the checks above need the shipyard to be the sole module. With both
    // standing, the repair platform switches from the shipyard to the defense.
    Entity& defense = BuildAt(weaponDefense, {0.0f, 0.0f, -6000.0f});
    EXPECT_EQ(ChooseModulePlacementAnchor(*home, repairPlatform), defense.GetISpatial()->GetBasis().position);
}

} // namespace
} // namespace Velk
