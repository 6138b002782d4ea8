#include "game/ai/build/BuildBountyAI.h"
#include "game/ai/player/PlayerAI.h"
#include "game/entity/Entity.h"
#include "game/galaxy/Galaxy.h"
#include "game/player/IPlayer.h"
#include "game/player/records/PerNormalPlayerArray.h"
#include "game/rules/constants/GameplayConstantsSystem.h"
#include "tests/support/ComputerPlayersTest.h"

#include <gmock/gmock.h>

namespace Velk
{
namespace
{

/// Players 0 to 3 in the lobby, the pirates' base linked to each of their planets, and a bounty step of 100.
class BountyPlannerTest : public ComputerPlayersTest
{
protected:
    static constexpr int seatCount = 4;

    BountyPlannerTest()
    {
        PirateRaidDef& raids = GameplayConstantsSystem::Get().pirateRaidDef;
        raids.firstWarningTime = 2.0f;
        raids.minSendRaidTime = raids.maxSendRaidTime = 3.0f;
        GameplayConstantsSystem::Get().bountyStep = 100.0f;

        for (int k = 0; k < normalPlayerCount; ++k)
            setup.slots[k].status = k < seatCount ? PlayerSetupSlotStatus::AI : PlayerSetupSlotStatus::Closed;
        setup.slots[0].status = PlayerSetupSlotStatus::Human;
        GetGalaxy().GetPlayerSystem().SetActivePlayerFromSetup(setup);
        GetAI(pirateIndex).SetPirateRaider(true);

        Entity& star = CreateStar({});
        Entity& base = CreatePlanet(star, {-40000.0f, 0.0f, 0.0f}, pirateIndex);
        for (int k = 0; k < seatCount; ++k)
            Link(base, CreatePlanet(star, {0.0f, 0.0f, 40000.0f * float(k - 1)}, k));
    }

    BuildBountyAI& Planner() { return GetAI(0).GetBuildAI().GetBountyPlanner(); }

    void PlaceBounty(int payer, int target, float amount)
    {
        GetPlayer(payer).GetEconomy().AddBountyOnPlayer(target, amount, false);
    }

    void SetCredits(float credits)
    {
        PlayerEconomy& economy = GetPlayer(0).GetEconomy();
        economy.AddResource(ResourceType::Credits, float(double(credits) - economy.GetResource(ResourceType::Credits)));
    }

    PlayerSetup setup;
};

TEST_F(BountyPlannerTest, TheBidBringsTheTargetUpToThePlayerInWholeSteps)
{
    PlaceBounty(3, 0, 900.0f);
    struct Case
    {
        float onTarget, credits, step, bid;
    };
    const Case cases[] = {
        {400.0f, 10000.0f, 100.0f, 500.0f}, // the difference in whole steps
        {350.0f, 10000.0f, 100.0f, 600.0f}, // rounded up
        {900.0f, 10000.0f, 100.0f, 100.0f}, // no difference: one step
        {950.0f, 10000.0f, 100.0f, 0.0f},   // the target already bears more
        {880.0f, 50.0f, 100.0f, 50.0f},     // less than a step held, and it covers the difference: all of it
        {800.0f, 50.0f, 100.0f, 100.0f},    // it does not cover it: a step all the same
        {350.0f, 10000.0f, 0.0f, 550.0f},   // without a step, the difference itself
    };
    for (const Case& each : cases)
    {
        SetCredits(each.credits);
        GameplayConstantsSystem::Get().bountyStep = each.step;
        EXPECT_EQ(Planner().GetBidAmount(each.onTarget), each.bid) << each.onTarget << " " << each.credits;
    }
}

TEST_F(BountyPlannerTest, ThePlannerAsksForTheTurnWhileARaidIsAnnouncedAgainstItsPlayer)
{
    GameplayConstantsSystem::Get()
        .playerAISharedDef.tables[GetAI(0).GetAIStyle()][PlayerAISharedDef::BuildKind::MaxBountyBidCount] = 0;
    Planner().Begin();
    EXPECT_EQ(Planner().GetBidCount(), 1) << "one bid even where the style allows none";
    EXPECT_FALSE(Planner().WantsTurn()) << "no raid is announced";

    PlaceBounty(1, 0, 900.0f);
    GetGalaxy().GetPirateRaidSystem().Start();
    ASSERT_TRUE(RunUntil(
        [&] { return GetGalaxy().GetPirateRaidSystem().GetState() == PirateRaidSystem::State::RaidImminent; }, 1000));
    ASSERT_EQ(GetGalaxy().GetPirateRaidSystem().GetTargetPlayer(), &GetPlayer(0).GetEntity());
    EXPECT_TRUE(Planner().WantsTurn());
    EXPECT_TRUE(Planner().Update()) << "no other player met: nothing to bid on, and the turn passes";
    EXPECT_EQ(Planner().GetBidCount(), 1);
}

} // namespace
} // namespace Velk
