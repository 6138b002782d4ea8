#include "engine/foundation/coordinates/GalaxyBasis.h"
#include "engine/foundation/math/RandomStreams.h"
#include "game/ai/build/BuildAI.h"
#include "game/ai/player/PlayerAI.h"
#include "game/entity/Entity.h"
#include "game/entity/EntityDef.h"
#include "game/entity/EntitySystem.h"
#include "game/entity/ISpatial.h"
#include "game/galaxy/Galaxy.h"
#include "game/galaxy/systems/PlayerSystem.h"
#include "game/planets/IOrbitBody.h"
#include "game/planets/IPlanet.h"
#include "game/planets/modules/IPlanetModule.h"
#include "game/planets/modules/IPlanetModuleDefinition.h"
#include "game/planets/modules/PlanetModules.h"
#include "game/planets/upgrades/PlanetUpgrade.h"
#include "game/player/IPlayer.h"
#include "game/player/research/IResearchSubject.h"
#include "game/rules/constants/GameplayConstantsSystem.h"
#include "tests/support/ArchiveHelpers.h"
#include "tests/support/ComputerPlayersTest.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

// The module planners of player 0, a Hard computer player of the style Aggressive whose one Terran planet has 10
// civilian slots, two metal asteroids, one crystal asteroid and a constructor. Its race lists one module of each role.

namespace Velk
{
namespace
{

using testing::ElementsAre;
using enum PlanetModuleRoleType;

const std::string frigateFactory = "PlanetModuleTechFrigateFactory";             ///< 4 slots, 600 credits.
const std::string capitalShipFactory = "PlanetModuleTechCapitalShipFactory";     ///< 6 slots, 1000 credits.
const std::string metalExtractor = "PLANETMODULE_TECHORBITALMETALEXTRACTOR";     ///< 200 credits.
const std::string crystalExtractor = "PLANETMODULE_TECHORBITALCRYSTALEXTRACTOR"; ///< 200 credits.
const std::string cultureCentre = "PlanetModuleTechCultureCenter";               ///< 3 slots.

std::string NameOf(Entity& entity)
{
    std::string name;
    for (char16_t letter : entity.GetDefinition().GetName().GetName())
        name += char(letter);
    return name;
}

std::vector<Entity*> Entries(const EntityList& list)
{
    return {list.begin(), list.end()};
}

std::vector<std::string> Names(const EntityList& list)
{
    std::vector<std::string> names;
    for (Entity* entry : list)
        names.push_back(NameOf(*entry));
    return names;
}

class BuildPlanetModulesAITest : public ComputerPlayersTest
{
protected:
    BuildPlanetModulesAITest()
    {
        star = &CreateStar({});
        home = &CreatePlanet(*star, {100000.0f, 0.0f, 0.0f}, 0);
        home->GetIPlanet()->InitResources(RandomStreams::Get().simulation);
        GetPlayer(0).GetResearch().CreateSubjects();
        GetGalaxy().FlushAddedEntities();
        home->GetIOrbitBody()->SetInitialRotation(home->GetISpatial()->GetBasis().rotation);
        GetGalaxy().GetPlayerSystem().SetSlotAIDifficulty(0, PlayerAIDifficulty::Hard);
        Entity& constructor = CreateShipAt("FrigateTechConstructor", *home, 0);
        Modules().AddModuleConstructor(constructor);
    }

    BuildAI& Build() { return GetAI(0).GetBuildAI(); }
    BuildPlanetModulesAI& Planner(BuildPlanetModulesType type) { return Build().GetModulePlanner(type); }
    PlanetModules& Modules() { return home->GetIPlanet()->GetModules(); }
    PlanetUpgradePath& PathOf(PlanetUpgradePathType type) { return home->GetIPlanet()->GetUpgrade().GetPath(type); }

