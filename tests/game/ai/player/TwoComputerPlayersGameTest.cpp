#include "engine/foundation/math/RandomStreams.h"
#include "engine/foundation/text/Utf.h"
#include "game/ai/build/BuildAI.h"
#include "game/ai/build/BuildBountyAI.h"
#include "game/ai/build/BuildPlanetModulesAI.h"
#include "game/ai/build/BuildShipsAI.h"
#include "game/ai/diplomacy/PlayerDiplomacyAI.h"
#include "game/ai/player/PlayerAI.h"
#include "game/entity/Entity.h"
#include "game/entity/EntityDef.h"
#include "game/entity/IName.h"
#include "game/galaxy/Galaxy.h"
#include "game/galaxy/pirates/PirateRaidSystem.h"
#include "game/galaxy/scenarios/GalaxySetup.h"
#include "game/galaxy/systems/PlayerSystem.h"
#include "game/planets/IPlanet.h"
#include "game/planets/modules/IPlanetModule.h"
#include "game/planets/modules/IPlanetModuleDefinition.h"
#include "game/planets/shipyard/PlanetCapitalShipManagement.h"
#include "game/player/IPlayer.h"
#include "game/player/economy/PlayerEconomy.h"
#include "game/player/research/IResearchSubject.h"
#include "game/player/research/PlayerResearch.h"
#include "game/player/setup/PlayerSetup.h"
#include "game/rules/GameClock.h"
#include "game/rules/constants/GameplayConstantsSystem.h"
#include "game/units/missions/IMission.h"
#include "game/units/missions/IMissionAttackPlanet.h"
#include "tests/support/GalaxyTest.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

// Two Hard computer players of the style Aggressive and the Tech race, on the fixed map for two: each starts from its
// home planet with a frigate factory, a light frigate, 3000 credits, 800 metal and 300 crystal. They bid bounty in
// steps of 100, the step that the game takes from the bounty controls of the game's data.

namespace Velk
{
namespace
{

using testing::ElementsAre;

/// The planners in the order in which the build AI hands the turn round.
enum class Planner
{
    None = -1,
    Ships,
    Research,
    Labs,
    Civilian,
    Defense,
    Upgrades,
    Bounty,
    Count
};

Planner NextPlanner(Planner planner)
{
    return planner == Planner::Bounty || planner == Planner::None ? Planner::Ships : Planner(int(planner) + 1);
}

std::string NameOf(const Entity& entity)
{
    return ToUtf8(entity.GetDefinition().GetName().GetName());
}

/// The planner that buys a module of that definition.
Planner BuyerOfModule(const IPlanetModuleDefinition& module)
{
    if (module.roleType == PlanetModuleRoleType::ResearchCombat ||
        module.roleType == PlanetModuleRoleType::ResearchNonCombat)
        return Planner::Labs;
    return module.slotType == PlanetUpgradeSlotType::Tactical ? Planner::Defense : Planner::Civilian;
}

/// One purchase or new mission, with the planner or the step of the computer player that made it.
struct Deed
{
    Planner by = Planner::None; ///< None for a mission.
    std::string what;
};

/// One spending pass of a computer player: the planner that acted in it, whether that planner passed the turn on, the
/// planner that holds it afterwards, and what the player did in that tick. The planner that acts is the one that held
/// the turn as the pass began, unless the bounty planner wanted the turn then, against a pirate raid announced
/// against the player, and took it out of order.
struct PlayerUpdate
{
    int tick = 0;
    Planner actor = Planner::None;
    bool passed = false;
    Planner holder = Planner::None;
    std::vector<Deed> deeds;
    std::vector<std::string> shipPlan; ///< The ship planner's priority list afterwards.
    int exploreMissions = 0;
    int ownedPlanets = 0;
    float bid = 0.0f;           ///< Bounty placed on the other player.
    float bountyOnOther = 0.0f; ///< Afterwards, from both players.
    int raidTarget = -1;        ///< The pirates' target player afterwards, -1 for none.
};

/// What the two players do, seen after every tick: their spending passes, with what was bought and which missions
/// began in them, and any deed that came at another time.
class GameRecord
{
public:
    explicit GameRecord(Galaxy& galaxy) : galaxy(galaxy)
    {
        for (int index = 0; index < 2; ++index)
            Look(index, true);
    }

