/*
 * Checks which ship an explore mission takes and the priority that follows from the choice: 15
 * with a scout, 1 with a warship. Both missions are updated by hand, so their rosters and orders
 * can be read without running the simulation.
 */
#include "game/ai/player/PlayerAI.h"
#include "game/entity/Entity.h"
#include "game/units/missions/IMission.h"
#include "game/units/orders/IOrder.h"
#include "tests/support/ComputerPlayersTest.h"

#include <gmock/gmock.h>

namespace Velk
{
namespace
{

using testing::ElementsAre;

class ExploreMissionTest : public ComputerPlayersTest
{
protected:
    ExploreMissionTest()
    {
        Entity& star = CreateStar({});
        home = &CreatePlanet(star, {100000.0f, 0.0f, 0.0f}, 0);
    }

    Entity* home = nullptr;
};

TEST_F(ExploreMissionTest, AScoutIsPreferredAndAWarshipExploresAtTheLowestRank)
{
    // The only ship at first, so the mission has to make do with a warship.
    Entity& light = CreateShipAt(frigateName, *home, 0);
    Entity& mission = *GetAI(0).GetMissionManagement().CreateExploreMission();
    IMission& explore = *mission.GetIMission();
    explore.Update(0.0f);
    EXPECT_THAT(explore.GetRoster(), ElementsAre(&light));
    EXPECT_EQ(explore.GetPriority(), 1.0f);
    EXPECT_EQ(light.GetIOrder()->GetCurrentOrderType(), OrderType::Explore);
    explore.Update(0.0f);
    EXPECT_EQ(light.GetIOrder()->GetOrderSegments().GetCount(), 1) << "an explorer gets no second order";

    // Arrives when the warship already serves the first mission. The second mission takes the
    // scout and ranks itself at 15.
    Entity& scout = CreateShipAt("FrigateTechScout", *home, 0);
    Entity& other = *GetAI(0).GetMissionManagement().CreateExploreMission();
    other.GetIMission()->Update(0.0f);
    EXPECT_THAT(other.GetIMission()->GetRoster(), ElementsAre(&scout));
    EXPECT_EQ(other.GetIMission()->GetPriority(), 15.0f);

    // Ending also clears the explore order, so the warship does not go on exploring without a
    // mission.
    explore.End();
    EXPECT_TRUE(explore.GetRoster().IsEmpty());
    EXPECT_EQ(light.GetIOrder()->GetCurrentOrderType(), OrderType::None) << "released with its orders cleared";
}

} // namespace
} // namespace Velk
