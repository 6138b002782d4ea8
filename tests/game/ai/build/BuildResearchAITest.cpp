#include "game/ai/build/BuildAI.h"
#include "game/ai/build/BuildResearchAI.h"
#include "game/ai/player/PlayerAI.h"
#include "game/entity/ArchivableEntityPtr.h"
#include "game/entity/Entity.h"
#include "game/entity/IParent.h"
#include "game/entity/UIDMap.h"
#include "game/galaxy/Galaxy.h"
#include "game/galaxy/systems/PlayerSystem.h"
#include "game/galaxy/systems/SensorSystem.h"
#include "game/planets/IOrbitBody.h"
#include "game/planets/IPlanet.h"
#include "game/player/IPlayer.h"
#include "game/player/PlayerOrbitBodyInfo.h"
#include "game/player/economy/PlayerEconomy.h"
#include "game/player/research/IResearchSubject.h"
#include "game/player/research/IResearchSubjectDefinition.h"
#include "game/rules/GameClock.h"
#include "tests/game/ai/build/BuildPlannersTest.h"
#include "tests/support/ArchiveHelpers.h"

#include <gmock/gmock.h>

#include <set>

// Player 0's research planner. The carrier needs the hangars (Fleet, tier 1), which need the logistics (Fleet, tier 0,
// the lowest subject with "ShipMaxSlots"); a Fleet lab counts the labs of both other fields, and tier t needs 1, 2, 3,
// ... labs.

namespace Velk
{
namespace
{

using testing::ElementsAre;
using testing::IsEmpty;

class BuildResearchAITest : public BuildPlannersTest
{
protected:
    BuildResearchAI& Research() { return GetAI(0).GetBuildAI().GetResearchPlanner(); }

    Entity& Subject(const char16_t* name)
    {
        return *GetPlayer(0).GetResearch().FindResearchSubject(EntityDefName(name));
    }
    int QueuedLevelsOf(const char16_t* name) { return Subject(name).GetIResearchSubject()->GetQueuedLevels(); }

    /// Every field but the Fleet gets that many finished labs; the Fleet twice as many.
    void AddLabs(int count)
    {
        for (int lab = 0; lab < count; ++lab)
        {
            AddFactory("PlanetModuleTechCombatLab");
            AddFactory("PlanetModuleTechNonCombatLab");
        }
        GetPlayer(0).GetResearch().RefreshFieldInfos();
    }

