#include "game/ai/build/BuildAI.h"
#include "game/ai/build/BuildBountyAI.h"
#include "game/ai/player/PlayerAI.h"
#include "game/entity/Entity.h"
#include "game/galaxy/Galaxy.h"
#include "game/galaxy/pirates/PirateRaidSystem.h"
#include "game/galaxy/systems/PlayerSystem.h"
#include "game/player/IPlayer.h"
#include "game/player/records/PerNormalPlayerArray.h"
#include "game/rules/constants/GameplayConstantsSystem.h"
#include "tests/support/ComputerPlayersTest.h"

#include <gmock/gmock.h>

#include <set>
#include <utility>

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

    /// Player 0 has met the computer player.
    void Meet(int other)
    {
        AllPlayerSensorInfo& sensors = GetAI(0).GetSensorInfo();
        if (sensors.GetCount() == 0)
            sensors.SetPlayerCount(GetGalaxy().GetEntities(EntityType::Player).GetCount());
        sensors.MarkDiscovered(other);
        GetAI(other).SetPlayerAIControlActive(true);
    }

    void PlaceBounty(int payer, int target, float amount)
    {
        GetPlayer(payer).GetEconomy().AddBountyOnPlayer(target, amount, false);
    }

    void SetResource(ResourceType resource, float amount)
    {
        PlayerEconomy& economy = GetPlayer(0).GetEconomy();
        economy.AddResource(resource, float(double(amount) - economy.GetResource(resource)));
    }

    void SetCredits(float credits) { SetResource(ResourceType::Credits, credits); }

    /// Against player 0, which bears the highest bounty.
    void AnnounceRaid()
    {
        GetGalaxy().GetPirateRaidSystem().Start();
        ASSERT_TRUE(RunUntil(
            [&] { return GetGalaxy().GetPirateRaidSystem().GetState() == PirateRaidSystem::State::RaidImminent; },
            1000));
        ASSERT_EQ(GetGalaxy().GetPirateRaidSystem().GetTargetPlayer(), &GetPlayer(0).GetEntity());
    }

    float BountyOn(int target) { return GetGalaxy().GetPlayerSystem().GetTotalBountyOnPlayer(target, false); }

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
    AnnounceRaid();
    EXPECT_TRUE(Planner().WantsTurn());
    EXPECT_TRUE(Planner().Update()) << "no other player met: nothing to bid on, and the turn passes";
    EXPECT_EQ(Planner().GetBidCount(), 1);
}

TEST_F(BountyPlannerTest, TheTargetIsDrawnAmongThePlayersMetWhoseBountyComesWithinAQuarterOfTheHighest)
{
    for (int other = 1; other < seatCount; ++other)
        Meet(other);
    // Every target of forty draws.
    const auto drawnTargets = [&] {
        std::set<int> targets;
        for (int draw = 0; draw < 40; ++draw)
            targets.insert(Planner().ChooseBountyTarget().playerIndex);
        return targets;
    };
    EXPECT_EQ(drawnTargets(), (std::set<int>{1, 2, 3})) << "no bounty anywhere";

    // A teammate while the teams are locked, and a computer player at peace with this one, are never targets.
    PlayerSystem& players = GetGalaxy().GetPlayerSystem();
    GameOptions options = players.GetGameOptions();
    options.areTeamsLocked = true;
    players.SetGameOptions(options);
    setup.slots[2].teamIndex = setup.slots[0].teamIndex;
    setup.slots[1].teamIndex = setup.slots[3].teamIndex = setup.slots[0].teamIndex + 1;
    players.SetActivePlayerFromSetup(setup);
    EXPECT_EQ(drawnTargets(), (std::set<int>{1, 3}));
    options.areTeamsLocked = false;
    players.SetGameOptions(options);
    for (AllianceType pact : {AllianceType::CeaseFire, AllianceType::PeaceTreaty})
        for (auto [from, to] : {std::pair(0, 3), std::pair(3, 0)})
            GetPlayer(from).GetAlliance().SetAllianceStatus(to, pact, true);
    ASSERT_TRUE(GetPlayer(0).GetAlliance().IsAtPeaceWith(3));
    EXPECT_EQ(drawnTargets(), (std::set<int>{1, 2}));

    struct Case
    {
        float onPlayer1, onPlayer2;
        std::set<int> finalists;
    };
    const Case cases[] = {
        {400.0f, 0.0f, {1, 2}},      // a margin of at least 500
        {10000.0f, 7400.0f, {1}},    // a margin of 2500: 2600 short is out
        {10000.0f, 7500.0f, {1, 2}}, // 2500 short is in
    };
    for (const Case& each : cases)
    {
        PlaceBounty(0, 1, float(double(each.onPlayer1) - players.GetTotalBountyOnPlayer(1, false)));
        PlaceBounty(0, 2, float(double(each.onPlayer2) - players.GetTotalBountyOnPlayer(2, false)));
        EXPECT_EQ(drawnTargets(), each.finalists) << each.onPlayer1 << " and " << each.onPlayer2;
    }
}

