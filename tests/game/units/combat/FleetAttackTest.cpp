/*
 * Pairs a capital ship at the origin with a frigate 500 along x in one fleet of player 2, then
 * reads back how far each attacks of its own accord and from which position that reach is
 * measured. Each test builds its own players, ships and fleet, and changes settings through the
 * ships' components without running a tick. The leader's answers follow its own attack setting and
 * present position, the follower's the fleet's cohesion and the position it remembered.
 */
#include "engine/foundation/coordinates/GalaxyBasis.h"
#include "engine/foundation/math/Scalar.h"
#include "game/entity/Entity.h"
#include "game/entity/IParent.h"
#include "game/entity/ISpatial.h"
#include "game/units/combat/IAttacker.h"
#include "game/units/fleets/IFleet.h"
#include "game/units/orders/IOrder.h"
#include "tests/support/ShipsTest.h"

#include <gtest/gtest.h>

namespace Velk
{
namespace
{

class FleetAttackTest : public ShipsTest
{
};

TEST_F(FleetAttackTest, AFleetsFollowersReachAsFarAsItsCohesionAndItsLeaderAsFarAsItsOwnSetting)
{
    AddPlayers();
    Entity& leader = CreateShip(capitalShipName, 2, {});
    Entity& follower = CreateShip(frigateName, 2, {500.0f, 0.0f, 0.0f});
    EntityList ships;
    ships.PushBack(&leader);
    ships.PushBack(&follower);
    Entity* fleet = CreateFleet(ships);
    ASSERT_TRUE(fleet);
    IFleet& group = *fleet->GetIFleet();
    // The expectations below depend on which ship leads, so the test stops here if the fleet picks
    // the frigate.
    ASSERT_EQ(group.GetLeader(), &leader);

    for (const auto& [cohesion, distance] :
         {std::pair{CohesionRange::None, 2500.0f}, std::pair{CohesionRange::Near, 5000.0f},
          std::pair{CohesionRange::Far, 7500.0f}})
    {
        // The cohesion is set on the fleet alone, and the follower's distance must change with it
        // at once: 2500, 5000, then 7500.
        group.SetCohesionRange(cohesion);
        EXPECT_EQ(follower.GetIAttacker()->GetAutoAttackDistance(), distance) << EnumName(cohesion);
    }
    leader.GetIAttacker()->SetAutoAttackRange(AutoAttackRange::LocalArea);
    EXPECT_EQ(leader.GetIAttacker()->GetAutoAttackDistance(), 7500.0f);
    leader.GetIAttacker()->SetAutoAttackRange(AutoAttackRange::GravityWell);
    // A reach over the whole gravity well has no finite distance, so it reads as the largest
    // float.
    EXPECT_EQ(leader.GetIAttacker()->GetAutoAttackDistance(), maxFloat);
}

TEST_F(FleetAttackTest, AFollowersRangeStaysAnchoredWhereItWasAndItsLeadersMovesWithIt)
{
    AddPlayers();
    Entity& planet = Create("PlanetTerran");
    Entity& leader = CreateShip(capitalShipName, 2, {});
    Entity& follower = CreateShip(frigateName, 2, {500.0f, 0.0f, 0.0f});
    EntityList ships;
    for (Entity* ship : {&leader, &follower})
    {
        planet.GetIParent()->AddChild(*ship);
        ships.PushBack(ship);
    }
    ASSERT_TRUE(CreateFleet(ships));

    for (Entity* ship : {&leader, &follower})
    {
        const Vector3 before = ship->GetISpatial()->GetBasis().position.sectorPosition;
        // The position has to be remembered before the move. The leader then goes from z 0 to 1000
        // and reports 1000, while the follower still reports the place it left, 500 along x with z
        // at 0.
        ship->GetIOrder()->RememberPreAutoActionPosition();
        ship->GetISpatialModification()->GetModifiableBasis().position.sectorPosition =
            before + Vector3(0.0f, 0.0f, 1000.0f);
        ship->GetIAttacker()->SetAutoAttackRange(AutoAttackRange::LocalArea);
    }
    EXPECT_EQ(leader.GetIOrder()->GetPreAutoActionPosition().sectorPosition, Vector3(0.0f, 0.0f, 1000.0f));
    EXPECT_EQ(follower.GetIOrder()->GetPreAutoActionPosition().sectorPosition, Vector3(500.0f, 0.0f, 0.0f));
}

} // namespace
} // namespace Velk
