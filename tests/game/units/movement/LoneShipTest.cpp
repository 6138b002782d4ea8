#include "engine/foundation/coordinates/GalaxyBasis.h"
#include "game/entity/Entity.h"
#include "game/entity/IMesh.h"
#include "game/entity/IParent.h"
#include "game/entity/ISpatial.h"
#include "game/galaxy/Galaxy.h"
#include "game/units/movement/IMove.h"
#include "game/units/orders/IOrder.h"
#include "tests/support/ShipsTest.h"

#include <gtest/gtest.h>

namespace Velk
{
namespace
{

class LoneShipTest : public ShipsTest
{
protected:
    LoneShipTest() { AddPlayers(); }
};

TEST_F(LoneShipTest, ALoneShipCrossingAPlanetWithoutAMeshKeepsItsCourse)
{
    // A Terran planet of no mesh, of radius 7800, lies across the frigate's way from 12000 to -12000 along x. Only a
    // body with a mesh, or a wormhole, is an obstacle: the frigate, alone in its bubble, never swerves.
    Entity& planet = CreatePlanetWithoutMesh("PlanetTerran");
    Entity& frigate = CreateShip(frigateName, 1, {12000.0f, 0.0f, 0.0f});
    planet.GetIParent()->AddChild(frigate);
    GetGalaxy().FlushAddedEntities();
    const int frigateID = frigate.GetID();
    frigate.GetIOrder()->PushMoveArbitraryOrder(&planet, {-12000.0f, 0.0f, 0.0f}, IOrder::replace);

    bool swerved = false;
    for (int tick = 0; tick < 2000; ++tick)
    {
        RunTicks(1);
        swerved = swerved || GetGalaxy().FindEntityById(frigateID)->GetIMove()->IsAvoidingCollision();
    }
    EXPECT_FALSE(swerved);
    const GalaxyPosition& position = GetGalaxy().FindEntityById(frigateID)->GetISpatial()->GetBasis().position;
    EXPECT_LT(GalaxyPosition::GetVectorTo(planet.GetISpatial()->GetBasis().position, position).x, 7800.0f)
        << "into the planet's sphere, where nothing holds it back";
}

TEST_F(LoneShipTest, ALoneShipCrossingAPlanetOfTheGamesSphereSteersAroundIt)
{
    Entity& planet = CreateShip("PlanetTerran", -1, {});
    ASSERT_NE(planet.GetIMesh()->GetMesh(), nullptr);
    Entity& frigate = CreateShip(frigateName, 1, {12000.0f, 0.0f, 0.0f});
    planet.GetIParent()->AddChild(frigate);
    GetGalaxy().FlushAddedEntities();
    const int frigateID = frigate.GetID();
    frigate.GetIOrder()->PushMoveArbitraryOrder(&planet, {-12000.0f, 0.0f, 0.0f}, IOrder::replace);

    bool swerved = false;
    for (int tick = 0; tick < 2000; ++tick)
    {
        RunTicks(1);
        swerved = swerved || GetGalaxy().FindEntityById(frigateID)->GetIMove()->IsAvoidingCollision();
    }
    EXPECT_TRUE(swerved);
}

} // namespace
} // namespace Velk