TEST_F(BountyPlannerTest, ARaidAnnouncedInTheMiddleOfTheRoundHandsTheTurnToTheBountyWhichBidsAndPassesItToTheShips)
{
    BuildAI& build = GetAI(0).GetBuildAI();
    GetGalaxy().GetPlayerSystem().SetSlotAIDifficulty(0, PlayerAIDifficulty::Hard);
    GetPlayer(0).SetHomePlanet(GetPlayer(0).GetOwnedPlanets().Front());
    Meet(1);
    Planner().ResetBidCount(); // as the game's start does
    // The first pass hands the turn to the ships, which own no factory: they drop their list and pass it on.
    for (int pass = 0; pass < 2; ++pass)
    {
        RunTicks(1);
        build.Update();
    }
    ASSERT_EQ(build.GetCurrentPlanner(), &build.GetResearchPlanner());

    PlaceBounty(3, 0, 900.0f);
    PlaceBounty(2, 1, 400.0f);
    AnnounceRaid();
    SetCredits(10000.0f);
    build.Update();
    // 900 on this player against 400 on the only player met: 500, in steps of 100.
    EXPECT_EQ(GetGalaxy().GetPlayerSystem().GetTotalBountyOnPlayer(1, false), 900.0f);
    EXPECT_EQ(GetPlayer(0).GetEconomy().GetResource(ResourceType::Credits), 9500.0f);
    EXPECT_EQ(build.GetSpending(BuildSpendingKind::Bounty), 500.0f);
    EXPECT_TRUE(Planner().IsStateSkipped());
    EXPECT_EQ(build.GetCurrentPlanner(), &build.GetShipsPlanner()) << "the round starts again after the bounty";
}

// Each bid comes from a turn of its own, whose start draws the bids anew, as the build AI's passes give it.
TEST_F(BountyPlannerTest, EachBidBringsTheTargetUpInWholeStepsUntilTheRaidTurnsToIt)
{
    Meet(1);
    PlaceBounty(3, 0, 900.0f);
    PlaceBounty(2, 1, 400.0f);
    AnnounceRaid();
    SetResource(ResourceType::Metal, 0.0f);
    SetResource(ResourceType::Crystal, 0.0f);
    const auto bid = [&] {
        Planner().Begin();
        return Planner().Update();
    };

    // 900 - 400 = 500, five steps, of which 250 credits and nothing to sell pay none: the planner keeps the turn.
    SetCredits(250.0f);
    EXPECT_FALSE(bid());
    EXPECT_EQ(BountyOn(1), 400.0f);
    EXPECT_EQ(GetPlayer(0).GetEconomy().GetResource(ResourceType::Credits), 250.0f);

    SetCredits(10000.0f);
    EXPECT_TRUE(bid());
    EXPECT_EQ(BountyOn(1), 900.0f);
    EXPECT_EQ(GetGalaxy().GetPirateRaidSystem().GetTargetPlayer(), &GetPlayer(0).GetEntity()) << "level: it stays";

    // Level, one step more, and the pirates turn to player 1, which ends the bidding.
    EXPECT_TRUE(bid());
    EXPECT_EQ(BountyOn(1), 1000.0f);
    EXPECT_EQ(GetGalaxy().GetPirateRaidSystem().GetTargetPlayer(), &GetPlayer(1).GetEntity());
    EXPECT_TRUE(bid());
    EXPECT_EQ(BountyOn(1), 1000.0f);
    EXPECT_EQ(GetPlayer(0).GetEconomy().GetResource(ResourceType::Credits), 9400.0f);
    EXPECT_EQ(GetAI(0).GetBuildAI().GetSpending(BuildSpendingKind::Bounty), 600.0f);
}

} // namespace
} // namespace Velk
