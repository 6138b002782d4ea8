#include "engine/foundation/math/RandomStream.h"
#include "engine/foundation/math/RandomStreams.h"
#include "game/ai/PlayerAISharedDef.h"
#include "game/ai/build/BuildAI.h"
#include "game/ai/player/PlayerAI.h"
#include "game/entity/Entity.h"
#include "game/galaxy/Galaxy.h"
#include "game/planets/IPlanet.h"
#include "game/planets/upgrades/PlanetUpgrade.h"
#include "game/player/IPlayer.h"
#include "game/rules/constants/GameplayConstantsSystem.h"
#include "tests/support/ComputerPlayersTest.h"

#include <gmock/gmock.h>

#include <functional>

// The planet-upgrade planner of player 0, whose one new Terran planet pays no tax yet: its upkeep makes its income
// negative. Its home stage costs 2400 credits, 300 metal and 200 crystal.

namespace Velk
{
namespace
{

using testing::ElementsAre;
using enum PlanetUpgradePathType;

class BuildPlanetUpgradesAITest : public ComputerPlayersTest
{
protected:
    BuildPlanetUpgradesAITest()
    {
        Entity& star = CreateStar({});
        home = &CreatePlanet(star, {100000.0f, 0.0f, 0.0f}, 0);
    }

    BuildPlanetUpgradesAI& Planner() { return GetAI(0).GetBuildAI().GetPlanetUpgradesPlanner(); }

    /// How many draws of the simulation stream the call takes; -1 for more than 100.
    static int CountDraws(const std::function<void()>& call)
    {
        RandomStream before = RandomStreams::Get().simulation;
        call();
        for (int draws = 0; draws <= 100; ++draws, before.GetFloat())
            if (before == RandomStreams::Get().simulation)
                return draws;
        return -1;
    }

    Entity* home = nullptr;
};

TEST_F(BuildPlanetUpgradesAITest, APlayerWithoutAHomeWantsItFirstAndBuysIt)
{
    // Population is found first, for the planet's tax debt, and then put aside for the home.
    Planner().Refresh();
    EXPECT_THAT(Planner().GetPriorityList(), ElementsAre(Home));

    PlayerEconomy& economy = GetPlayer(0).GetEconomy();
    for (ResourceType resource : {ResourceType::Credits, ResourceType::Metal, ResourceType::Crystal})
        economy.AddResource(resource, 3000.0f);
    Planner().Update();
    EXPECT_TRUE(Planner().GetPriorityList().IsEmpty());
    EXPECT_EQ(home->GetIPlanet()->GetUpgrade().GetPath(Home).GetQueuedStageCount(false), 1);
    EXPECT_EQ(GetAI(0).GetBuildAI().GetSpending(BuildSpendingKind::PlanetUpgrade), 2400.0f);
    EXPECT_EQ(economy.GetResource(ResourceType::Credits), 600.0f);
}

TEST_F(BuildPlanetUpgradesAITest, OnlyANewFirstItemClearsTheFlagAndAnEmptyListCountsAsPopulation)
{
    GetPlayer(0).SetHomePlanet(home);
    Planner().SetStateSkipped(true);
    Planner().Refresh();
    ASSERT_THAT(Planner().GetPriorityList(), ElementsAre(Population));
    EXPECT_TRUE(Planner().IsStateSkipped()) << "from empty to Population";
    EXPECT_FALSE(Planner().WantsTurn());

    GetPlayer(0).SetHomePlanet(nullptr);
    Planner().Refresh();
    ASSERT_THAT(Planner().GetPriorityList(), ElementsAre(Home));
    EXPECT_FALSE(Planner().IsStateSkipped());
    EXPECT_TRUE(Planner().WantsTurn());
}

TEST_F(BuildPlanetUpgradesAITest, WithoutMoneyTheFirstItemWaitsAndKeepsTheTurn)
{
    Planner().Refresh();
    EXPECT_FALSE(Planner().Update());
    EXPECT_THAT(Planner().GetPriorityList(), ElementsAre(Home));
    EXPECT_EQ(home->GetIPlanet()->GetUpgrade().GetPath(Home).GetQueuedStageCount(false), 0);
}

TEST_F(BuildPlanetUpgradesAITest, EachShuffleOfOnePlanetTakesADrawAndAnEmptyPickNone)
{
    // The priority list: each of the six path types shuffles its one candidate, and the infrastructure's pick among
    // bombed planets finds none to draw from.
    EXPECT_EQ(CountDraws([&] { Planner().Refresh(); }), 6);
    EXPECT_THAT(Planner().GetPriorityList(), ElementsAre(Home));

    // The optional list, with nothing of priority yet: as many shuffles as the style's attempts, and then the list's
    // own shuffle, of one item too.
    auto& weights = GameplayConstantsSystem::Get().playerAISharedDef.tables[GetAI(0).GetAIStyle()];
    weights[PlayerAISharedDef::BuildKind::UpgradePlanetPopulation] = 0;
    weights[PlayerAISharedDef::BuildKind::UpgradePlanetArtifactLevel] = 2;
    weights[PlayerAISharedDef::BuildKind::UpgradePlanetInfrastructure] = 3;
    BuildPlanetUpgradesAI fresh(GetPlayer(0).GetEntity());
    EXPECT_EQ(CountDraws([&] { fresh.Begin(); }), 0 + 1 + 1 + 1 + 2 + 3);
    EXPECT_TRUE(fresh.GetOptionalList().IsEmpty()) << "no attempt at the population";
    weights[PlayerAISharedDef::BuildKind::UpgradePlanetPopulation] = 2;
    EXPECT_EQ(CountDraws([&] { fresh.Begin(); }), 2 + 1 + 1 + 1 + 2 + 3 + 1);
    EXPECT_THAT(fresh.GetOptionalList(), ElementsAre(Population)) << "found twice, listed once";
}

} // namespace
} // namespace Velk