    /// The ship planner's first pick is the carrier.
    void WantCarrier()
    {
        SeedForPick(2, 1);
        Ships().Refresh();
        ASSERT_EQ(Names(Ships().GetPriorityBuildList()).front(), "CapitalShipTechCarrier");
    }
};

TEST_F(BuildResearchAITest, TheResearchThatTheFirstShipLacksComesAfterItsOwnPrerequisites)
{
    WantCarrier();
    Research().Refresh();
    EXPECT_THAT(Names(Research().GetPriorityBuildList()),
                ElementsAre("ResearchTechFleetLogistics", "ResearchTechFleetHangars"));
    EXPECT_TRUE(Research().WantsTurn());

    // A refresh with the same first entry keeps the skip; a new first entry clears it.
    Research().SetStateSkipped(true);
    Research().Refresh();
    EXPECT_FALSE(Research().WantsTurn());

    // Short of supply for the carrier (25 slots), the supply rule appends the logistics before the prerequisites
    // are walked, so that it keeps its place behind the hangars.
    GetPlayer(0).GetEconomy().GetShipSlots().maxSupplySlots = 10.0f;
    Research().Refresh();
    EXPECT_THAT(Names(Research().GetPriorityBuildList()),
                ElementsAre("ResearchTechFleetHangars", "ResearchTechFleetLogistics"));
    EXPECT_TRUE(Research().WantsTurn());
}

TEST_F(BuildResearchAITest, ShortOfSupplyThePlannerBuysTheAdvancedLogisticsLevelByLevelUpTo480Slots)
{
    // The logistics give 100 + 60 slots and each of the four levels of the advanced logistics 80 more; a fleet
    // short of supply asks for the next level until all four are done, for 480 slots in all.
    WantCarrier();
    GiveCredits(100000.0f);
    const auto research = [](IResearchSubject& subject) {
        subject.QueueLevelUpgrade();
        subject.CompleteLevelUpgrade();
    };
    research(*Subject(u"ResearchTechFleetLogistics").GetIResearchSubject());
    IResearchSubject& advanced = *Subject(u"ResearchTechFleetLogisticsAdvanced").GetIResearchSubject();
    PlayerEconomy& economy = GetPlayer(0).GetEconomy();
    std::vector<int> supplyByLevel;
    for (int level = 0; level <= 4; ++level)
    {
        economy.RecalculateUsedShipSlots();
        supplyByLevel.push_back(int(economy.GetShipSlots().maxSupplySlots));
        economy.GetShipSlots().maxSupplySlots = 10.0f;
        Research().Refresh();
        EXPECT_EQ(Research().GetPriorityBuildList().Contains(&advanced.GetEntity()), level < 4) << "level " << level;
        if (level < 4)
            research(advanced);
    }
    EXPECT_THAT(supplyByLevel, ElementsAre(160, 240, 320, 400, 480));
}

TEST_F(BuildResearchAITest, TravelBetweenStarsWaitsForTheGameTimeOrForPeaceAtTheHomeStar)
{
    const int farStarId = CreateStar({5000000.0f, 0.0f, 0.0f}).GetID();
    Entity& star = *GetGalaxy().GetEntities(EntityType::Star).Front();
    // Three colonisable planets at the home star, two of them at peace with the player (its own): 0.667.
    CreatePlanet(star, {0.0f, 0.0f, 100000.0f}, 0);
    GetGalaxy().FlushAddedEntities();
    EXPECT_NEAR(Research().GetHomeStarPeaceShare(), 2.0 / 3.0, 1e-9);
    auto refreshAt = [this](double seconds) {
        GameClock::Get().Reset(int(seconds * 100.0), seconds);
        Research().Refresh();
        return Names(Research().GetPriorityBuildList());
    };
    EXPECT_THAT(refreshAt(2700.0), IsEmpty());
    EXPECT_THAT(refreshAt(2700.01), ElementsAre("ResearchTechNonCombatNavigation"));

    // Four with three at peace: 0.75, at once.
    CreatePlanet(star, {0.0f, 0.0f, -100000.0f}, 0);
    GetGalaxy().FlushAddedEntities();
    EXPECT_EQ(Research().GetHomeStarPeaceShare(), 0.75);
    EXPECT_THAT(refreshAt(10.0), ElementsAre("ResearchTechNonCombatNavigation"));

    // A galaxy of one star needs no travel between stars.
    GetGalaxy().RemoveEntity(*GetGalaxy().FindEntityById(farStarId));
    GetGalaxy().FlushRemovedEntities();
    ASSERT_EQ(GetGalaxy().GetEntities(EntityType::Star).GetCount(), 1);
    EXPECT_THAT(refreshAt(3000.0), IsEmpty());
}

TEST_F(BuildResearchAITest, WormholeTravelWaitsForAWormholeInSightAndIsWantedFromThenOnUntilALoad)
{
    // One star, so travel between stars is never wanted; the navigation also opens wormholes.
    Entity& star = *GetGalaxy().GetEntities(EntityType::Star).Front();
    Entity& wormhole = Create("PlanetWormhole");
    star.GetIParent()->AddChild(wormhole);
    GetGalaxy().FlushAddedEntities();
    wormhole.GetIOrbitBody()->GetAllPlayerInfo().Init(GetGalaxy().GetPlayerSystem().GetAllPlayers());
    int& seenAt = GetKnowledge(wormhole, 0).sensorSystemLastDetectedFrame;
    const int frame = GetGalaxy().GetSensorSystem().GetLastUpdateFrame();
    auto refreshAt = [this](double seconds) {
        GameClock::Get().Reset(int(seconds * 100.0), seconds);
        Research().Refresh();
        return Names(Research().GetPriorityBuildList());
    };

    // In sight early in a game, with half the home star at peace, the priority list does not even look.
    seenAt = frame;
    EXPECT_THAT(refreshAt(10.0), IsEmpty());
    EXPECT_FALSE(Research().HasSeenWormhole());

    // Later, only a wormhole in the current sensor frame counts; once seen, it stays seen.
    seenAt = frame - 1;
    EXPECT_THAT(refreshAt(3000.0), IsEmpty());
    seenAt = frame;
    EXPECT_THAT(refreshAt(3000.0), ElementsAre("ResearchTechNonCombatNavigation"));
    seenAt = frame - 1;
    EXPECT_THAT(refreshAt(3000.0), ElementsAre("ResearchTechNonCombatNavigation"));

    // The flag is not saved: a planner read from the record looks again.
    BuildResearchAI loaded(GetPlayer(0).GetEntity());
    ReadFromText(WriteToText(Research()), loaded);
    EXPECT_TRUE(Research().HasSeenWormhole());
    EXPECT_FALSE(loaded.HasSeenWormhole());
}

TEST_F(BuildResearchAITest, BuyingStopsAtWhatCannotBeAffordedAndPassesAtAnyOtherRefusal)
{
    WantCarrier();
    Research().Refresh();
    ASSERT_EQ(Research().GetPriorityBuildList().GetCount(), 2);

    // Fleet research needs its tier's labs: the turn passes and nothing is bought.
    EXPECT_EQ(BuildResearchAI::GetFieldLackingLabs(Subject(u"ResearchTechFleetLogistics"), GetPlayer(0).GetEntity()),
              ResearchField::Fleet);
    EXPECT_EQ(Research().GetFirstSubjectFieldLackingLabs(true), ResearchField::Fleet);
    EXPECT_EQ(Research().GetFirstSubjectFieldLackingLabs(false), ResearchField::Invalid) << "the extra list is empty";
    EXPECT_TRUE(Research().Update());
    EXPECT_EQ(QueuedLevelsOf(u"ResearchTechFleetLogistics"), 0);

    // With a lab of each kind but no credits it keeps the turn; with credits it buys both in one update, the
    // hangars' prerequisite counting once it is queued, and two labs reach the hangars' tier.
    AddLabs(1);
    EXPECT_FALSE(Research().Update());
    GiveCredits(100000.0f);
    EXPECT_TRUE(Research().Update());
    EXPECT_TRUE(Research().GetPriorityBuildList().IsEmpty());
    EXPECT_EQ(QueuedLevelsOf(u"ResearchTechFleetLogistics"), 1);
    EXPECT_EQ(QueuedLevelsOf(u"ResearchTechFleetHangars"), 1);
    EXPECT_GT(GetAI(0).GetBuildAI().GetSpending(BuildSpendingKind::Research), 0.0f);

    using enum BuildResearchAI::PurchaseStatus;
    EXPECT_EQ(Research().TryBuySubject(Subject(u"ResearchTechFleetLogistics")), MaxLevelQueued);
    EXPECT_EQ(Research().TryBuySubject(Subject(u"ResearchTechCombatArmor")), PrerequisitesNotMet);
    EXPECT_EQ(Research().TryBuySubject(Subject(u"ResearchTechCombatWeapons")), Bought);
    EXPECT_EQ(Research().TryBuySubject(Subject(u"ResearchTechCombatArmor")), NeedMoreLabs) << "tier 1 wants two";
}

TEST_F(BuildResearchAITest, TheExtraListDrawsByWeightAmongTheSubjectsOfReachableTiers)
{
    // The weight of a subject below its last level: its priority times its level plus two.
    EXPECT_EQ(Research().GetSubjectWeight(Subject(u"ResearchTechCombatWeapons")), 20.0f);
    EXPECT_EQ(Research().GetSubjectWeight(Subject(u"ResearchTechCombatArmor")), 18.0f);

    // One lab of each kind reaches tier 0 of the Combat and NonCombat fields and tier 1 of the Fleet; the
    // Aggressive style draws one subject a time.
    AddLabs(1);
    const std::vector<std::string> reachable = {
        "ResearchTechCombatWeapons",       "ResearchTechNonCombatColonization", "ResearchTechNonCombatEconomy",
        "ResearchTechNonCombatNavigation", "ResearchTechFleetCapitalShips",     "ResearchTechFleetCapitalShipsAdvanced",
        "ResearchTechFleetHangars",        "ResearchTechFleetLogistics",        "ResearchTechFleetLogisticsAdvanced"};
    std::vector<std::string> drawn;
    for (int seed = 1; seed <= 100; ++seed)
    {
        RandomStreams::Get().simulation.SetSeed(seed);
        Research().Begin();
        ASSERT_EQ(Research().GetExtraBuildList().GetCount(), 1);
        drawn.push_back(Names(Research().GetExtraBuildList()).front());
        EXPECT_THAT(reachable, testing::Contains(drawn.back()));
    }
    // A hundred draws over nine subjects of weights 18 to 20 leave none out.
    for (const std::string& subject : reachable)
        EXPECT_THAT(drawn, testing::Contains(subject));

    // With something of priority the extra list is left as it stands.
    const std::vector<std::string> before = Names(Research().GetExtraBuildList());
    WantCarrier();
    Research().Refresh();
    RandomStreams::Get().simulation.SetSeed(99);
    Research().Begin();
    EXPECT_EQ(Names(Research().GetExtraBuildList()), before);
}

TEST_F(BuildResearchAITest, PastTheFirstTwoTiersEveryTierThatTheLabsOpenStillHasResearchToBuy)
{
    // Every subject of tiers 0 and 1 at its last level, and ten labs of each kind: tier 7 of every field is open.
    GiveCredits(1000000.0f);
    AddLabs(10);
    for (Entity* subject : GetPlayer(0).GetResearch().GetSubjects())
    {
        IResearchSubject& part = *subject->GetIResearchSubject();
        while (!part.IsArtifact() && part.GetTier() <= 1 && !part.IsAtMaxLevel())
        {
            part.QueueLevelUpgrade();
            part.CompleteLevelUpgrade();
        }
    }

    // Each draw finds a subject, and between them the draws reach every tier from 2 to 7.
    std::set<int> tiers;
    for (int seed = 1; seed <= 200; ++seed)
    {
        RandomStreams::Get().simulation.SetSeed(seed);
        Research().Begin();
        ASSERT_EQ(Research().GetExtraBuildList().GetCount(), 1) << "seed " << seed;
        tiers.insert(Research().GetExtraBuildList().Front()->GetIResearchSubject()->GetTier());
    }
    EXPECT_THAT(tiers, ElementsAre(2, 3, 4, 5, 6, 7));

    // A subject of tier 2, whose prerequisites lie in the tiers done, is bought as soon as it is drawn.
    for (int seed = 1; Research().GetExtraBuildList().Front()->GetIResearchSubject()->GetTier() != 2; ++seed)
    {
        RandomStreams::Get().simulation.SetSeed(seed);
        Research().Begin();
    }
    Entity& drawn = *Research().GetExtraBuildList().Front();
    const float spent = GetAI(0).GetBuildAI().GetSpending(BuildSpendingKind::Research);
    EXPECT_TRUE(Research().Update());
    EXPECT_EQ(drawn.GetIResearchSubject()->GetQueuedLevels(), 1);
    EXPECT_GT(GetAI(0).GetBuildAI().GetSpending(BuildSpendingKind::Research), spent);
}

TEST_F(BuildResearchAITest, ATierBeyondTheLabTableAsksForTheLabsOfTheNearestTierInIt)
{
    // Tier t needs tierLabCount-t labs, for t from 0 (1 lab) to 7 (10 labs).
    Entity& weapons = Subject(u"ResearchTechCombatWeapons");
    int& tier = const_cast<IResearchSubjectDefinition&>(weapons.GetIResearchSubject()->GetDefinition()).tier;
    Entity& player = GetPlayer(0).GetEntity();
    AddLabs(1);
    tier = -3;
    EXPECT_EQ(BuildResearchAI::GetFieldLackingLabs(weapons, player), ResearchField::Invalid);
    tier = 12;
    EXPECT_EQ(BuildResearchAI::GetFieldLackingLabs(weapons, player), ResearchField::Combat);
    EXPECT_EQ(Research().TryBuySubject(weapons), BuildResearchAI::PurchaseStatus::NeedMoreLabs);
    AddLabs(9);
    EXPECT_EQ(BuildResearchAI::GetFieldLackingLabs(weapons, player), ResearchField::Invalid);
}

TEST_F(BuildResearchAITest, AListHalfBoughtIsSavedAndEntriesOfNoSubjectOfThePlayerAreDroppedAfterLoading)
{
    // A saved list can name another player's subject or an entity that is no longer there: neither survives.
    Entity& hangars = Subject(u"ResearchTechFleetHangars");
    Entity& foreign = *GetPlayer(1).GetResearch().FindResearchSubject(EntityDefName(u"ResearchTechCombatWeapons"));
    EntityList saved = {&hangars, &foreign, &GetEnemyPlanet()};
    const std::string text = WriteToText([&](Fields& fields) {
        bool skipped = true;
        EntityList none;
        fields("stateSkipped", skipped);
        fields("priorityBuildList", ArchivableEntityPtrList(saved, EntityKinds::any));
        fields("extraBuildList", ArchivableEntityPtrList(none, EntityKinds::any));
    });
    {
        UIDMap identifiers;
        identifiers.Register(hangars, hangars.GetID());
        identifiers.Register(foreign, foreign.GetID());
        ReadFromText(text, Research());
        identifiers.ResolveFixups();
    }
    // The entity that is gone leaves the list as its reference is resolved.
    ASSERT_EQ(Research().GetPriorityBuildList().GetCount(), 2);
    Research().RestoreAfterLoad();
    EXPECT_THAT(Names(Research().GetPriorityBuildList()), ElementsAre("ResearchTechFleetHangars"));
    EXPECT_TRUE(Research().IsStateSkipped());

    WantCarrier();
    AddLabs(1);
    Research().Refresh();
    ASSERT_THAT(Names(Research().GetPriorityBuildList()),
                ElementsAre("ResearchTechFleetLogistics", "ResearchTechFleetHangars"));
    // Enough for the logistics only: the hangars wait at the head of the list, and the planner keeps the turn.
    PlayerEconomy& economy = GetPlayer(0).GetEconomy();
    const Price logistics = Subject(u"ResearchTechFleetLogistics").GetIResearchSubject()->GetNextLevelPrice(false);
    for (ResourceType resource : {ResourceType::Credits, ResourceType::Metal, ResourceType::Crystal})
        economy.AddResource(resource, logistics.GetAmount(resource) - economy.GetResource(resource));
    EXPECT_FALSE(Research().Update());
    ASSERT_THAT(Names(Research().GetPriorityBuildList()), ElementsAre("ResearchTechFleetHangars"));
    Research().SetStateSkipped(true);

    ExpectSaveRuleHolds(ArchiveType::Text, 200);
    EXPECT_THAT(Names(Research().GetPriorityBuildList()), ElementsAre("ResearchTechFleetHangars"));
    EXPECT_TRUE(Research().IsStateSkipped());
}

} // namespace
} // namespace Velk
