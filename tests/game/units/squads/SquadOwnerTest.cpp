/*
 * Tests how a carrier's ISquadOwner turns requests into squads, pays for and builds their
 * fighters, scuttles a surplus, shares out illusions and assigns hangar points. The construction
 * tests call Update through Pass, which moves the building on without a tick of the galaxy.
 * RunTicks serves where game time or the galaxy's own squad pass matters, and such a tick can add
 * progress and cost of its own, so the order of the two counts. The expected values follow from
 * the figures in data/ and change with them.
 */
#include "game/abilities/IAntiMatterPool.h"
#include "game/entity/Entity.h"
#include "game/galaxy/Galaxy.h"
#include "game/galaxy/tutorial/GalaxyTutorial.h"
#include "game/player/IPlayer.h"
#include "game/rules/constants/GameplayConstantsSystem.h"
#include "game/units/combat/IDamage.h"
#include "game/units/combat/IScuttle.h"
#include "game/units/combat/records/DamageInfo.h"
#include "game/units/squads/IFighter.h"
#include "game/units/squads/ISquad.h"
#include "game/units/squads/ISquadOwner.h"
#include "tests/support/SquadsTest.h"

#include <gtest/gtest.h>

#include <vector>

// The tech carrier of data/ has 3 command points at level 0, 400 antimatter, and four hangar points; its combat squad
// costs 25 antimatter for 6 fighters built in 12 seconds each, its bomber squad 35 for 4 in 16 seconds. The squad
// pass runs every 50 ticks over 0.5 seconds.

namespace Velk
{
namespace
{

class SquadOwnerTest : public SquadsTest
{
protected:
    static constexpr float passTime = 0.5f;

    /// The squad pass of the owner alone, `count` times.
    static void Pass(ISquadOwner& keeper, int count)
    {
        // Update is called on the keeper directly, so the game clock stands still however many
        // passes are run.
        for (int i = 0; i < count; ++i)
            keeper.Update(passTime);
    }