    void LookAfterTick()
    {
        for (int index = 0; index < 2; ++index)
            Look(index, false);
    }

    std::array<std::vector<PlayerUpdate>, 2> updates;
    std::vector<std::string> deedsOutsideUpdates;
    std::array<std::vector<std::string>, 2> colonies;        ///< Planets gained after the start, in order.
    std::array<std::vector<std::string>, 2> colonizeTargets; ///< Targets of Colonize missions, in order of creation.
    std::vector<std::uint32_t> checksums;                    ///< After every tick in which a player spent.

private:
    IPlayer& GetPlayer(int index) { return *galaxy.GetPlayerSystem().GetNormalPlayer(index)->GetIPlayer(); }

    static Planner Find(const BuildAI& build, const BuildAIUpdater* planner)
    {
        const BuildAI::PlannerList planners = build.GetPlannersInTurnOrder();
        const auto found = std::find(planners.begin(), planners.end(), planner);
        return found == planners.end() ? Planner::None : Planner(found - planners.begin());
    }

    void Look(int index, bool isStart)
    {
        IPlayer& player = GetPlayer(index);
        BuildAI& build = player.GetAI().GetBuildAI();
        std::vector<Deed> deeds = CollectDeeds(index, player, isStart);
        const bool bountyWantedTurn = std::exchange(bountyWantsTurn[index], build.GetBountyPlanner().WantsTurn());
        if (isStart)
        {
            lastPass[index] = build.GetLastTimeUpdated();
            holder[index] = Find(build, build.GetCurrentPlanner());
            return;
        }
        if (build.GetLastTimeUpdated() == lastPass[index])
        {
            for (const Deed& deed : deeds)
                deedsOutsideUpdates.push_back(std::to_string(index) + " " + deed.what);
            return;
        }
        lastPass[index] = build.GetLastTimeUpdated();

        PlayerUpdate& update = updates[index].emplace_back();
        update.tick = GameClock::Get().GetTick();
        update.actor = bountyWantedTurn ? Planner::Bounty : holder[index];
        update.holder = holder[index] = Find(build, build.GetCurrentPlanner());
        if (update.actor != Planner::None)
            update.passed = build.GetPlannersInTurnOrder()[int(update.actor)]->IsStateSkipped();
        const float spent = build.GetSpending(BuildSpendingKind::Bounty);
        update.bid = float(double(spent) - std::exchange(bountySpent[index], spent));
        if (update.bid != 0.0f)
            deeds.push_back({Planner::Bounty, "Bounty"});
        update.bountyOnOther = galaxy.GetPlayerSystem().GetTotalBountyOnPlayer(1 - index, false);
        Entity* target = galaxy.GetPirateRaidSystem().GetTargetPlayer();
        update.raidTarget = target ? target->GetIPlayer()->GetIndex() : -1;
        update.deeds = std::move(deeds);
        for (const Entity* ship : build.GetShipsPlanner().GetPriorityBuildList())
            update.shipPlan.push_back(NameOf(*ship));
        EntityList explorers;
        player.GetAI().GetMissionManagement().CollectMissionsOfType(explorers, MissionType::Explore);
        update.exploreMissions = explorers.GetCount();
        update.ownedPlanets = player.GetOwnedPlanets().GetCount();
        checksums.push_back(galaxy.GetCheckSum(true));
    }

