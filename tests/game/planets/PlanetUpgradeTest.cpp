/*
 * Queues, builds, cancels and loses the upgrade stages of one terran planet and checks stages,
 * stock and status after each step. The fixture gives player 0 the planet and enough resources. A
 * test queues stages on a path, which takes their price at once, and then runs galaxy ticks, in
 * which the planet's passes move the queued stage forward. Planet, part and path are looked up
 * from the stored id, so the tests reach the entity that holds the id now, also after a load.
 */
#include "engine/archive/FileArchiveSystem.h"
#include "game/entity/Entity.h"
#include "game/entity/IPlayerOwned.h"
#include "game/galaxy/Galaxy.h"
#include "game/planets/IPlanet.h"
#include "game/planets/PlanetNotices.h"
#include "game/planets/upgrades/PlanetUpgradeDef.h"
#include "game/player/IPlayer.h"
#include "game/rules/DebugSwitches.h"
#include "game/rules/GameClock.h"
#include "tests/support/ArchiveHelpers.h"
#include "tests/support/ShipsTest.h"

#include <gmock/gmock.h>

#include <string>

namespace Velk
{
namespace
{

using enum PlanetUpgradePathType;

// The terran planet's stages, from its definition: Population 1 costs 450 credits, 125 metal and 60 crystal over
// 40 s and holds 130 people; Population 2 costs 700, 200 and 110 over 55 s; Home 1 costs 2400, 300 and 200 over
// 90 s; Infrastructure 0 holds 1400 health. A planet pass comes every half second.
const Price population1(450.0f, 125.0f, 60.0f);
const Price population2(700.0f, 200.0f, 110.0f);

class PlanetUpgradeTest : public ShipsTest
{
protected:
    // The players come first because the planet is created for player 0. GetPart already finds the
    // planet by its id before FlushAddedEntities has run, so the health can be set ahead of the
    // flush.
    PlanetUpgradeTest()
    {
        AddPlayers();
        planetId = CreateOwned("PlanetTerran", 0).GetID();
        GetPart().ResetHealthAndAllegiance();
        GetPlayer(0).GetEconomy().AddResource(ResourceType::Credits, 10000.0f);
        GetPlayer(0).GetEconomy().AddResource(ResourceType::Metal, 2000.0f);
        GetPlayer(0).GetEconomy().AddResource(ResourceType::Crystal, 2000.0f);
        GetGalaxy().FlushAddedEntities();
    }

    Entity& GetPlanet() { return *GetGalaxy().FindEntityById(planetId); }
    IPlanet& GetPart() { return *GetPlanet().GetIPlanet(); }
    PlanetUpgradePath& GetPath(PlanetUpgradePathType type) { return GetPart().GetUpgrade().GetPath(type); }

    // A tick is a hundredth of a second, so 0.5 gives 50 ticks, the length of one planet pass. The
    // product is cut to a whole number, so a part of a tick is dropped.
    void RunSeconds(float seconds) { RunTicks(int(seconds * 100.0f)); }

