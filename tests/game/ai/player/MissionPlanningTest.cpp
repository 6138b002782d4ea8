/*
 * Plans missions for computer player 0 on a four-planet map small enough to work out targets,
 * priorities and routes by hand. The fixture links the planets and writes enemy strength straight
 * into what player 0 knows about them, so no enemy fleets are needed. A test then changes that
 * knowledge, an owner or the missions, calls a planning or search step, and checks the result.
 * Planning may end a mission yet leave it listed; the mission manager's Update ranks the list and
 * drops what is done, so it has to run before an ended mission disappears.
 */
#include "engine/media/fonts/DebugTextRender.h"
#include "game/ai/player/AIListOperations.h"
#include "game/ai/player/PlayerAI.h"
#include "game/entity/Entity.h"
#include "game/planets/PlanetFilters.h"
#include "game/player/IPlayer.h"
#include "game/player/PlayerOrbitBodyInfo.h"
#include "game/units/missions/IMission.h"
#include "game/units/missions/IMissionAttackPlanet.h"
#include "tests/support/ArchiveHelpers.h"
#include "tests/support/ComputerPlayersTest.h"

#include <gmock/gmock.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace Velk
{
namespace
{

using enum MissionAttackType;
using testing::ElementsAre;
using testing::HasSubstr;

/// Player 0's home, with two enemy planets of player 1 next to it and an unowned one beyond the first.
class MissionPlanningTest : public ComputerPlayersTest
{
protected:
    // Jumps follow the links, not the coordinates: beyond lies as far from home as weak does,
    // about 141421, yet is two jumps away by way of strong. Strong is created and linked before
    // weak, so a result with weak first cannot come from creation order.
    MissionPlanningTest()
    {
        Entity& star = CreateStar({});
        home = &CreatePlanet(star, {100000.0f, 0.0f, 0.0f}, 0);
        strong = &CreatePlanet(star, {-100000.0f, 0.0f, 0.0f}, 1);
        weak = &CreatePlanet(star, {0.0f, 0.0f, 100000.0f}, 1);
        beyond = &CreatePlanet(star, {0.0f, 0.0f, -100000.0f});
        Link(*home, *strong);
        Link(*home, *weak);
        Link(*strong, *beyond);
        SetEnemyDps(*strong, 50.0f);
        SetEnemyDps(*weak, 5.0f);
    }

    void SetEnemyDps(Entity& planet, float dps)
    {
        GetKnowledge(planet, 0).lastDetectedFleetInfoOfEnemyEntities.dps[AttackType::AntiLight] = dps;
    }

    MissionManagement& GetMissions() { return GetAI(0).GetMissionManagement(); }

    /// Each mission's target and priority, in list order.
    std::vector<std::pair<Entity*, float>> ListMissions()
    {
        std::vector<std::pair<Entity*, float>> listed;
        for (Entity* mission : GetMissions().GetMissions())
            listed.emplace_back(mission->GetIMission()->GetTarget(), mission->GetIMission()->GetPriority());
        return listed;
    }

    Entity* home = nullptr;
    Entity* strong = nullptr;
    Entity* weak = nullptr;
    Entity* beyond = nullptr;
};

TEST_F(MissionPlanningTest, AttacksArePlannedLeastDefendedFirstAndOnlyOnce)
{
    GetAI(0).PlanMissions(AttackPlanet);
    using Pair = std::pair<Entity*, float>;
    EXPECT_THAT(ListMissions(), ElementsAre(Pair(weak, 10.0f), Pair(strong, 10.0f)));
    GetAI(0).PlanMissions(AttackPlanet);
    EXPECT_EQ(GetMissions().GetMissions().GetCount(), 2) << "covered at the same priority";

    // The weak planet is lost to player 0, and no longer a candidate: its mission ends, and the update removes it.
    SetPlanetOwner(*weak, 0);
    GetAI(0).PlanMissions(AttackPlanet);
    Entity* ended = GetMissions().FindMission(weak, MissionType::AttackPlanet);
    ASSERT_NE(ended, nullptr);
    EXPECT_TRUE(ended->GetIMission()->IsDone());
    GetMissions().Update();
    EXPECT_THAT(ListMissions(), ElementsAre(Pair(strong, 10.0f)));
}

TEST_F(MissionPlanningTest, AMissionOfADamagedSaveThatNamesNoMissionRefusesTheGalaxy)
{
    GetAI(0).PlanMissions(AttackPlanet);
    GetGalaxy().FlushAddedEntities();
    ASSERT_EQ(GetMissions().GetMissions().GetCount(), 2);
    const std::string firstId = std::to_string(GetMissions().GetMissions().Front()->GetID());
    const std::string path = Save(ArchiveType::Text);
    std::stringstream saved;
    // The undamaged text is read once and kept, since each case overwrites the same file; the
    // second case would otherwise build on the damage of the first.
    saved << std::ifstream(path).rdbuf();
    const std::size_t missionsAt = saved.str().find("Missions\n");
    ASSERT_NE(missionsAt, std::string::npos);
    // Splitting at the section keeps the change away from equal id lines further up in the file.
    // The newline in the pattern stops 12 from matching the start of 123.
    const auto damage = [&](const std::string& replacement) {
        const std::string head = saved.str().substr(0, missionsAt);
        const std::string tail = saved.str().substr(missionsAt);
        // The temporary stream is destroyed at the end of this statement, which flushes and closes
        // the file before TryLoad opens it.
        std::ofstream(path) << head + Replace(tail, "id " + firstId + "\n", "id " + replacement + "\n");
    };

    // The first identifier names a planet, which the missions' planners would take for a mission; or nothing at all.
    const std::string planetId = std::to_string(home->GetID());
    const std::pair<std::string, std::string> cases[] = {
        {planetId, "Entity Ref " + planetId + " of \"numEntities\" names no mission"},
        {"99999", "Entity Ref not found: 99999"},
    };
    for (const auto& [replacement, report] : cases)
    {
        damage(replacement);
        EXPECT_FALSE(TryLoad(path));
        // Exactly one error is expected per case, so a follow-on error, or one left over from the
        // case before, fails the test too.
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr(report)));
        // A refused load leaves no planets in the galaxy, so the fixture's planet pointers are of
        // no use from here on; the loop works from identifiers copied into strings beforehand.
        EXPECT_TRUE(GetGalaxy().GetEntities(EntityType::Planet).IsEmpty());
    }
}