    // Dereferences the front of the list, so a squad has to exist: callers first run a pass after
    // a request, add a squad or call up illusions.
    static ISquad& FirstSquad(ISquadOwner& keeper) { return *keeper.GetSquads().Front()->GetISquad(); }
};

TEST_F(SquadOwnerTest, ARequestedSquadIsMadeAndFilledOneFighterPerBuildTimeAtItsShareOfTheCost)
{
    Entity& carrier = CreateCarrier(0);
    ISquadOwner& keeper = *carrier.GetISquadOwner();
    IAntiMatterPool& pool = *carrier.GetIAntiMatterPool();
    ASSERT_EQ(pool.GetAntiMatter(), 400.0f);
    EXPECT_EQ(keeper.GetMaxSquadCount(), 3);

    keeper.RequestSquad(combatType);
    Pass(keeper, 1);
    ASSERT_EQ(keeper.GetSquads().GetCount(), 1);
    ISquad& squad = FirstSquad(keeper);
    EXPECT_EQ(squad.GetMaxNumFighters(), 6);
    // The price is taken per fighter and not per squad: 25 / 6 is about 4.17, which leaves about
    // 395.83. The same pass already adds its half second of building.
    EXPECT_FLOAT_EQ(pool.GetAntiMatter(), 400.0f - 25.0f / 6.0f) << "the first fighter is paid as it starts";
    EXPECT_FLOAT_EQ(squad.GetConstructionProgress(), 0.5f / 12.0f);

    // 12 seconds are 24 passes: the fighter comes at the 24th, and the next one is paid at the 25th.
    Pass(keeper, 22);
    // One pass above and 22 here make 23, so the progress stands at 23 / 24 and the fighter is
    // still one pass away.
    EXPECT_TRUE(squad.GetFighters().IsEmpty());
    Pass(keeper, 1);
    ASSERT_EQ(squad.GetFighters().GetCount(), 1);
    EXPECT_EQ(squad.GetConstructionProgress(), 0.0f);
    // The pass that completes a fighter neither pays for the next one nor carries progress over,
    // so the pool still shows a single payment.
    EXPECT_FLOAT_EQ(pool.GetAntiMatter(), 400.0f - 25.0f / 6.0f);
    Pass(keeper, 1);
    EXPECT_FLOAT_EQ(pool.GetAntiMatter(), 400.0f - 2.0f * 25.0f / 6.0f);

    Entity& fighter = *squad.GetFighters().Front();
    EXPECT_EQ(fighter.GetIFighter()->GetSquad(), keeper.GetSquads().Front());
    EXPECT_TRUE(fighter.GetIFighter()->IsDocked());
    EXPECT_EQ(fighter.GetIDamage()->GetCurrentHullPoints(), 60.0f) << "whole";
    EXPECT_EQ(GetOwnerPlayerIndex(&fighter), 0);
}

TEST_F(SquadOwnerTest, AFighterWaitsForItsPriceAndBuildsSlowerUnderFire)
{
    Entity& carrier = CreateCarrier(0);
    ISquadOwner& keeper = *carrier.GetISquadOwner();
    IAntiMatterPool& pool = *carrier.GetIAntiMatterPool();
    // A negative amount drains the pool: 4 - 400 adds -396 and leaves 4, just under the 4.17 that
    // a fighter costs.
    pool.AddAntiMatter(4.0f - pool.GetAntiMatter());
    keeper.RequestSquad(combatType);
    Pass(keeper, 3);
    EXPECT_EQ(FirstSquad(keeper).GetConstructionProgress(), 0.0f) << "4 is less than 25 / 6";
    EXPECT_EQ(pool.GetAntiMatter(), 4.0f);

    // Recently damaged, a pass builds 0.6 of its time: 12 / 0.6 = 20 seconds, 40 passes.
    const float penalty = GameplayConstantsSystem::Get().damageData.inCombatFighterBuildRatePenalty;
    ASSERT_EQ(penalty, 0.6f);
    pool.AddAntiMatter(100.0f);
    // The squad already waits for its fighter, so the galaxy's pass in this tick pays for it and
    // builds at the full rate. It has to come before the damage, or both terms of the sum below
    // would carry the penalty.
    RunTicks(1);
    carrier.GetIDamage()->ApplyDamageNow(nullptr, 1.0f, false, DamageInfo());
    ASSERT_TRUE(carrier.GetIDamage()->WasRecentlyDamaged());
    Pass(keeper, 1);
    // The two passes add about 0.0417 and 0.025, together about 0.0667.
    EXPECT_FLOAT_EQ(FirstSquad(keeper).GetConstructionProgress(), 0.5f / 12.0f + 0.6f * 0.5f / 12.0f)
        << "a pass of the galaxy at full rate, then one under fire";
}

TEST_F(SquadOwnerTest, AFighterOfTwentySecondsUnderFireComesAtTheFortiethPass)
{
    Entity& carrier = CreateCarrier(0);
    ISquadOwner& keeper = *carrier.GetISquadOwner();
    // The tick comes before the request, so the galaxy's pass finds nothing to build and the forty
    // passes below start from zero progress.
    RunTicks(1);
    carrier.GetIDamage()->ApplyDamageNow(nullptr, 1.0f, false, DamageInfo());
    keeper.RequestSquad(combatType);

    // Each pass adds 0.6 x 0.5 / 12 = 0.025, whose forty single-precision sums fall short of 1.
    Pass(keeper, 39);
    ASSERT_EQ(keeper.GetSquads().GetCount(), 1);
    EXPECT_TRUE(FirstSquad(keeper).GetFighters().IsEmpty());
    Pass(keeper, 1);
    // Because the sums end just below 1, a bare comparison with 1 would put the fighter off to the
    // forty-first pass. Completion therefore has to allow for rounding.
    EXPECT_EQ(FirstSquad(keeper).GetFighters().GetCount(), 1);
    EXPECT_EQ(FirstSquad(keeper).GetConstructionProgress(), 0.0f);
}

TEST_F(SquadOwnerTest, TheSurplusOfAKindScuttlesInListOrderCountingThoseThatAlreadyDo)
{
    struct Case
    {
        int held;
        int requested;
        int alreadyScuttling;
        std::vector<bool> scuttling;
    };
    // The surplus is what is held less what is requested, and squads already scuttling count
    // towards it. In the first case it is 3 - 2 = 1 and one squad is on its way out, so the pass
    // picks no other. In the second it is 3 - 1 = 2, so the first two in the list go.
    for (const Case& test :
         {Case{3, 2, 1, {true, false, false}}, Case{3, 1, 0, {true, true, false}}, Case{3, 1, 2, {true, true, false}}})
    {
        Entity& carrier = CreateCarrier(0);
        ISquadOwner& keeper = *carrier.GetISquadOwner();
        for (int i = 0; i < test.held; ++i)
            AddSquad(carrier, combatType, 1);
        for (int i = 0; i < test.alreadyScuttling; ++i)
            keeper.GetSquads().Front()->GetIScuttle()->SetScuttleActive();
        // The number is written straight into the record after the squads are added, so it can lie
        // below what is held without a call that withdraws requests.
        keeper.GetSquadTypeInfo(combatType).requested = test.requested;

        Pass(keeper, 1);
        std::vector<bool> scuttling;
        for (Entity* squad : keeper.GetSquadTypeInfo(combatType).squads)
            scuttling.push_back(squad->GetIScuttle()->IsScuttleActive());
        EXPECT_EQ(scuttling, test.scuttling) << test.held << " held, " << test.requested << " requested";
    }
}

TEST_F(SquadOwnerTest, RequestsStopAtTheCommandPointsAndKindsWithoutASquadAreRefused)
{
    Entity& carrier = CreateCarrier(0);
    ISquadOwner& keeper = *carrier.GetISquadOwner();
    for (int i = 0; i < 3; ++i)
    {
        // The kinds asked for are 0, 1 and 0, which gives two combat squads and one bomber squad.
        ASSERT_EQ(keeper.GetCanRequestSquadStatus(i % 2, false), CanRequestSquadStatus::Allowed);
        keeper.RequestSquad(i % 2);
    }
    // No pass has run yet, so outstanding requests take up command points just as squads do.
    // Otherwise a player could ask for more than 3 before the next pass.
    EXPECT_EQ(keeper.GetCanRequestSquadStatus(combatType, false), CanRequestSquadStatus::MaxSquadsReached);
    EXPECT_EQ(keeper.GetCanRequestSquadStatus(2, false), CanRequestSquadStatus::NoSquadDefinition);
    EXPECT_EQ(keeper.GetCanRequestSquadStatus(-1, false), CanRequestSquadStatus::NoSquadDefinition);
    keeper.RequestSquad(5);
    EXPECT_EQ(keeper.GetSquadCount(false), 3) << "a kind from a peer out of range is ignored";

    Pass(keeper, 1);
    EXPECT_EQ(keeper.GetSquadTypeInfo(combatType).squads.GetCount(), 2);
    EXPECT_EQ(keeper.GetSquadTypeInfo(bomberType).squads.GetCount(), 1);
    const GalaxyTutorialEventRecord& told = GetGalaxy().GetTutorial().GetEvents();
    EXPECT_TRUE(told.eventFlags[GalaxyTutorialEventKind::SquadRequested]);
    // The kinds accepted were 0, 1 and 0, and the refused kind 5 leaves no trace in the record.
    EXPECT_EQ(told.eventParameter, 0);
    EXPECT_EQ(told.eventEntityDefName, keeper.GetSquadOwnerDefinition().squadTypes[combatType].squad);
}

TEST_F(SquadOwnerTest, IllusionFightersAreSharedAmongTheSquadsTheFirstOnesOneMore)
{
    Entity& carrier = CreateCarrier(0);
    ISquadOwner& keeper = *carrier.GetISquadOwner();
    for (int i = 0; i < 3; ++i)
        AddSquad(carrier, combatType, 0);

    // Seven among three squads is 2 each with 1 left over, and the remainder goes to the front of
    // the list: 3, 2, 2.
    keeper.CreateIllusionFighters(7, 30.0f);
    std::vector<int> counts;
    for (Entity* squad : keeper.GetSquads())
    {
        counts.push_back(squad->GetISquad()->GetFighters().GetCount());
        EXPECT_EQ(squad->GetISquad()->GetRealFighterCount(), 0);
    }
    EXPECT_EQ(counts, (std::vector<int>{3, 2, 2}));
    Entity& illusion = *keeper.GetSquads().Front()->GetISquad()->GetFirstFighter();
    EXPECT_TRUE(illusion.GetIFighter()->IsIllusion());
    EXPECT_FLOAT_EQ(illusion.GetIFighter()->GetIllusionExpiryTime(), 30.0f);

    // The squad pass after thirty seconds, at tick 3050, lets them die; the real fighters built meanwhile stay.
    const auto countIllusions = [&] {
        int illusions = 0;
        for (Entity* squad : keeper.GetSquads())
            for (Entity* fighter : squad->GetISquad()->GetFighters())
                illusions += fighter->GetIFighter()->IsIllusion() ? 1 : 0;
        return illusions;
    };
    // At 50 ticks to half a second, 3000 ticks are the 30 seconds of the illusions. They are still
    // there, because expiry is acted on only by a squad pass.
    RunTicks(3000);
    EXPECT_EQ(countIllusions(), 7);
    RunTicks(100);
    EXPECT_EQ(countIllusions(), 0);
    // About 31 seconds have passed, enough for fighters at 12 and 24 seconds but not for the one
    // due at 36.
    EXPECT_EQ(FirstSquad(keeper).GetRealFighterCount(), 2) << "one every 12 seconds";
}

TEST_F(SquadOwnerTest, AnOwnerWithoutSquadsCallsUpOneOfTheSecondKindForItsIllusions)
{
    Entity& carrier = CreateCarrier(0);
    ISquadOwner& keeper = *carrier.GetISquadOwner();
    keeper.CreateIllusionFighters(2, 10.0f);
    ASSERT_EQ(keeper.GetSquads().GetCount(), 1);
    // The squad is booked as a request of its kind as well. Without that it would be a surplus,
    // held but not requested, which a pass scuttles.
    EXPECT_EQ(keeper.GetSquadTypeInfo(bomberType).requested, 1);
    EXPECT_EQ(FirstSquad(keeper).GetFighters().GetCount(), 2);
}

TEST_F(SquadOwnerTest, AnOwnerWithoutSquadsOrASecondKindMakesNoIllusionsAndKeepsItsPlaces)
{
    /// The carrier's squad keeping, with its first kind of squad only.
    class FirstKindOnly final : public ISquadOwner
    {
    public:
        FirstKindOnly(Entity& carrier, const ISquadOwnerDefinition& definition) : ISquadOwner(carrier, definition) {}
        bool CanHaveSquads() const override { return true; }
        bool CanProduceSquads() override { return true; }
        int GetMaxSquadCount() const override { return 1; }
        float GetFightersPerSquadBonus() const override { return 0.0f; }
    };

    Entity& carrier = CreateCarrier(0);
    // This is a copy, so clearing the second kind leaves the carrier's own definition as it was.
    // It is declared before the keeper and therefore outlives it.
    ISquadOwnerDefinition definition = carrier.GetISquadOwner()->GetSquadOwnerDefinition();
    definition.squadTypes[bomberType].squad = EntityDefName();
    FirstKindOnly keeper(carrier, definition);
    keeper.CreateIllusionFighters(2, 10.0f);
    EXPECT_TRUE(keeper.GetSquads().IsEmpty());
    EXPECT_EQ(keeper.GetSquadTypeInfo(bomberType).requested, 0) << "no request that no squad can meet";
    // The keeper has a single place, so a request left behind for the cleared kind would fill it
    // and the answer would be MaxSquadsReached.
    EXPECT_EQ(keeper.GetCanRequestSquadStatus(combatType, false), CanRequestSquadStatus::Allowed);
}

TEST_F(SquadOwnerTest, HangarPointsAreTheMeshPointsNamedHangarAndEachFighterTakesOneByItsIdentifier)
{
    Entity& carrier = CreateCarrier(0);
    ISquadOwner& keeper = *carrier.GetISquadOwner();
    ASSERT_EQ(keeper.GetHangarPoints().GetCount(), 4);
    Entity& squad = AddSquad(carrier, combatType, 6);

    // Six fighters share four points, so at least two of them have the same one; a point is not
    // reserved for a single craft.
    for (Entity* fighter : squad.GetISquad()->GetFighters())
    {
        GalaxyBasis hangar;
        ASSERT_TRUE(fighter->GetIFighter()->GetHangarBasis(hangar));
        // The identifier modulo the number of points picks the place, so a fighter keeps its point
        // for as long as the list of points stays the same.
        const PointInfo& point = keeper.GetHangarPoints()[fighter->GetID() % 4];
        const Vector3 offset = GalaxyPosition::GetVectorToAbsolute(GalaxyPosition(), hangar.position);
        EXPECT_EQ(offset, point.position) << "the carrier stands at the origin, unturned";
    }

    // Point 0 of the mesh lies at (-80, -20, 100) facing -x; the launch point lies the carrier's radius, 353.411987,
    // beyond it. The lead fighter has no formation offset; the others add theirs, 50 long.
    Entity& lead = *squad.GetISquad()->GetFirstFighter();
    const PointInfo& point = keeper.GetHangarPoints()[lead.GetID() % 4];
    // For a lead at point 0 this is (-80 - 353.411987, -20, 100), about (-433.41, -20, 100).
    const Vector3 expected = point.position + point.rotation.forward * 353.411987f;
    const Vector3 launch = lead.GetIFighter()->GetLaunchOffset();
    EXPECT_NEAR(launch.x, expected.x, 1e-3f);
    EXPECT_NEAR(launch.y, expected.y, 1e-3f);
    EXPECT_NEAR(launch.z, expected.z, 1e-3f);
    // The second fighter is taken because the lead's offset is zero and would tell nothing. The
    // iterator yields a pointer, hence the two dereferences.
    Entity& wingman = **std::next(squad.GetISquad()->GetFighters().begin());
    EXPECT_NEAR(wingman.GetIFighter()->GetFormationOffset().GetLength(), 50.0f, 1e-3f);
}

} // namespace
} // namespace Velk