    int planetId = -1;
};

// Refunds are worked out from a progress in single precision, so each resource is compared within
// a tolerance. Tests that use a rounded progress pass a wider one.
void ExpectPrice(const Price& actual, const Price& expected, float tolerance = 0.01f)
{
    EXPECT_NEAR(actual.credits, expected.credits, tolerance);
    EXPECT_NEAR(actual.metal, expected.metal, tolerance);
    EXPECT_NEAR(actual.crystal, expected.crystal, tolerance);
}

TEST_F(PlanetUpgradeTest, APathRisesStageByStageAtThePricesAndTimesOfItsStages)
{
    const Price start = GetStock(0);
    PlanetUpgradePath& population = GetPath(Population);
    ASSERT_EQ(population.GetCanQueueNextStageStatus(false, nullptr), CanQueueNextStageStatus::CanQueue);
    population.QueueNextStage();
    population.QueueNextStage();
    // Both stages are paid when they are queued, before a tick has run: 450 + 700 credits, 125 +
    // 200 metal, 60 + 110 crystal. Spent takes its second stock from its first, so a price paid
    // comes out positive.
    ExpectPrice(Spent(start, GetStock(0)), Price(1150.0f, 325.0f, 170.0f));
    EXPECT_EQ(population.GetQueuedStageCount(false), 2);

    RunSeconds(20.0f);
    EXPECT_EQ(population.GetCurrentStage(), 0);
    // 20 s are 40 of the 80 passes. The tolerance of 0.02 lets the count be off by one pass, which
    // is worth 0.0125.
    EXPECT_NEAR(population.GetQueuedProgress(false), 0.5f, 0.02f);

    RunSeconds(19.0f);
    // The clock stands at 39 s here and at 40.5 s after the next run, so the two checks enclose
    // the end of the stage at 40 s.
    EXPECT_EQ(population.GetCurrentStage(), 0);
    RunSeconds(1.5f);
    EXPECT_EQ(population.GetCurrentStage(), 1);
    EXPECT_EQ(population.GetQueuedStageCount(false), 1);
    EXPECT_EQ(GetPart().GetUpgrade().GetPopulationValues().maxPopulation, 130.0f);
    // The stage ended on its eightieth pass, at 40 s, and the record started over: the next stage has had one pass
    // of half a second of its 55.
    EXPECT_FLOAT_EQ(population.GetQueuedProgress(false), 0.5f / 55.0f);

    RunSeconds(54.0f);
    // 94.5 s have gone by, half a second short of the 40 + 55 s that both stages take together.
    EXPECT_EQ(population.GetCurrentStage(), 1);
    RunSeconds(1.5f);
    EXPECT_EQ(population.GetCurrentStage(), 2);
    EXPECT_EQ(population.GetQueuedStageCount(false), 0);
    EXPECT_EQ(population.GetHighestLevelReached(0), 2);
    // The statistic counts finished stages, so the two stages of one path add 2.
    EXPECT_EQ(GetPlayer(0).GetStats().GetMiscStats().Get(PlayerMiscStat::PopulationPlanetUpgradesDone), 2.0f);
}

TEST_F(PlanetUpgradeTest, AStageOfFortySecondsEndsOnItsEightiethPassOfHalfASecond)
{
    PlanetUpgradePath& population = GetPath(Population);
    population.QueueNextStage();
    // Update is called directly, without ticks, so the test decides the exact number of passes.
    // The notices only have to exist for the call and are not looked at.
    PlanetNotices quiet;
    // Eighty single-precision sums of 1/80 fall short of 1.
    for (int pass = 0; pass < 79; ++pass)
        population.Update(0.5f, quiet);
    EXPECT_EQ(population.GetCurrentStage(), 0);
    // The stage has to end on this pass although the summed share is still a little below 1.
    // Waiting for the sum to reach 1 would take one more pass and end the stage at 40.5 s.
    population.Update(0.5f, quiet);
    EXPECT_EQ(population.GetCurrentStage(), 1);
    EXPECT_EQ(population.GetQueuedStageCount(false), 0);
}

TEST_F(PlanetUpgradeTest, OnePathAtATimeBuildsTheStageThatWasQueuedFirst)
{
    GetPath(Population).QueueNextStage();
    GetPath(Infrastructure).QueueNextStage(); // queued at the same time: the lower path type goes first
    // The tick sets the next two stages apart in time from the first two. Without it Home would
    // tie with Infrastructure and the path type would decide between them.
    RunTicks(1);
    GetPath(Population).QueueNextStage();
    GetPath(Home).QueueNextStage();

    RunSeconds(40.5f);
    EXPECT_EQ(GetPath(Population).GetCurrentStage(), 1);
    // The paths share one place for building: while Population builds, a path that waits gains no
    // progress at all.
    EXPECT_EQ(GetPath(Infrastructure).GetQueuedProgress(false), 0.0f);
    RunSeconds(55.5f);
    EXPECT_EQ(GetPath(Population).GetCurrentStage(), 2); // its own queue first
    EXPECT_EQ(GetPath(Infrastructure).GetCurrentStage(), 0);
    RunSeconds(40.5f);
    EXPECT_EQ(GetPath(Infrastructure).GetCurrentStage(), 1);
    // After 40 + 55 + 40 s the turn passes to Home, which has had little more than a second of its
    // 90.
    EXPECT_EQ(GetPath(Home).GetCurrentStage(), 0);
    // Infrastructure 1 doubles the 1400 health of stage 0.
    EXPECT_EQ(GetPart().GetMaxHealth(), 2800.0f);
}

TEST_F(PlanetUpgradeTest, CancellingRefundsTheBuiltShareAtTheSalvageRate)
{
    PlanetUpgradePath& population = GetPath(Population);
    population.QueueNextStage();
    population.QueueNextStage();
    RunSeconds(16.0f); // 32 passes of 0.5 s in 40 s: 0.4 built

    // The second stage waits: all of it comes back, and the first keeps its progress.
    const float built = population.GetQueuedProgress(false);
    // The refund below is worked out for a share of 0.4, so the test stops here if the share is
    // another.
    ASSERT_NEAR(built, 0.4f, 0.001f);
    Price before = GetStock(0);
    population.UnqueueLastStage(0);
    // The stocks change places in Spent, later one first, so that a refund comes out positive.
    ExpectPrice(Spent(GetStock(0), before), population2);
    EXPECT_EQ(population.GetQueuedProgress(false), built);

    // The first is under construction: 60% whole, 40% at the salvage rate of 0.3, so 72% of its price.
    before = GetStock(0);
    population.UnqueueLastStage(0);
    // 450 x 0.72 = 324 credits, 125 x 0.72 = 90 metal and 60 x 0.72 = 43.2 crystal.
    ExpectPrice(Spent(GetStock(0), before), Price(324.0f, 90.0f, 43.2f), 0.1f);
    EXPECT_EQ(population.GetQueuedStageCount(false), 0);
    // The progress belongs to the queue, not to the stage: once the queue is empty it is back at
    // 0, and a stage queued again would start from nothing.
    EXPECT_EQ(population.GetQueuedProgress(false), 0.0f);
}

TEST_F(PlanetUpgradeTest, TheStatusTellsWhyTheNextStageCannotBeQueued)
{
    using enum CanQueueNextStageStatus;
    PlanetUpgradePath& home = GetPath(Home); // two stages
    EXPECT_EQ(home.GetCanQueueNextStageStatus(false, nullptr), CanQueue);
    home.QueueNextStage();
    // Home can rise once, from stage 0 to 1, so a single queued stage uses up the path. The status
    // keeps this apart from a path that is already built to its end.
    EXPECT_EQ(home.GetCanQueueNextStageStatus(false, nullptr), LastStageQueued);
    home.GetPendingQueuedChanges().PushBack(-1); // a cancel the local player has sent
    // With true the pending change of -1 counts, so the queue is taken as empty again. With false
    // the same path still reports its last stage as queued.
    EXPECT_EQ(home.GetCanQueueNextStageStatus(true, nullptr), CanQueue);
    // The switch makes a question asked with true answer from the simulated state, as false does.
    // It is shared by the whole program, so it is put back before the test goes on.
    DebugSwitches::Get().forceShowSimulationValues = true;
    EXPECT_EQ(home.GetCanQueueNextStageStatus(true, nullptr), LastStageQueued);
    DebugSwitches::Get().forceShowSimulationValues = false;
    home.AdvanceStages(1);
    EXPECT_EQ(home.GetCanQueueNextStageStatus(false, nullptr), LastStageUpgraded);

    PlanetUpgradePath& population = GetPath(Population);
    const Price stock = GetStock(0);
    // AddResource also takes away, with a negative amount. This leaves 125 - 1 = 124 metal, one
    // less than the stage costs.
    GetPlayer(0).GetEconomy().AddResource(ResourceType::Metal, population1.metal - stock.metal - 1.0f);
    EXPECT_EQ(population.GetCanQueueNextStageStatus(false, nullptr), NotEnoughMetal);
    GetPlayer(0).GetEconomy().AddResource(ResourceType::Credits, -stock.credits);
    // Metal is still one short, so this also shows that credits are reported before metal.
    EXPECT_EQ(population.GetCanQueueNextStageStatus(false, nullptr), NotEnoughCredits);

    GetPlanet().GetIPlayerOwned()->SetPlayerIndex(-1);
    // Credits and metal are both still missing, yet the missing owner is the answer that comes
    // first.
    EXPECT_EQ(population.GetCanQueueNextStageStatus(false, nullptr), NotOwnedByPlayer);
}

TEST_F(PlanetUpgradeTest, APathWithoutStagesQueuesNothing)
{
    PlanetUpgradeDef empty;
    PlanetUpgradePath path;
    path.Bind(GetPlanet(), empty.paths[Population]);
    EXPECT_EQ(path.GetCanQueueNextStageStatus(false, nullptr), CanQueueNextStageStatus::LastStageUpgraded);
    EXPECT_EQ(path.GetNextStagePrice(false), Price());
    // A path with nothing to build counts as complete, so its level is 1 and not 0.
    EXPECT_EQ(path.GetLevelPercForPlayer(0), 1.0f);
}

TEST_F(PlanetUpgradeTest, APlanetBombedToNothingRefundsItsQueueAndDropsItsPathsBack)
{
    // AdvanceStages raises a path at once, without the queue and without time passing.
    GetPath(Population).AdvanceStages(2);
    GetPath(ArtifactLevel).AdvanceStages(1);
    GetPath(Infrastructure).QueueNextStage();
    GetPath(Infrastructure).QueueNextStage();
    RunSeconds(10.0f); // a quarter of the 40 s of the first stage

    // The stock is read before the health falls, so the difference holds the whole refund.
    const Price before = GetStock(0);
    GetPart().SetHealth(0.0f);
    RunSeconds(0.5f);
    // Setting the health to 0 does not free the planet by itself; the half second gives it the
    // pass that does. That pass must not build any further: one more would lower the refund by 0.7
    // x 450 / 80, almost 4 credits, while the tolerance is 0.2.
    ASSERT_EQ(GetPlanet().GetIPlayerOwned()->GetPlayerIndex(), -1);

    // The second stage whole, then 75% + 25% x 0.3 of the first.
    ExpectPrice(Spent(GetStock(0), before),
                Price(700.0f + 450.0f * 0.825f, 200.0f + 125.0f * 0.825f, 110.0f + 60.0f * 0.825f), 0.2f);
    for (PlanetUpgradePathType type : EnumValues<PlanetUpgradePathType>())
    {
        EXPECT_EQ(GetPath(type).GetCurrentStage(), 0) << EnumName(type);
        EXPECT_EQ(GetPath(type).GetQueuedStageCount(false), 0) << EnumName(type);
    }

    // The exploration path resumes where its new owner left it.
    GetPlanet().GetIPlayerOwned()->SetPlayerIndex(0);
    // The exploration path keeps a stage for each player, so player 0 finds its stage 1 again,
    // while Population stays at 0 for good.
    EXPECT_EQ(GetPath(ArtifactLevel).GetCurrentStage(), 1);
    EXPECT_EQ(GetPath(Population).GetCurrentStage(), 0);
    GetPlanet().GetIPlayerOwned()->SetPlayerIndex(1);
    // Player 1 has explored nothing here and starts at 0. The level asked for player 0 still comes
    // from that player's own record, whoever owns the planet.
    EXPECT_EQ(GetPath(ArtifactLevel).GetCurrentStage(), 0);
    EXPECT_EQ(GetPath(ArtifactLevel).GetLevelPercForPlayer(0), 0.5f); // its highest, 1 of 2
}

TEST_F(PlanetUpgradeTest, AHomeStageOnASecondPlanetMovesTheHomePlanet)
{
    GetPath(Home).AdvanceStages(1);
    const int otherId = CreateOwned("PlanetTerran", 0).GetID();
    GetGalaxy().FlushAddedEntities();
    IPlanet& other = *GetGalaxy().FindEntityById(otherId)->GetIPlanet();
    other.ResetHealthAndAllegiance();
    other.GetUpgrade().GetPath(Home).QueueNextStage();
    RunSeconds(90.5f);

    EXPECT_EQ(GetPlayer(0).GetHomePlanet(), GetGalaxy().FindEntityById(otherId));
    // A player has one home planet. When the stage on the second planet is done, the first falls
    // back to stage 0.
    EXPECT_EQ(GetPath(Home).GetCurrentStage(), 0);
    EXPECT_EQ(other.GetUpgrade().GetPath(Home).GetCurrentStage(), 1);

    GetGalaxy().FindEntityById(otherId)->GetIPlayerOwned()->SetPlayerIndex(1);
    // Losing the home planet leaves the player without one; the first planet does not take the
    // role back.
    EXPECT_EQ(GetPlayer(0).GetHomePlanet(), nullptr);
}

TEST_F(PlanetUpgradeTest, ALoadKeepsStagesWithinThePath)
{
    PlanetUpgradePath& home = GetPath(Home);
    std::string saved = WriteToText([&](Fields& fields) { home.Describe(fields); });
    // The two lines are 15 and 19 characters long, 34 together, which is the stretch replaced
    // below. The test stops if the text starts otherwise, as the replacement would then cut into
    // other fields.
    ASSERT_THAT(saved, testing::StartsWith("currentStage 0\nqueuedStageCount 0\n"));
    saved.replace(0, 34, "currentStage 7\nqueuedStageCount 3\n");
    EXPECT_TRUE(ReadFromText(saved, [&](Fields& fields) { home.Describe(fields); }));
    // Values beyond the path are no read error but are brought into range: stage 7 becomes 1, the
    // last of Home, and with no stage left above it the queue of 3 becomes 0.
    EXPECT_EQ(home.GetCurrentStage(), 1);
    EXPECT_EQ(home.GetQueuedStageCount(false), 0);
}

TEST_F(PlanetUpgradeTest, TheSaveRuleHoldsWithAnUpgradeUnderWay)
{
    GetPath(Population).QueueNextStage();
    GetPath(Population).QueueNextStage();
    GetPath(Home).QueueNextStage();
    RunSeconds(30.0f);
    // Population is at 30 of its 40 s here. The 1200 ticks are 12 s and carry it over the end of
    // the stage, so the rule is checked across a change of stage, which the last line confirms.
    ExpectSaveRuleHolds(ArchiveType::Text, 1200);
    ExpectSaveRuleHolds(ArchiveType::Binary, 200);
    EXPECT_EQ(GetPath(Population).GetCurrentStage(), 1);
}

} // namespace
} // namespace Velk