TEST_F(MissionPlanningTest, AnAttackRisesInRankWithItsRosterOnceItsStarBecomesTheFocusAndKeepsItsRankAfter)
{
    GetAI(0).PlanMissions(AttackPlanet);
    Entity* before = GetMissions().FindMission(weak, MissionType::AttackPlanet);
    ASSERT_NE(before, nullptr);
    Entity& warship = CreateShipAt(frigateName, *home, 0);
    RunTicks(1);
    AssignShipToMission(warship, *before->GetIMission());

    // The player's ships gather at the star of every planet here.
    EntityList& seenHere = GetKnowledge(*home, 0).ownedCapitalShipsAndFrigates;
    // The focus star is worked out from this list, so the ship is entered by hand, and the sensor
    // update has to follow before planning can take the focus into account.
    seenHere.PushBack(&warship);
    GetAI(0).GetSensorInfo().Update();
    ASSERT_NE(GetAI(0).GetFocusStar(), nullptr);
    GetAI(0).PlanMissions(AttackPlanet);
    using Pair = std::pair<Entity*, float>;
    EXPECT_THAT(ListMissions(), ElementsAre(Pair(weak, 11.0f), Pair(strong, 11.0f)));
    // The same entity comes back, so its priority was raised in place from 10 to 11, and the
    // warship assigned earlier is still in its roster.
    EXPECT_EQ(GetMissions().FindMission(weak, MissionType::AttackPlanet), before);
    EXPECT_THAT(before->GetIMission()->GetRoster(), ElementsAre(&warship));

    // Emptying the list and updating takes away what made the star the focus. Planning again does
    // not lower a standing mission, so both stay at 11.
    seenHere.Clear();
    GetAI(0).GetSensorInfo().Update();
    GetAI(0).PlanMissions(AttackPlanet);
    EXPECT_THAT(ListMissions(), ElementsAre(Pair(weak, 11.0f), Pair(strong, 11.0f))) << "nothing outranks them";
}