    /// What is new since the last look: missions, ships queued, modules, research levels queued, planets gained.
    std::vector<Deed> CollectDeeds(int index, IPlayer& player, bool isStart)
    {
        std::vector<Deed> deeds;
        for (Entity* mission : player.GetAI().GetMissionManagement().GetMissions())
        {
            if (!seen.insert(mission->GetID()).second)
                continue;
            Entity* target = mission->GetIMission()->GetTarget();
            const std::string targetName = target && target->GetIName() ? ToUtf8(target->GetIName()->GetName()) : "";
            std::string what = NameOf(*mission);
            if (const IMissionAttackPlanet* attack = mission->GetIMissionAttackPlanet())
                what += " " + std::string(EnumName(attack->GetAttackType()));
            if (GetMissionType(mission) == MissionType::Colonize)
                colonizeTargets[index].push_back(targetName);
            deeds.push_back({Planner::None, what + (targetName.empty() ? "" : " " + targetName)});
        }
        for (Entity* planet : player.GetOwnedPlanets())
        {
            if (owned[index].insert(planet->GetID()).second && !isStart)
                colonies[index].push_back(ToUtf8(planet->GetIName()->GetName()));
            const auto& requests = planet->GetIPlanet()->GetShipManagement().GetShipRequests();
            int& known = queued[planet->GetID()];
            int position = 0;
            for (const auto& request : requests)
                if (position++ >= known)
                    deeds.push_back({Planner::Ships, ToUtf8(request.IsCapitalShip() ? request.capitalShipType.GetName()
                                                                                    : request.frigateType.GetName())});
            known = requests.GetCount();
        }
        for (Entity* module : player.GetOwnedPlanetModules())
            if (seen.insert(module->GetID()).second && !isStart)
                deeds.push_back({BuyerOfModule(module->GetIPlanetModule()->GetDefinition()), NameOf(*module)});
        for (Entity* subject : player.GetResearch().GetSubjects())
        {
            const IResearchSubject& research = *subject->GetIResearchSubject();
            const int level = research.GetCurrentLevel() + research.GetQueuedLevels();
            const auto [entry, isNew] = levels.insert({subject->GetID(), level});
            if (!isNew && level > entry->second)
                deeds.push_back({Planner::Research, NameOf(*subject)});
            entry->second = std::max(entry->second, level);
        }
        return deeds;
    }

    Galaxy& galaxy;
    std::array<float, 2> lastPass{};
    std::array<Planner, 2> holder{Planner::None, Planner::None};
    std::array<bool, 2> bountyWantsTurn{}; ///< As the last look saw it, so as the next pass begins.
    std::array<float, 2> bountySpent{};
    std::set<int> seen;
    std::array<std::set<int>, 2> owned;
    std::map<int, int> queued;
    std::map<int, int> levels;
};

class TwoComputerPlayersGameTest : public GalaxyTest
{
protected:
    TwoComputerPlayersGameTest()
    {
        LoadNewGameData();
        GameplayConstantsSystem::Get().bountyStep = bountyStep;
        Generate();
    }

    void Generate()
    {
        PlayerSetup lobby;
        int team = 0;
        for (PlayerSetupSlot& slot : lobby.slots)
        {
            slot.actualRace = EntityDefName(u"PlayerTech");
            slot.teamIndex = team++;
        }
        for (PlayerSetupSlot* seat : {&lobby.slots[0], &lobby.slots[1]})
        {
            seat->status = PlayerSetupSlotStatus::AI;
            seat->aiDifficulty = PlayerAIDifficulty::Hard;
            seat->aiStyle = PlayerAIStyle::Aggressive;
        }
        GalaxySetup setup;
        setup.scenarioFileName = u"Crossing";
        setup.scenarioFileLocation = GalaxyScenarioFileLocation::BuiltInSmall;
        GetGalaxy().Clear();
        GameClock::Get().Reset();
        RandomStreams::Get().simulation.SetSeed(seed);
        GetGalaxy().GetPlayerSystem().SetActivePlayerFromSetup(lobby);
        GetGalaxy().StartNewGame(setup);
    }

    GameRecord Play(int ticks)
    {
        GameRecord record(GetGalaxy());
        for (int tick = 0; tick < ticks; ++tick)
        {
            RunTicks(1);
            record.LookAfterTick();
        }
        return record;
    }

    IPlayer& GetPlayer(int index) { return *GetGalaxy().GetPlayerSystem().GetNormalPlayer(index)->GetIPlayer(); }

