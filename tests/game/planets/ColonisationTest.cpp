#include "game/entity/Entity.h"
#include "game/entity/IPlayerOwned.h"
#include "game/galaxy/Galaxy.h"
#include "game/planets/IPlanet.h"
#include "game/player/IPlayer.h"
#include "game/units/orders/IOrder.h"
#include "game/units/ships/IFrigate.h"
#include "tests/support/ComputerPlayersTest.h"

#include <gtest/gtest.h>

namespace Velk
{
namespace
{

// A colony frigate of player 0 uses its colonise ability on the neutral Terran planet where it stands: its entry
// vehicles land, the landing starts a colonisation of 2 s, and the planet pass, every 50 ticks, completes it.
class ColonisationTest : public ComputerPlayersTest
{
protected:
    ColonisationTest()
    {
        Entity& star = CreateStar({});
        CreatePlanet(star, {100000.0f, 0.0f, 0.0f}, 0);
        target = &CreatePlanet(star, {0.0f, 0.0f, 100000.0f});
    }

    Entity* target = nullptr;
};

TEST_F(ColonisationTest, AColonyFrigateTakesANeutralPlanetAtThePlanetPassTwoSecondsAfterItsLanding)
{
    Entity& frigate = CreateShipAt("FrigateTechColony", *target, 0);
    frigate.GetIFrigate()->SetupNewFrigate(0, 0); // its abilities and full antimatter, as a built frigate has
    RunTicks(1);
    IPlanet& planet = *target->GetIPlanet();
    ASSERT_EQ(planet.GetCanColonizeStatus(0, false), CanColonizeStatus::CanColonize);
    frigate.GetIOrder()->PushUseTargetAbilityOrder(EntityDefName(u"AbilityTechFrigateColonize"), target, false,
                                                   IOrder::replaceAndLeaveFormation);

    ASSERT_TRUE(RunUntil([&] { return planet.GetColonizingPlayerIndex() == 0; }, 3000));
    const int landing = GetGalaxy().GetTick() - 1; // the tick that ran last
    EXPECT_EQ(planet.GetCanColonizeStatus(1, false), CanColonizeStatus::AlreadyBeingColonized);

    // The passes fall on multiples of 50; the first at which more than 200 ticks have passed since the landing.
    const int expected = (landing + 200) / 50 * 50 + 50;
    ASSERT_TRUE(RunUntil([&] { return GetOwnerPlayerIndex(target) == 0; }, 400));
    EXPECT_EQ(GetGalaxy().GetTick() - 1, expected) << "landed at tick " << landing;
    EXPECT_EQ(planet.GetColonizingPlayerIndex(), -1);
}

} // namespace
} // namespace Velk
