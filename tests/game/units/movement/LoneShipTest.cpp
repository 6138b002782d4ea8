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

    /// Sends a frigate alone in its bubble across the planet, from 12000 to -12000 along x; true when it swerved.
    bool CrossAndSeeWhetherItSwerves(Entity& planet)
    {
        Entity& frigate = CreateShip(frigateName, 1, {12000.0f, 0.0f, 0.0f});
        planet.GetIParent()->AddChild(frigate);
        GetGalaxy().FlushAddedEntities();
        frigateID = frigate.GetID();
        frigate.GetIOrder()->PushMoveArbitraryOrder(&planet, {-12000.0f, 0.0f, 0.0f}, IOrder::replace);

        bool swerved = false;
        for (int tick = 0; tick < 2000; ++tick)
        {
            RunTicks(1);
            swerved = swerved || GetGalaxy().FindEntityById(frigateID)->GetIMove()->IsAvoidingCollision();
        }
        return swerved;
    }

    int frigateID = -1;
};

TEST_F(LoneShipTest, ALoneShipCrossingAPlanetWithoutAMeshKeepsItsCourse)
{
    // A Terran planet of no mesh, of radius 7800. Only a body with a mesh, or a wormhole, is an obstacle.
    Entity& planet = CreatePlanetWithoutMesh("PlanetTerran");
    EXPECT_FALSE(CrossAndSeeWhetherItSwerves(planet));
    const GalaxyPosition& position = GetGalaxy().FindEntityById(frigateID)->GetISpatial()->GetBasis().position;
    EXPECT_LT(GalaxyPosition::GetVectorTo(planet.GetISpatial()->GetBasis().position, position).x, 7800.0f)
        << "into the planet's sphere, where nothing holds it back";
}

TEST_F(LoneShipTest, ALoneShipCrossingAPlanetOfTheGamesSphereSteersAroundIt)
{
    Entity& planet = Create("PlanetTerran");
    ASSERT_NE(planet.GetIMesh()->GetMesh(), nullptr);
    EXPECT_TRUE(CrossAndSeeWhetherItSwerves(planet));
}

} // namespace
} // namespace Velk
