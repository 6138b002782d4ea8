/*
 * Drives a pirate raid mission through direct Update calls and checks its state, target and roster
 * after them. Each test asks the pirates' AI for a raid on the fixture's target planet. The raid
 * picks its prey from what the pirates know of that planet, so the tests steer it by adding to or
 * clearing that list. One test follows the whole course from attack to disbanding, while the
 * others take the target away or check saving in mid-attack.
 */
#include "game/ai/missions/MissionRosterOrders.h"
#include "game/ai/missions/Mission_Raid.h"
#include "game/ai/player/PlayerAI.h"
#include "game/entity/Entity.h"
#include "game/player/PlayerOrbitBodyInfo.h"
#include "game/units/missions/IMission.h"
#include "game/units/missions/IMissionRaid.h"
#include "game/units/orders/IOrder.h"
#include "tests/support/ComputerPlayersTest.h"

#include <gmock/gmock.h>

namespace Velk
{
namespace
{

using RaidState = Mission_Raid::RaidState;

/// The raiders' base, and a planet of player 0 next to it where one trade ship flies.
class RaidMissionTest : public ComputerPlayersTest
{
protected:
    RaidMissionTest()
    {
        Entity& star = CreateStar({});
        base = &CreatePlanet(star, {60000.0f, 0.0f, 0.0f}, pirateIndex);
        target = &CreatePlanet(star, {-60000.0f, 0.0f, 0.0f}, 0);
        Link(*base, *target);
        trader = &CreateShipAt("FrigateTechTradeShip", *target, 0);
    }

    // The raiders are created at the target planet, so the first Update can move the raid from
    // MoveToTarget to Attack without any flight in between.
    Entity& CreateRaid(int raiderCount)
    {
        Entity& mission = *GetAI(pirateIndex).GetMissionManagement().CreateRaidMission(target, base);
        for (int count = 0; count < raiderCount; ++count)
            AssignShipToMission(CreateShipAt("FrigateTechRaider", *target, pirateIndex), *mission.GetIMission());
        return mission;
    }

    Entity* base = nullptr;
    Entity* target = nullptr;
    Entity* trader = nullptr;
};

TEST_F(RaidMissionTest, RaidersHuntTheCargoShipsThenFlyHomeAndDisband)
{
    Entity& mission = CreateRaid(2);
    IMission& part = *mission.GetIMission();
    const Mission_Raid& raid = static_cast<const Mission_Raid&>(mission);
    EXPECT_EQ(raid.GetState(), RaidState::MoveToTarget);
    EXPECT_EQ(mission.GetIMissionRaid()->GetTargetPlayerIndex(), 0);
    // Held by reference, because the later Clear has to reach the same knowledge that the mission
    // reads in Update.
    PlayerOrbitBodyInfo& seen = GetKnowledge(*target, pirateIndex);
    seen.attackableEnemyChildren.PushBackUnique(trader);

    // With a single prey every raider attacks it, whatever the draw.
    part.Update(0.0f);
    EXPECT_EQ(raid.GetState(), RaidState::Attack);
    // A copy of the roster: the later loops need the same ships, and the mission empties its own
    // roster when it disbands.
    const EntityList raiders = part.GetRoster();
    for (Entity* raider : raiders)
    {
        EXPECT_EQ(raider->GetIOrder()->GetCurrentOrderType(), OrderType::Attack);
        EXPECT_EQ(raider->GetIOrder()->GetLastOrderTarget(), trader);
    }

    // Nothing attackable is left: the group turns for home, where it disbands once every raider has arrived.
    seen.attackableEnemyChildren.Clear();
    part.Update(0.0f);
    EXPECT_EQ(raid.GetState(), RaidState::ReturnToBase);
    EXPECT_EQ(part.GetTarget(), base);
    for (Entity* raider : raiders)
        EXPECT_EQ(raider->GetIOrder()->GetLastOrderTarget(), base);
    ASSERT_TRUE(RunUntil(
        [&] {
            for (Entity* raider : raiders)
                if (GetShipOrbitBody(*raider) != base)
                    return false;
            return true;
        },
        30000));
    part.Update(0.0f);
    EXPECT_TRUE(part.GetRoster().IsEmpty());
    // Disbanding and ending take two updates: the one that finds everyone at home empties the
    // roster, and the next one sees it empty.
    EXPECT_FALSE(part.IsDone());
    part.Update(0.0f);
    EXPECT_TRUE(part.IsDone()) << "an empty roster ends the raid";
    EXPECT_EQ(raid.GetState(), RaidState::Invalid);
}

TEST_F(RaidMissionTest, ARaidWithoutATargetEndsAtTheNextUpdate)
{
    Entity& mission = CreateRaid(1);
    mission.GetIMission()->SetTarget(nullptr);
    mission.GetIMission()->Update(0.0f);
    EXPECT_TRUE(mission.GetIMission()->IsDone());
    EXPECT_TRUE(mission.GetIMission()->GetRoster().IsEmpty());
}

TEST_F(RaidMissionTest, TheSaveRuleHoldsWhileRaidersAttack)
{
    Entity& mission = CreateRaid(2);
    GetKnowledge(*target, pirateIndex).attackableEnemyChildren.PushBackUnique(trader);
    // This update puts the raid into its attack, so the ticks and the save check that follow start
    // from there.
    mission.GetIMission()->Update(0.0f);
    RunTicks(100);
    ExpectSaveRuleHolds(ArchiveType::Binary, 50);
}

} // namespace
} // namespace Velk