    /// The research that the carrier, one of the ship planner's picks for a first capital ship, needs: with it the
    /// research planner has nothing of priority and passes the turn on at once.
    void CompleteCarrierResearch()
    {
        PlayerResearch& research = GetPlayer(0).GetResearch();
        for (const char16_t* name : {u"ResearchTechFleetLogistics", u"ResearchTechFleetHangars"})
        {
            IResearchSubject& subject = *research.FindResearchSubject(EntityDefName(name))->GetIResearchSubject();
            subject.QueueLevelUpgrade();
            subject.CompleteLevelUpgrade();
        }
        research.RecalculateModifiers(false);
        research.RecalculateModifiers(true);
    }

    void SetStock(float credits, float metal, float crystal)
    {
        PlayerEconomy& economy = GetPlayer(0).GetEconomy();
        economy.AddResource(ResourceType::Credits, credits - economy.GetResource(ResourceType::Credits));
        economy.AddResource(ResourceType::Metal, metal - economy.GetResource(ResourceType::Metal));
        economy.AddResource(ResourceType::Crystal, crystal - economy.GetResource(ResourceType::Crystal));
    }

    /// Finished at once where the position search puts it.
    void BuildForced(const std::string& name)
    {
        const EntityDefName definition{std::u16string(name.begin(), name.end())};
        GalaxyPosition position;
        ASSERT_TRUE(Modules().FindModulePosition(position, RandomStreams::Get().simulation, definition));
        ASSERT_NE(Modules().BuildModule(position, nullptr, definition, true, false), nullptr);
        GetGalaxy().FlushAddedEntities();
    }

    /// The computer player's updates come every 1000 ticks, and a Hard player spends at each.
    void RunUpdates(int count) { RunTicks(1000 * count); }

    float DistanceFromPlanet(Entity& entity)
    {
        return GalaxyPosition::GetVectorToAbsolute(home->GetISpatial()->GetBasis().position,
                                                   entity.GetISpatial()->GetBasis().position)
            .GetLength();
    }