TEST_F(MissionPlanningTest, ADefenceReplacesTheClearingOfTheSameOwnedPlanet)
{
    Entity& raider = CreateShipAt(frigateName, *home, 1);
    GetKnowledge(*home, 0).attackableEnemyChildren.PushBack(&raider);
    // Clearing and defending are both missions of type AttackPlanet and differ in their attack
    // type, so the same lookup finds whichever of the two covers the planet.
    GetAI(0).PlanMissions(ClearOrbit);
    Entity* clearing = GetMissions().FindMission(home, MissionType::AttackPlanet);
    ASSERT_NE(clearing, nullptr);
    EXPECT_EQ(clearing->GetIMission()->GetPriority(), 14.0f) << "the player's own planet";

    // The defence ranks at 15 against the clearing's 14 and takes its place within this call,
    // without an Update; the clearing pointer is not to be used afterwards.
    GetAI(0).PlanMissions(DefendPlanet);
    Entity* defence = GetMissions().FindMission(home, MissionType::AttackPlanet);
    ASSERT_NE(defence, nullptr);
    EXPECT_EQ(defence->GetIMissionAttackPlanet()->GetAttackType(), DefendPlanet);
    EXPECT_EQ(defence->GetIMission()->GetPriority(), 15.0f);
    EXPECT_EQ(GetMissions().GetMissions().GetCount(), 1) << "the clearing mission is removed";
}

TEST_F(MissionPlanningTest, DefencesGoToTheLargerPopulationFirstAndDistancesSortStably)
{
    GetKnowledge(*strong, 0).lastDetectedMaxPopulation = 40.0f;
    GetKnowledge(*weak, 0).lastDetectedMaxPopulation = 90.0f;
    EntityList planets = {strong, weak};
    SortTargetsForPlanning(planets, 0, DefendPlanet);
    EXPECT_THAT(planets, ElementsAre(weak, strong));

    // Nearest first, and a tie keeps the list's order: both of the others lie 141421 from home, the strong planet
    // 200000.
    EntityList byDistance = {strong, beyond, weak};
    SortEntitiesByDistance(byDistance, *home);
    EXPECT_THAT(byDistance, ElementsAre(beyond, weak, strong));
}

TEST_F(MissionPlanningTest, TheUpdateRanksRunsAndRemovesMissions)
{
    Entity& first = *GetMissions().CreateExploreMission();
    Entity& second = *GetMissions().CreateExploreMission();
    Entity& attack = *GetMissions().AddAttackMission(weak, nullptr, AttackPlanet);
    second.GetIMission()->End();
    GetMissions().Update();
    EXPECT_THAT(GetMissions().GetMissions(), ElementsAre(&first, &attack))
        << "explore at 15 before attack at 10, and the done one removed";

    GetMissions().RemoveAllMissions();
    GetMissions().RemoveAllMissions();
    EXPECT_TRUE(GetMissions().GetMissions().IsEmpty());

    // An attack mission's lines, then an explore mission's; neither has a target here.
    GetMissions().AddAttackMission(nullptr, nullptr, AttackPlanet);
    // With the attack mission this makes 31 missions, more than the text shows: it stops after 21,
    // which gives 42 lines.
    for (int count = 0; count < 30; ++count)
        GetMissions().CreateExploreMission();
    DebugTextRender text;
    // No Update runs before the drawing, so the list is still in order of creation and the attack
    // at 10 comes before the explore missions at 15. The checks on the first four lines depend on
    // that.
    GetMissions().DrawDebugText(text);
    const auto& lines = text.GetLines();
    ASSERT_EQ(lines.size(), 42u) << "two lines for each of the first 21 missions";
    EXPECT_TRUE(lines[0].text.View().starts_with(u"Ships: 0 Target: None ID: "));
    EXPECT_TRUE(lines[0].text.View().ends_with(u" Type: MissionAttackPlanet Src: 0 Priority: 10.000000"));
    EXPECT_EQ(lines[1].text,
              u"     Obj: AttackPlanet State: AssembleForLaunch IsDoneAssemblyReason: Invalid IsRosterComplete FALSE");
    EXPECT_TRUE(lines[2].text.View().ends_with(u" Type: MissionExplore Src: 0 Priority: 15.000000"));
    EXPECT_EQ(lines[3].text, u"     Roster Size: 0");
}

