#include "engine/foundation/math/RandomStreams.h"
#include "game/abilities/IAbility.h"
#include "game/abilities/IAbilityContainer.h"
#include "game/ai/player/PlayerAI.h"
#include "game/ai/units/OrderAI.h"
#include "game/entity/Entity.h"
#include "game/player/IPlayer.h"
#include "game/units/orders/IOrder.h"
#include "game/units/ships/ICapitalShip.h"
#include "tests/support/ShipsTest.h"

#include <gtest/gtest.h>

#include <algorithm>

// The test battleship: slot 0 is a colonizer of one fixed level; slots 1 to 3 are abilities of three levels that
// the ship may learn at its levels 0, 2 and 4, all with automatic use available. A new ship has one point.

namespace Velk
{
namespace
{

class AutoSpendAbilityPointsTest : public ShipsTest
{
protected:
    AutoSpendAbilityPointsTest() { AddPlayers(); }

    Entity& CreateBuilt()
    {
        Entity& ship = Create(capitalShipName);
        ship.GetICapitalShip()->OnBuilt(0);
        RunTicks(1); // Its abilities join the galaxy.
        for (int slot = 1; slot < IAbilityContainer::slotCount; ++slot)
            Ability(ship, slot).SetAutoCastEnabled(false);
        return ship;
    }

    static IAbility& Ability(Entity& ship, int slot) { return *ship.GetIAbilityContainer()->FindAbilityPart(slot); }

    static void Spend(Entity& ship) { ship.GetIOrder()->GetOrderAI().AutoSpendAbilityPoints(); }
};

TEST_F(AutoSpendAbilityPointsTest, AHumansShipSpendsOnlyWithItsSwitchOnAndLearnsAtRandomWhatNoneHasLearnt)
{
    Entity& ship = CreateBuilt();
    ICapitalShip& capitalShip = *ship.GetICapitalShip();
    RandomStream& stream = RandomStreams::Get().simulation;

    const RandomStream before = stream;
    Spend(ship);
    EXPECT_EQ(capitalShip.GetUnspentAbilityPoints(false), 1) << "its switch is off";
    EXPECT_EQ(stream, before) << "nothing drawn";

    // Three unlearnt abilities may be learnt at level 0: one draw picks among slots 1, 2 and 3.
    capitalShip.SetAutoSpendAbilityPointsEnabled(true);
    RandomStream predicted = stream;
    const int learnt = 1 + std::min(2, int(double(predicted.GetFloat()) * 3));
    Spend(ship);
    EXPECT_EQ(stream, predicted) << "exactly one draw";
    EXPECT_EQ(capitalShip.GetUnspentAbilityPoints(false), 0);
    for (int slot = 1; slot < IAbilityContainer::slotCount; ++slot)
    {
        EXPECT_EQ(Ability(ship, slot).GetLevel(false), slot == learnt ? 0 : -1) << slot;
        EXPECT_EQ(Ability(ship, slot).IsAutoCastEnabled(false), slot == learnt) << "switched on when learnt";
    }

    // At level 2 the learnt ability is the highest that may rise, and takes the first point without a draw; then,
    // needing ship level 4 for its next level, it leaves the second to one of the two that nothing has learnt.
    capitalShip.SetExperienceLevel(2, false);
    const RandomStream beforeLevels = stream;
    Spend(ship);
    EXPECT_EQ(stream, beforeLevels);
    EXPECT_EQ(Ability(ship, learnt).GetLevel(false), 1);
    Spend(ship);
    EXPECT_NE(stream, beforeLevels);
    EXPECT_EQ(capitalShip.GetUnspentAbilityPoints(false), 0);
    int learntCount = 0;
    for (int slot = 1; slot < IAbilityContainer::slotCount; ++slot)
        learntCount += Ability(ship, slot).GetLevel(false) >= 0 ? 1 : 0;
    EXPECT_EQ(learntCount, 2);
}

TEST_F(AutoSpendAbilityPointsTest, AComputersShipSpendsWithItsSwitchOffAPointPerStepAndLeavesAutoCastSwitchesAlone)
{
    Entity& ship = CreateBuilt();
    ICapitalShip& capitalShip = *ship.GetICapitalShip();
    ASSERT_FALSE(capitalShip.IsAutoSpendAbilityPointsEnabled());
    GetPlayer(0).GetAI().SetUnitAIControlActive(true);
    capitalShip.SetExperienceLevel(2, false); // three points: one learns, the next raises
    ASSERT_EQ(capitalShip.GetUnspentAbilityPoints(false), 3);

    Spend(ship);
    EXPECT_EQ(capitalShip.GetUnspentAbilityPoints(false), 2);
    int learnt = -1;
    for (int slot = 1; slot < IAbilityContainer::slotCount; ++slot)
        if (Ability(ship, slot).GetLevel(false) == 0)
            learnt = slot;
    ASSERT_NE(learnt, -1);

    // The learnt ability is the highest that may rise: the next point is its.
    Spend(ship);
    EXPECT_EQ(Ability(ship, learnt).GetLevel(false), 1);
    EXPECT_EQ(capitalShip.GetUnspentAbilityPoints(false), 1);

    // The stored switch, which a person's control shows, was left off.
    GetPlayer(0).GetAI().SetUnitAIControlActive(false);
    EXPECT_FALSE(Ability(ship, learnt).IsAutoCastEnabled(false));
}

} // namespace
} // namespace Velk