    static constexpr int seed = 5;
    static constexpr float bountyStep = 100.0f;
    /// Ticks: long enough for each player to settle its first colony.
    static constexpr int colonyTicks = 120000;
    static constexpr int rerunTicks = 20000;
};

std::vector<std::string> WhatOf(const std::vector<Deed>& deeds)
{
    std::vector<std::string> names;
    for (const Deed& deed : deeds)
        names.push_back(deed.what);
    return names;
}

TEST_F(TwoComputerPlayersGameTest, EachPlayerOpensAsThePlannersOrderAndEveryPurchaseIsThatOfThePlannerWithTheTurn)
{
    const GameRecord record = Play(colonyTicks);
    for (int index = 0; index < 2; ++index)
    {
        SCOPED_TRACE(index);
        const std::vector<PlayerUpdate>& updates = record.updates[index];
        ASSERT_GE(updates.size(), 8u);

        // The first update: one planet owned asks for two explore missions; no planner held the turn, so the pass
        // buys nothing and hands the turn to the ships. Their list: a capital ship, for the player has none; a scout
        // for each explore mission with nobody on it; one colony frigate, as the player owns fewer than 4 planets.
        const PlayerUpdate& first = updates[0];
        EXPECT_THAT(WhatOf(first.deeds), ElementsAre("MissionExplore", "MissionExplore"));
        EXPECT_EQ(first.actor, Planner::None);
        EXPECT_EQ(first.holder, Planner::Ships);
        ASSERT_EQ(first.shipPlan.size(), 4u);
        EXPECT_TRUE(first.shipPlan[0].starts_with("CapitalShipTech")) << first.shipPlan[0];
        EXPECT_THAT(std::vector(first.shipPlan.begin() + 1, first.shipPlan.end()),
                    ElementsAre("FrigateTechScout", "FrigateTechScout", "FrigateTechColony"));

        // A Hard player spends at every update, each 1000 ticks. With the money of the start, every planner finishes
        // in its own turn, so the first round takes one update each, in turn order.
        const Planner round[] = {Planner::None,     Planner::Ships,   Planner::Research, Planner::Labs,
                                 Planner::Civilian, Planner::Defense, Planner::Upgrades, Planner::Bounty};
        for (int k = 0; k < 8; ++k)
        {
            EXPECT_EQ(updates[k].tick, first.tick + 1000 * k);
            EXPECT_EQ(updates[k].actor, round[k]) << k;
            EXPECT_TRUE(k == 0 || updates[k].passed) << k;
        }

        // The civilian planner's first turn buys its whole priority list: of the factories only the capital-ship
        // factory, as the home planet has its frigate factory; then an extractor on a free metal asteroid and one on
        // a free crystal asteroid.
        EXPECT_THAT(WhatOf(updates[4].deeds),
                    ElementsAre("PlanetModuleTechCapitalShipFactory", "PLANETMODULE_TECHORBITALMETALEXTRACTOR",
                                "PLANETMODULE_TECHORBITALCRYSTALEXTRACTOR"));

        // From then on the turn goes round as the planners finish, and what is bought in an update is bought by the
        // planner that acted in it; the explore missions follow the planets owned. A pirate raid announced against
        // the player hands the turn to the bounty planner out of order, which keeps it or passes it to the ships.
        for (size_t k = 1; k < updates.size(); ++k)
        {
            const PlayerUpdate& update = updates[k];
            EXPECT_EQ(update.holder, update.passed ? NextPlanner(update.actor) : update.actor) << update.tick;
            for (const Deed& deed : update.deeds)
                EXPECT_TRUE(deed.by == Planner::None || deed.by == update.actor)
                    << update.tick << ": " << deed.what << " with the turn at planner " << int(update.actor);
            EXPECT_EQ(update.exploreMissions, std::clamp(update.ownedPlanets, 2, 3)) << update.tick;
        }

        // A colonise mission brings the clearing of its target's orbit in the same update, and a colony is a planet
        // that a colonise mission went for.
        const auto colonize = std::find_if(updates.begin(), updates.end(), [](const PlayerUpdate& update) {
            return !update.deeds.empty() && update.deeds[0].what.starts_with("MissionColonize");
        });
        ASSERT_NE(colonize, updates.end());
        const std::string target = colonize->deeds[0].what.substr(std::string("MissionColonize ").size());
        EXPECT_THAT(WhatOf(colonize->deeds), testing::Contains("MissionAttackPlanet ClearOrbitForColonize " + target));
        ASSERT_FALSE(record.colonies[index].empty());
        for (const std::string& colony : record.colonies[index])
            EXPECT_THAT(record.colonizeTargets[index], testing::Contains(colony));
    }
    EXPECT_THAT(record.deedsOutsideUpdates, testing::IsEmpty()) << "nothing is bought between spending passes";

    // Bids, in the order of the passes that placed them. The first raid is announced against one player while
    // neither bears a bounty: at its next pass that player bids what brings the other's bounty up to its own, in
    // whole steps, and a difference of 0 gives one step, 100; the other now bears the greater bounty and becomes the
    // pirates' target. The other answers at its own next pass with 100 - 0 = 100, one step, which only draws level.
    std::vector<std::pair<int, const PlayerUpdate*>> bids;
    for (int index = 0; index < 2; ++index)
        for (const PlayerUpdate& update : record.updates[index])
            if (update.bid != 0.0f)
                bids.emplace_back(index, &update);
    std::ranges::sort(bids, {}, [](const auto& bid) { return bid.second->tick; });
    ASSERT_GE(bids.size(), 2u);
    const auto [first, firstBid] = bids[0];
    EXPECT_EQ(firstBid->bid, bountyStep);
    EXPECT_EQ(firstBid->bountyOnOther, bountyStep);
    EXPECT_EQ(firstBid->raidTarget, 1 - first);
    const auto [second, secondBid] = bids[1];
    EXPECT_EQ(second, 1 - first);
    EXPECT_EQ(secondBid->bid, bountyStep);
    EXPECT_EQ(secondBid->bountyOnOther, bountyStep);
    EXPECT_EQ(secondBid->raidTarget, second) << "a target stays until another bears more";
    for (const auto& [index, update] : bids)
    {
        EXPECT_EQ(update->actor, Planner::Bounty) << update->tick;
        EXPECT_GT(update->bid, 0.0f) << update->tick;
        EXPECT_EQ(std::fmod(update->bid, bountyStep), 0.0f) << update->tick << ": " << update->bid;
    }
}

TEST_F(TwoComputerPlayersGameTest, ARerunFromTheSameSeedGivesEqualChecksumsAndDeeds)
{
    const GameRecord first = Play(rerunTicks);
    Generate();
    const GameRecord second = Play(rerunTicks);
    ASSERT_FALSE(first.checksums.empty());
    EXPECT_EQ(first.checksums, second.checksums);
    for (int index = 0; index < 2; ++index)
    {
        ASSERT_EQ(first.updates[index].size(), second.updates[index].size());
        for (size_t k = 0; k < first.updates[index].size(); ++k)
            EXPECT_EQ(WhatOf(first.updates[index][k].deeds), WhatOf(second.updates[index][k].deeds));
    }
}

// A computer may resign only once the game is an hour old. Both play the first third of that hour unbeaten, and on the
// state they reach the rule still refuses with the clock set to the hour itself.
TEST_F(TwoComputerPlayersGameTest, NeitherPlayerResignsWithinTheFirstHour)
{
    for (int second = 10; second <= 1200; second += 10)
    {
        RunTicks(1000);
        for (int index = 0; index < 2; ++index)
            ASSERT_FALSE(GetPlayer(index).HasLost()) << "player " << index << " at " << second << " s";
    }
    GameClock& clock = GameClock::Get();
    clock.Reset(clock.GetTick(), 3600.0);
    for (int index = 0; index < 2; ++index)
        EXPECT_FALSE(GetPlayer(index).GetAI().GetDiplomacy().ShouldResign()) << "player " << index;
}

} // namespace
} // namespace Velk