TEST_F(MissionPlanningTest, SearchesGoRingByRingAndCountJumps)
{
    PlayerAI& ai = GetAI(0);
    EntityList found;
    // With true the search goes on past rings without a match and stops at the first ring that has
    // one; with false it looks no further than the first ring. Home, where it starts, is not among
    // the results.
    ai.CollectNearestPlanets(found, IsPlanetAny(0), true);
    EXPECT_THAT(found, ElementsAre(strong, weak)) << "the first ring only";

    found.Clear();
    ai.CollectNearestPlanets(found, IsPlanetNeutral(0), false);
    EXPECT_TRUE(found.IsEmpty()) << "the unowned planet is two jumps out";
    ai.CollectNearestPlanets(found, IsPlanetNeutral(0), true);
    EXPECT_THAT(found, ElementsAre(beyond));

    EXPECT_EQ(ai.GetJumpsToPlanet(beyond), 2);
    EXPECT_EQ(ai.GetJumpsToPlayer(1), 1);
    EXPECT_EQ(ai.GetJumpsToPlayer(2), PlayerAI::unreachable) << "a player without planets";
    EXPECT_EQ(GetAI(2).GetJumpsToPlanet(home), PlayerAI::unreachable);
    EXPECT_FALSE(GetAI(2).CanReachPlanet(home));
    EXPECT_EQ(ai.FindNearestOwnedPlanet(*beyond, nullptr, false, false), home);

    // A gathering place is one of the player's other planets, and one where enemy strength was seen only when asked.
    SetPlanetOwner(*weak, 0);
    EXPECT_EQ(ai.FindNearestOwnedPlanet(*home, nullptr, false, false), weak);
    SetEnemyDps(*home, 1.0f);
    EntityList path;
    // Home now has an enemy strength of 1 and is passed over as a destination but not as a
    // stopover: the route runs from strong through home to weak. The path leaves out the starting
    // planet and includes the destination.
    EXPECT_EQ(ai.FindNearestOwnedPlanet(*beyond, &path, false, false), weak);
    EXPECT_THAT(path, ElementsAre(strong, home, weak));
    // The path still holds three planets here and comes back with two, so it is refilled, not
    // appended to.
    EXPECT_EQ(ai.FindNearestOwnedPlanet(*beyond, &path, false, true), home);
    EXPECT_THAT(path, ElementsAre(strong, home));
}

TEST_F(MissionPlanningTest, ThereAreTwoOrThreeExploreMissionsByThePlanetsOwned)
{
    PlayerAI& ai = GetAI(0);
    ai.UpdateExploreMissions();
    EXPECT_EQ(GetMissions().GetMissions().GetCount(), 2);
    for (Entity* planet : {strong, weak, beyond})
        SetPlanetOwner(*planet, 0);
    ai.UpdateExploreMissions();
    EXPECT_EQ(GetMissions().GetMissions().GetCount(), 3) << "four planets";

    for (Entity* planet : {strong, weak, beyond})
        SetPlanetOwner(*planet, 1);
    ai.UpdateExploreMissions();
    // The ended mission is still at the front of the list, so the count falls back to 2 only with
    // the Update below.
    EXPECT_TRUE(GetMissions().GetMissions().Front()->GetIMission()->IsDone()) << "the first surplus one ends";
    GetMissions().Update();
    EXPECT_EQ(GetMissions().GetMissions().GetCount(), 2);
}

} // namespace
} // namespace Velk