    Entity* star = nullptr;
    Entity* home = nullptr;
};

TEST_F(BuildPlanetModulesAITest, AHardPlayerFromOnePlanetBuysItsHomeThenItsFactoriesAndExtractorsInOrder)
{
    CompleteCarrierResearch();
    SetStock(20000.0f, 5000.0f, 5000.0f);
    GetAI(0).SetPlayerAIControlActive(true);

    // Without a home planet the upgrade planner holds the turn: first the home stage (2400 credits), then, on the
    // next update, the population stage (450) that the planet's tax debt asks for.
    RunUpdates(1);
    EXPECT_EQ(PathOf(PlanetUpgradePathType::Home).GetQueuedStageCount(false), 1);
    EXPECT_EQ(Build().GetSpending(BuildSpendingKind::PlanetUpgrade), 2400.0f);
    EXPECT_THAT(Names(Planner(BuildPlanetModulesType::Civilian).GetPriorityBuildList()),
                ElementsAre(frigateFactory, capitalShipFactory, metalExtractor, crystalExtractor));
    RunUpdates(1);
    EXPECT_EQ(PathOf(PlanetUpgradePathType::Population).GetQueuedStageCount(false), 1);
    EXPECT_EQ(Build().GetSpending(BuildSpendingKind::PlanetUpgrade), 2850.0f);

    // The home stage takes 90 s; then the turn goes round: ships, research, the research labs (which pass it on
    // while the civilian planner wants it), and the civilian planner, which buys its whole priority list at once.
    ASSERT_TRUE(RunUntil([&] { return GetPlayer(0).GetHomePlanet() == home; }, 10000));
    EXPECT_TRUE(Modules().GetAllModules().IsEmpty());
    ASSERT_TRUE(RunUntil([&] { return !Modules().GetAllModules().IsEmpty(); }, 10000));
    EXPECT_THAT(Names(Modules().GetAllModules()),
                ElementsAre(frigateFactory, capitalShipFactory, metalExtractor, crystalExtractor));
    EXPECT_EQ(Build().GetSpending(BuildSpendingKind::PlanetModuleLogistics), 2000.0f);
    EXPECT_EQ(Build().GetSpending(BuildSpendingKind::PlanetModuleTactical), 0.0f);

    // The frigate factory stands on the ring; the capital-ship factory, anchored at it, beside it; the extractors
    // on their asteroids.
    std::vector<Entity*> built(Modules().GetAllModules().begin(), Modules().GetAllModules().end());
    EXPECT_LE(DistanceFromPlanet(*built[0]), Modules().GetModuleRingRadius());
    const float apart = GalaxyPosition::GetVectorToAbsolute(built[0]->GetISpatial()->GetBasis().position,
                                                            built[1]->GetISpatial()->GetBasis().position)
                            .GetLength();
    EXPECT_LT(apart, 0.5f * DistanceFromPlanet(*built[0]));
    for (Entity* extractor : {built[2], built[3]})
        EXPECT_THAT(Entries(home->GetIPlanet()->GetResources().GetResourceAsteroids()),
                    testing::Contains(extractor->GetIPlanetModule()->GetResourceAsteroid()));
}

TEST_F(BuildPlanetModulesAITest, ARunFromTheStartAndItsRerunsGiveEqualChecksums)
{
    CompleteCarrierResearch();
    SetStock(20000.0f, 5000.0f, 5000.0f);
    GetPlayer(0).SetHomePlanet(home);
    GetAI(0).SetPlayerAIControlActive(true);
    // Before the first update no planner holds the turn, so the loads and the unbroken run agree throughout: the
    // turn reaches the civilian planner on the fourth update, which buys on the fifth.
    ExpectSaveRuleHolds(ArchiveType::Binary, 5100);
    Entity* loaded = GetPlayer(0).GetOwnedPlanets().Front();
    EXPECT_EQ(loaded->GetIPlanet()->GetModules().GetAllModules().GetCount(), 4) << "the factories and extractors";
}

TEST_F(BuildPlanetModulesAITest, MoneyKeepsTheTurnWhileMissingSlotsPassItOnAndNameThePlanet)
{
    BuildPlanetModulesAI& civilian = Planner(BuildPlanetModulesType::Civilian);
    civilian.Refresh();
    ASSERT_THAT(Names(civilian.GetPriorityBuildList()),
                ElementsAre(frigateFactory, capitalShipFactory, metalExtractor, crystalExtractor));

    // Enough for the frigate factory alone: the capital-ship factory waits at the head of the list.
    SetStock(700.0f, 100.0f, 50.0f);
    EXPECT_FALSE(civilian.Update());
    EXPECT_THAT(Names(Modules().GetAllModules()), ElementsAre(frigateFactory));
    EXPECT_THAT(Names(civilian.GetPriorityBuildList()),
                ElementsAre(capitalShipFactory, metalExtractor, crystalExtractor));
    EXPECT_EQ(civilian.GetPlanetToUpgrade(), nullptr);

    // With a culture centre finished, the unstarted frigate factory's 4 slots leave 3 of 10 for the capital-ship
    // factory's 6: the slot test of the list passes, the placement refuses, and the planet is named.
    BuildForced(cultureCentre);
    SetStock(5000.0f, 1000.0f, 1000.0f);
    EXPECT_TRUE(civilian.Update());
    EXPECT_EQ(civilian.GetPlanetToUpgrade(), home);
    EXPECT_THAT(Names(civilian.GetPriorityBuildList()),
                ElementsAre(capitalShipFactory, metalExtractor, crystalExtractor));
}

TEST_F(BuildPlanetModulesAITest, ASavedNameOfNoModuleIsDroppedAndABuildTypeOfNoNameIsReported)
{
    BuildPlanetModulesAI& civilian = Planner(BuildPlanetModulesType::Civilian);
    civilian.Refresh();
    ASSERT_THAT(Names(civilian.GetPriorityBuildList()),
                ElementsAre(frigateFactory, capitalShipFactory, metalExtractor, crystalExtractor));
    std::string text = WriteToText(civilian);
    auto replace = [&text](const std::string& from, const std::string& to) {
        const size_t at = text.find(from);
        ASSERT_NE(at, std::string::npos) << from;
        text.replace(at, from.size(), to);
    };
    replace(capitalShipFactory, "PlanetModuleOfNoRace");
    replace("buildType \"Civilian\"", "buildType \"Logistics\"");

    BuildPlanetModulesAI loaded(GetPlayer(0).GetEntity(), BuildPlanetModulesType::Research);
    ReadFromText(text, loaded);
    EXPECT_THAT(Names(loaded.GetPriorityBuildList()), ElementsAre(frigateFactory, metalExtractor, crystalExtractor));
    EXPECT_EQ(loaded.GetBuildType(), BuildPlanetModulesType::Invalid);
    EXPECT_THAT(TakeErrors(), ElementsAre("Entity Ref not found: PlanetModuleOfNoRace\n",
                                          "Failed to convert 'Logistics' to an enum value.\n"));
}

TEST_F(BuildPlanetModulesAITest, LabsFollowTheStyleAndTacticalModulesNeedWarshipsAndAThreat)
{
    // Aggressive: one lab, of either field since neither has any (0 is at most 0 times 1.5 or 2).
    BuildPlanetModulesAI& labs = Planner(BuildPlanetModulesType::Research);
    labs.Begin();
    ASSERT_EQ(labs.GetExtraBuildList().GetCount(), 1);
    const PlanetModuleRoleType role = labs.GetExtraBuildList().Front()->GetIPlanetModule()->GetDefinition().roleType;
    EXPECT_TRUE(role == ResearchCombat || role == ResearchNonCombat);
    EXPECT_TRUE(labs.GetPriorityBuildList().IsEmpty()) << "the research planner asks for no labs";

    // The style Research takes three.
    GameplayConstantsSystem::Get()
        .playerAISharedDef.tables[PlayerAIStyle::Aggressive][PlayerAISharedDef::BuildKind::BuildModuleResearch] = 3;
    labs.Begin();
    EXPECT_EQ(labs.GetExtraBuildList().GetCount(), 3);

    // No warship, no tactical module; a warship and an enemy next door bring one, never a cannon.
    BuildPlanetModulesAI& defense = Planner(BuildPlanetModulesType::Defense);
    defense.Refresh();
    defense.Begin();
    EXPECT_TRUE(defense.GetPriorityBuildList().IsEmpty());
    EXPECT_TRUE(defense.GetExtraBuildList().IsEmpty());
    CreateShipAt("CapitalShipTechBattleship", *home, 0);
    Link(*home, CreatePlanet(*star, {0.0f, 0.0f, 100000.0f}, 1));
    defense.Begin();
    ASSERT_EQ(defense.GetExtraBuildList().GetCount(), 1);
    const IPlanetModuleDefinition& tactical = defense.GetExtraBuildList().Front()->GetIPlanetModule()->GetDefinition();
    EXPECT_EQ(tactical.slotType, PlanetUpgradeSlotType::Tactical);
    EXPECT_NE(tactical.roleType, Cannon);
}

TEST_F(BuildPlanetModulesAITest, TheSaveRuleHoldsWithAModulePlanHalfDone)
{
    BuildForced(cultureCentre);
    BuildPlanetModulesAI& civilian = Planner(BuildPlanetModulesType::Civilian);
    civilian.Refresh();
    SetStock(5000.0f, 1000.0f, 1000.0f);
    ASSERT_TRUE(civilian.Update());
    ASSERT_EQ(civilian.GetPlanetToUpgrade(), home);
    const std::uint32_t sum = civilian.GetCheckSum();
    civilian.SetStateSkipped(true);
    EXPECT_EQ(civilian.GetCheckSum(), sum + 1);

    // The turn is not saved: a load hands it to the ships planner first, so only the loads are compared.
    GetAI(0).SetPlayerAIControlActive(true);
    RunUpdates(2);
    ExpectSaveRuleHolds(ArchiveType::Binary, 3000, false);
}

} // namespace
} // namespace Velk
